/*
 * Covers the register of pay months and the dialog that starts a calculation from it. Tests with
 * the fixture put employees, closed attendance and pay months into the store, open the register
 * and click its button; `prompts` supplies the answers, which must be queued before the click.
 * What happened is then read from the prompt log, the message, the audit count or the periods in
 * hr. The dialog's own tests need no store: they hand it a list of periods and a date for today.
 */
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
    // Reads the first card only, which is enough because the tests using it add a single month.
    // The role picks the part of the card; without one it is the title line.
    QString row(PayrollListScreen *screen, int role = Qt::DisplayRole) {
        return screen->model()->index(0, 0).data(role).toString();
    }
};

TEST_F(PayrollRegisterTest, WithoutMonthsItSaysHowToStartAndKeepsItsButton) {
    PayrollListScreen *screen = openRegister();
    EXPECT_FALSE(screen->emptyState()->isHidden());
    EXPECT_EQ(screen->emptyState()->title(), "계산된 급여월이 없습니다.");
    EXPECT_TRUE(screen->list()->isHidden());
    // isVisible() is stricter than isHidden(): it also needs the button's parents to be on screen,
    // so the button must not sit inside the hidden list.
    EXPECT_TRUE(screen->createButton()->isVisible());
    EXPECT_EQ(screen->createButton()->text(), "급여 계산");
}

struct CardCase {
    const char *status;
    const char *chip;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of CardCase. A
// failing case then prints its status instead of raw bytes.
void PrintTo(const CardCase &c, std::ostream *out) { *out << c.status; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring that base in a second time.
class MonthCardTest : public PayrollRegisterTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(MonthCardTest, ChipNamesTheStatusAndReadOnlyMonths) {
    // The month is added without any payrolls, which is why its summary reads 0 people and 0 won.
    // hr has to reload before the register opens, or it would not know the month.
    addPayMonth(2025, 3, QString::fromUtf8(GetParam().status));
    hr.reload();
    PayrollListScreen *screen = openRegister();
    EXPECT_EQ(row(screen), "2025.03  ·  정기급여");
    EXPECT_EQ(row(screen, PayrollMonthListModel::chipRole), QString::fromUtf8(GetParam().chip));
    EXPECT_EQ(row(screen, PayrollMonthListModel::badgeRole), "3월");
    EXPECT_EQ(row(screen, PayrollMonthListModel::summaryRole), "대상 0명  ·  실지급 합계 0원");
}

// The last argument names each case after its status. GoogleTest needs these names to be unique
// and free of spaces and punctuation, so the Korean chip text is not used.
INSTANTIATE_TEST_SUITE_P(
    Statuses, MonthCardTest,
    ::testing::Values(CardCase{"CALCULATED", "계산완료"}, CardCase{"CONFIRMED", "확정 · 읽기 전용"},
                      CardCase{"PAID", "지급 · 읽기 전용"}, CardCase{"LOCKED", "잠금 · 읽기 전용"}),
    [](const ::testing::TestParamInfo<CardCase> &info) { return std::string(info.param.status); });

// The expected colours come from the current palette, so no colour value is fixed in the test.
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
    // Takes the row in the list, not the period's id. The id is checked on the screen that opens.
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
    // Today is passed in, which fixes the outcome: January 2026 offers the years 2025 to 2027 and
    // starts on January 2026.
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
    // pick() takes the value and not the position: 2 is February, a month missing from the list,
    // so there is nothing to note.
    dialog.monthPicker()->pick(2);
    EXPECT_TRUE(dialog.recalculationNote()->isHidden());
    // A confirmed month is not "calculated again": the store will refuse it.
    dialog.yearPicker()->pick(2025);
    dialog.monthPicker()->pick(12);
    EXPECT_TRUE(dialog.recalculationNote()->isHidden());
    EXPECT_EQ(dialog.year(), 2025);
    EXPECT_EQ(dialog.month(), 12);
}

// The note wraps over two lines at the dialog's width: the dialog grows with it instead of
// squeezing the pickers, and shrinks again without it.
TEST(PayrollCreateDialogTest, GrowsWithItsNoteAndKeepsThePickersWholeHeight) {
    std::vector<PayrollPeriod> periods(1);
    periods[0].year = 2026;
    periods[0].month = 1;
    periods[0].status = QStringLiteral("CALCULATED");
    // Opens on February, which has no pay month, so the height is first measured without the note.
    PayrollCreateDialog dialog(periods, QDate(2026, 2, 20));
    dialog.show();
    // Lets the layout run before a height is read; the same is needed after each pick below.
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.recalculationNote()->isHidden());
    const int without = dialog.height();

    dialog.monthPicker()->pick(1);
    QCoreApplication::processEvents();
    const QLabel *note = dialog.recalculationNote();
    ASSERT_FALSE(note->isHidden());
    // Compares the label with the height its wrapped text needs at its present width, so a cut-off
    // second line would fail here.
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_GT(dialog.height(), without);
    for (const ChoicePicker *picker : {dialog.yearPicker(), dialog.monthPicker()})
        EXPECT_GE(picker->height(), picker->sizeHint().height());

    dialog.monthPicker()->pick(2);
    QCoreApplication::processEvents();
    // Exactly the first height again: no gap stays where the note was.
    EXPECT_EQ(dialog.height(), without);
}

