/*
 * Checks the comparison of a pay month with the month before it, from the row texts up to the
 * dialog opened from the closing flow. The dialog and model tests build their rows by hand with
 * change and march and need no store. The last test uses the payroll fixture, because it looks up
 * a real period and confirms that viewing leaves its status alone.
 */
#include "payroll_screen_fixture.h"

#include "theme/app_colors.h"
#include "ui/payroll/payroll_change_model.h"
#include "ui/payroll/payroll_closing.h"
#include "ui/payroll/payroll_comparison_dialog.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// An empty before stands for someone new this month, an empty now for someone who has left the
// list. The number is filler ending in a digit from 0 to 8, and the tests do not check it.
PayrollChangeRow change(const char *name, PayrollChangeKind kind, std::optional<qint64> before,
                        std::optional<qint64> now) {
    PayrollChangeRow row;
    row.employeeName = QString::fromUtf8(name);
    row.employeeNo = QStringLiteral("E00") + QString::number(qHash(row.employeeName) % 9);
    row.kind = kind;
    row.previousNet = before;
    row.currentNet = now;
    return row;
}

// February stays filled in even when hasPrevious is false, because the dialog names the missing
// month in its sentence.
PayrollComparison march(QList<PayrollChangeRow> rows, bool hasPrevious = true) {
    PayrollComparison comparison;
    comparison.year = 2025;
    comparison.month = 3;
    comparison.previousYear = 2025;
    comparison.previousMonth = 2;
    comparison.hasPrevious = hasPrevious;
    comparison.rows = std::move(rows);
    return comparison;
}

// Collects nested buttons too, so an extra button anywhere in the dialog breaks the comparisons.
QStringList buttons(QDialog &dialog) {
    QStringList texts;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) texts << button->text();
    return texts;
}

TEST(PayrollComparisonDialogTest, WithoutAPreviousMonthOnlyTheSentenceAndTheModesButtons) {
    PayrollComparisonDialog review(march({}, false), true);
    EXPECT_EQ(review.windowTitle(), "2025.03 전월 대비 변동");
    EXPECT_EQ(review.findChild<QLabel *>(QStringLiteral("noPrevious"))->text(),
              "2025.02 급여대장이 없어 비교할 수 없습니다.");
    EXPECT_EQ(review.notableOnlyBox(), nullptr);
    EXPECT_EQ(buttons(review), QStringList({"취소", "확인했습니다"}));
    // The second argument picks the mode: true asks for a confirmation, false just shows the
    // changes and offers a close button.
    PayrollComparisonDialog view(march({}, false), false);
    EXPECT_EQ(buttons(view), QStringList({"닫기"}));
}

TEST(PayrollComparisonDialogTest, ChipsCountAllRowsWhileTheListShowsOnlyTheNotable) {
    // The rise from 2000000 to 2150000 is 7.5%, below the 10% limit, and the other row does not
    // change. Both are therefore hidden at first, though the total chip still counts the 150000.
    PayrollComparisonDialog dialog(
        march({change("김민준", PayrollChangeKind::same, 2000000, 2000000),
               change("이서연", PayrollChangeKind::changed, 2000000, 2150000)}),
        true);
    EXPECT_EQ(dialog.chipTexts(),
              QStringList({"신규 0명", "제외 0명", "확인 필요 0건", "실지급 합계 +150,000원"}));
    EXPECT_EQ(dialog.model()->rowCount(), 0);
    EXPECT_FALSE(dialog.emptyText()->isHidden());
    EXPECT_EQ(dialog.notableOnlyBox()->text(), "변동 10% 이상과 인원 변경만 보기");
    dialog.notableOnlyBox()->setChecked(false);
    EXPECT_EQ(dialog.model()->rowCount(), 2);
    EXPECT_TRUE(dialog.emptyText()->isHidden());
}

TEST(PayrollChangeModelTest, RowsReadAsTheChangeTileWritesThem) {
    PayrollChangeModel model;
    // Someone new has no earlier pay to divide by, so no percentage follows. A removed 1800000
    // reads as -100.0%, and 2000000 down to 1800000 as -10.0%.
    model.setRows({change("박지훈", PayrollChangeKind::added, std::nullopt, 2500000),
                   change("최예린", PayrollChangeKind::removed, 1800000, std::nullopt),
                   change("김민준", PayrollChangeKind::changed, 2000000, 1800000)});
    const auto text = [&](int row, int column) {
        return model.index(row, column).data().toString();
    };
    EXPECT_EQ(text(0, PayrollChangeModel::kind), "신규");
    EXPECT_EQ(text(0, PayrollChangeModel::netPair), "-  →  2,500,000원");
    EXPECT_EQ(text(0, PayrollChangeModel::change), "+2,500,000원");
    EXPECT_EQ(text(1, PayrollChangeModel::kind), "제외");
    EXPECT_EQ(text(1, PayrollChangeModel::change), "-1,800,000원  -100.0%");
    EXPECT_EQ(text(2, PayrollChangeModel::change), "-200,000원  -10.0%");
    EXPECT_EQ(model.index(2, PayrollChangeModel::change).data(Qt::ForegroundRole).value<QColor>(),
              AppColors::current().danger);
    EXPECT_EQ(
        model.index(1, PayrollChangeModel::kind).data(PayrollChangeModel::toneRole).value<QColor>(),
        AppColors::current().danger);
}

class ComparisonViewTest : public PayrollScreenTest {};

TEST_F(ComparisonViewTest, ViewingGoesThroughThePromptsAndChangesNothing) {
    addPayMonth(2025, 3, QStringLiteral("CALCULATED"));
    hr.reload();
    const qint64 id = hr.payrollPeriods().front().id;
    // Queued before the call, since the buttons can be read only while the dialog is open. Should
    // it never open, this check would not run, and the log comparison below fails instead.
    prompts->dialogs.push_back([](QDialog &dialog) {
        EXPECT_EQ(buttons(dialog), QStringList({"닫기"}));
        return true;
    });
    QWidget screen;
    PayrollClosing::showComparison(&screen, hr, id);
    EXPECT_EQ(prompts->log, QStringList({"2025.03 전월 대비 변동"}));
    EXPECT_EQ(hr.store().ops().payrollPeriodById(id)->status, "CALCULATED");
}

}  // namespace
