#include "payroll_screen_fixture.h"

#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/payroll/payroll_create_dialog.h"
#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payroll_month_list_model.h"
#include "ui/payroll/payroll_detail_screen.h"

#include "theme/app_colors.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

class PayrollRegisterTest : public PayrollScreenTest {
protected:
    QString row(PayrollListScreen *screen, int role = Qt::DisplayRole) {
        return screen->model()->index(0, 0).data(role).toString();
    }
};

TEST_F(PayrollRegisterTest, WithoutMonthsItSaysHowToStartAndKeepsItsButton) {
    PayrollListScreen *screen = openRegister();
    EXPECT_FALSE(screen->emptyState()->isHidden());
    EXPECT_EQ(screen->emptyState()->title(), "계산된 급여월이 없습니다.");
    EXPECT_TRUE(screen->list()->isHidden());
    EXPECT_TRUE(screen->createButton()->isVisible());
    EXPECT_EQ(screen->createButton()->text(), "급여 계산");
}

struct CardCase {
    const char *status;
    const char *chip;
};

void PrintTo(const CardCase &c, std::ostream *out) { *out << c.status; }

class MonthCardTest : public PayrollRegisterTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(MonthCardTest, ChipNamesTheStatusAndReadOnlyMonths) {
    addPayMonth(2025, 3, QString::fromUtf8(GetParam().status));
    hr.reload();
    PayrollListScreen *screen = openRegister();
    EXPECT_EQ(row(screen), "2025.03  ·  정기급여");
    EXPECT_EQ(row(screen, PayrollMonthListModel::chipRole), QString::fromUtf8(GetParam().chip));
    EXPECT_EQ(row(screen, PayrollMonthListModel::badgeRole), "3월");
    EXPECT_EQ(row(screen, PayrollMonthListModel::summaryRole), "대상 0명  ·  실지급 합계 0원");
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MonthCardTest,
    ::testing::Values(CardCase{"CALCULATED", "계산완료"}, CardCase{"CONFIRMED", "확정 · 읽기 전용"},
                      CardCase{"PAID", "지급 · 읽기 전용"}, CardCase{"LOCKED", "잠금 · 읽기 전용"}),
    [](const ::testing::TestParamInfo<CardCase> &info) { return std::string(info.param.status); });

TEST_F(PayrollRegisterTest, StatusColoursFollowTheMonth) {
    EXPECT_EQ(PayrollMonthListModel::statusColor(QStringLiteral("PAID")),
              AppColors::current().success);
    EXPECT_EQ(PayrollMonthListModel::statusColor(QStringLiteral("CONFIRMED")),
              AppColors::current().accent);
    EXPECT_EQ(PayrollMonthListModel::statusColor(QStringLiteral("LOCKED")),
              AppColors::current().warning);
}

TEST_F(PayrollRegisterTest, ACardOpensItsMonthOverTheShell) {
    addPayMonth(2025, 3, QStringLiteral("CALCULATED"));
    hr.reload();
    PayrollListScreen *screen = openRegister();
    screen->openMonth(0);
    auto *month = qobject_cast<PayrollDetailScreen *>(stack.top());
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->periodId(), hr.payrollPeriods().front().id);
}

TEST(PayrollCreateDialogTest, OffersLastToNextYearAndNotesAMonthThatCanBeCalculatedAgain) {
    std::vector<PayrollPeriod> periods(2);
    periods[0].year = 2026;
    periods[0].month = 1;
    periods[0].status = QStringLiteral("CALCULATED");
    periods[1].year = 2025;
    periods[1].month = 12;
    periods[1].status = QStringLiteral("CONFIRMED");
    PayrollCreateDialog dialog(periods, QDate(2026, 1, 20));
    QStringList years;
    for (int i = 0; i < dialog.yearPicker()->count(); ++i)
        years << dialog.yearPicker()->itemText(i);
    EXPECT_EQ(years, QStringList({"2025년", "2026년", "2027년"}));
    EXPECT_EQ(dialog.yearPicker()->currentText(), "2026년");
    EXPECT_EQ(dialog.monthPicker()->currentText(), "1월");
    EXPECT_EQ(dialog.monthPicker()->count(), 12);
    // January 2026 is calculated and open: the note shows.
    EXPECT_FALSE(dialog.recalculationNote()->isHidden());
    dialog.monthPicker()->pick(2);
    EXPECT_TRUE(dialog.recalculationNote()->isHidden());
    // A confirmed month is not "calculated again": the store will refuse it.
    dialog.yearPicker()->pick(2025);
    dialog.monthPicker()->pick(12);
    EXPECT_TRUE(dialog.recalculationNote()->isHidden());
    EXPECT_EQ(dialog.year(), 2025);
    EXPECT_EQ(dialog.month(), 12);
}

TEST_F(PayrollRegisterTest, CancelCalculatesNothingAndARefusalShowsTheStoresSentence) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    PayrollListScreen *screen = openRegister();
    prompts->dialogs.push_back([](QDialog &) { return false; });
    screen->createButton()->click();
    EXPECT_TRUE(hr.payrollPeriods().empty());
    EXPECT_EQ(message(), QString());

    // Attendance of March is not closed.
    prompts->dialogs.push_back([](QDialog &) { return true; });
    screen->createButton()->click();
    EXPECT_TRUE(hr.payrollPeriods().empty());
    EXPECT_FALSE(message().isEmpty());
    EXPECT_FALSE(message().startsWith("Bad state"));

    closeMonth();
    hr.confirmPayroll(calculate().id);
    prompts->dialogs.push_back([](QDialog &) { return true; });
    screen->createButton()->click();
    EXPECT_EQ(message(), "확정된 급여월은 읽기 전용입니다. 다시 계산할 수 없습니다.");
}

}  // namespace