// Only payrolls that a calculation would replace are worth a question.
TEST(PayrollCreateDialogTest, ReplacesPayrollsOnlyOfAnOpenMonthThatHasThem) {
    struct Case {
        const char *status;
        qint64 employees;
        bool replaces;
    };
    // Status and head count both decide. An open month with 3 payrolls has something to replace,
    // the same month with 0 has not, and a confirmed or paid month does not count even with 3.
    for (const Case &c :
         {Case{"CALCULATED", 3, true}, Case{"OPEN", 3, true}, Case{"OPEN", 0, false},
          Case{"CONFIRMED", 3, false}, Case{"PAID", 3, false}}) {
        std::vector<PayrollPeriod> periods(1);
        periods[0].year = 2026;
        periods[0].month = 2;
        periods[0].status = QString::fromLatin1(c.status);
        periods[0].employeeCount = c.employees;
        PayrollCreateDialog dialog(periods, QDate(2026, 2, 20));
        EXPECT_EQ(dialog.replacesPayrolls(), c.replaces) << c.status << " " << c.employees;
        // March is not in the list, so moving there must turn the answer to false whatever
        // February's status was.
        dialog.monthPicker()->pick(3);
        EXPECT_FALSE(dialog.replacesPayrolls()) << c.status;
    }
}

// Calculating a calculated month again replaces its figures: asked first, a no keeps them.
TEST_F(PayrollRegisterTest, CalculatingAMonthAgainAsksFirst) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    // Attendance has to be closed first, since the store refuses to calculate a month whose
    // attendance is still open.
    closeMonth();
    PayrollListScreen *screen = openRegister();
    // Accepts the dialog as it opens, so the month it proposes, March 2025, is the one calculated.
    prompts->dialogs.push_back([](QDialog &) { return true; });
    screen->createButton()->click();
    // A month calculated for the first time asks nothing more.
    EXPECT_EQ(prompts->log, QStringList({"급여 계산"}));
    EXPECT_EQ(message(), "1명 급여를 계산했습니다.");
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_CALCULATE")), 1);

    prompts->log.clear();
    prompts->dialogs.push_back([](QDialog &) { return true; });
    // The dialog is accepted this time too, but the question that follows it gets a no.
    prompts->answers.push_back(false);
    screen->createButton()->click();
    EXPECT_EQ(prompts->log, QStringList({"급여 계산", "다시 계산"}));
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(prompts->questions.isEmpty());
    EXPECT_EQ(prompts->questions.back().text,
              "2025.03 급여를 다시 계산합니다. 자동 항목은 지금의 임금·근태·휴가 기록으로 바뀌고, "
              "수동 조정·연차수당 라인은 남깁니다.");
    EXPECT_EQ(prompts->questions.back().yesLabel, "다시 계산");
    // Still the one entry from the first run: the no stopped the calculation before it began.
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_CALCULATE")), 1);

    prompts->dialogs.push_back([](QDialog &) { return true; });
    prompts->answers.push_back(true);
    screen->createButton()->click();
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_CALCULATE")), 2);
    EXPECT_EQ(message(), "1명 급여를 계산했습니다.");
}

// The clerk closes a month's attendance and then calculates it: the dialog proposes that month,
// not the present one, and falls back on the present month when no closed month waits.
TEST_F(PayrollRegisterTest, TheCalculationOpensOnTheLatestClosedMonthWithoutAPayMonth) {
    stack.resize(1366, 768);
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    PayrollListScreen *screen = openRegister();  // seen on 2025-03-15
    QList<std::pair<int, int>> offered;
    // Opens the dialog, notes the month it proposes and cancels, so looking changes nothing. The
    // pickers must show the same month that year() and month() return.
    const auto look = [&] {
        prompts->dialogs.push_back([&](QDialog &dialog) {
            auto &create = static_cast<PayrollCreateDialog &>(dialog);
            offered << std::pair{create.year(), create.month()};
            EXPECT_EQ(create.yearPicker()->value(), create.year());
            EXPECT_EQ(create.monthPicker()->value(), create.month());
            return false;
        });
        screen->createButton()->click();
    };
    look();
    closeMonth(2024, 11);
    look();
    closeMonth(2025, 1);
    closeMonth(2025, 2);
    look();
    // Calculated straight through the fixture, not the dialog. The register stays open, and its
    // next click has to take the new pay month into account.
    calculate(2025, 2);
    look();
    calculate(2025, 1);
    calculate(2024, 11);
    look();
    // With nothing closed it is the present March. Closing November 2024 offers that month;
    // closing January and February 2025 as well offers February, the latest. Once February is
    // calculated January is next, and with all three calculated it is March again.
    const QList<std::pair<int, int>> expected{
        {2025, 3}, {2024, 11}, {2025, 2}, {2025, 1}, {2025, 3}};
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(message().isEmpty());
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
    // The message must be the store's sentence alone, without the technical prefix of the error.
    EXPECT_FALSE(message().startsWith("Bad state"));

    closeMonth();
    // March is now closed but already has its pay month, so no closed month waits and the dialog
    // falls back on the present month, March again. It is confirmed, and the store refuses it.
    hr.confirmPayroll(calculate().id);
    prompts->dialogs.push_back([](QDialog &) { return true; });
    screen->createButton()->click();
    EXPECT_EQ(message(), "확정된 급여월은 읽기 전용입니다. 다시 계산할 수 없습니다.");
}

}  // namespace
