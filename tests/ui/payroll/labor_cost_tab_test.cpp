/*
 * Drives the labor cost tab through its pickers, tables and Excel button and compares the shown
 * texts with one another. Data has to be in place first: calculatedMarch stores three paid
 * employees and a calculated month, and openTab then builds the tab, puts it on the shared stack
 * and lets it settle. Amounts are read back from formatted won text, so totals are checked as the
 * user sees them. Save dialogs are answered from a queue that must be filled before the click.
 */
#include "payroll_screen_fixture.h"

#include "ui/scoped_theme.h"

#include "support/screen_picture.h"
#include "support/temp_home.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/payroll_costs/labor_cost_models.h"
#include "ui/payroll_costs/labor_cost_tab.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// A fixed day keeps the year picker's range and the fallback month the same on whatever day the
// tests run.
const QDate kToday(2025, 6, 20);

class LaborCostTabTest : public PayrollScreenTest {
protected:
    LaborCostTab *openTab(QDate today = kToday) {
        auto *tab = new LaborCostTab(context(), today);
        stack.push(tab);
        settle();
        return tab;
    }
    // The reload sits between adding the employees and closing the month, so hr works from the new
    // rows. The tests read the outcome as March 2025 with three employee rows.
    void calculatedMarch() {
        addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
        addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박지우"), 2450000);
        hr.reload();
        closeMonth();
        calculate();
    }
    static QString cellText(QTableView *table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }
    // Turns 2,450,000원 into 2450000. Text that is no plain whole number gives 0, so a work day
    // count with a decimal point cannot go through here.
    static qint64 amount(const QString &wonText) {
        QString digits = wonText;
        digits.remove(QLatin1Char(',')).remove(QStringLiteral("원"));
        return digits.toLongLong();
    }
};

TEST_F(LaborCostTabTest, WithoutPayMonthsTodayAndZeroCards) {
    LaborCostTab *tab = openTab();
    EXPECT_EQ(tab->year(), 2025);
    EXPECT_EQ(tab->month(), 6);
    EXPECT_EQ(tab->yearPicker()->currentText(), "2025년");
    EXPECT_EQ(tab->yearPicker()->count(), 4);  // 2023 to 2026
    EXPECT_EQ(tab->monthTable()->model()->rowCount(), 0);
    for (const auto &card : tab->cards()) EXPECT_EQ(card.second, "0원") << card.first.toStdString();
    EXPECT_EQ(tab->cards().first().first, "2025.06 지급합계");
    EXPECT_EQ(tab->cards().last().first, "2025년 실지급 누계");
    EXPECT_FALSE(tab->noEmployees()->isHidden());
    EXPECT_EQ(tab->noEmployees()->title(), "해당 월 급여대장이 없습니다.");
    EXPECT_TRUE(tab->employeeTable()->isHidden());
    EXPECT_TRUE(tab->excelButton()->isEnabled());
}

TEST_F(LaborCostTabTest, TheTotalRowEqualsTheColumnSums) {
    calculatedMarch();
    LaborCostTab *tab = openTab();
    EXPECT_EQ(tab->month(), 3);  // the newest pay month
    EXPECT_EQ(tab->employeeSectionTitle(), "2025.03 사원별 지급");
    QTableView *table = tab->employeeTable();
    QAbstractItemModel *m = table->model();
    // Three employees and the total row. The rows below are addressed by number, so a wrong count
    // stops the test here.
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(cellText(table, 3, 0), "합계");
    EXPECT_EQ(cellText(table, 0, 0), "김민준");
    EXPECT_EQ(m->index(0, 0).data(LaborCostEmployeeModel::SubTextRole).toString().left(5), "E001 ");
    // Starts at 2 because column 0 holds the name and column 1 the work days, which amount would
    // read as 0.
    for (int column = 2; column < m->columnCount(); ++column) {
        qint64 sum = 0;
        for (int row = 0; row < 3; ++row) sum += amount(cellText(table, row, column));
        EXPECT_EQ(amount(cellText(table, 3, column)), sum)
            << m->headerData(column, Qt::Horizontal).toString().toStdString();
    }
    // Work days read as a decimal, the sum too.
    EXPECT_TRUE(cellText(table, 0, 1).contains(QLatin1Char('.')));
    // Labour cost is gross pay and the employer share.
    EXPECT_EQ(amount(cellText(table, 0, 15)),
              amount(cellText(table, 0, 6)) + amount(cellText(table, 0, 13)));
    // Without this the sum above would also hold if the employer share came out as zero.
    EXPECT_GT(amount(cellText(table, 0, 13)), 0);

    // The cards agree with the month row.
    QTableView *months = tab->monthTable();
    ASSERT_EQ(months->model()->rowCount(), 1);
    EXPECT_EQ(cellText(months, 0, 0), "3월");
    EXPECT_EQ(cellText(months, 0, 1), "3");
    EXPECT_EQ(tab->cards()[0].second, cellText(months, 0, 2));
    EXPECT_EQ(tab->cards()[3].second, cellText(table, 3, 17));
    // March is the sole paid month here, so the year's net pay equals the month's.
    EXPECT_EQ(tab->cards()[4].second, cellText(table, 3, 17));
    EXPECT_TRUE(
        months->model()->index(0, 0).data(Qt::BackgroundRole).isValid());  // the tab's month
}

TEST_F(LaborCostTabTest, AMonthWithoutAPayMonthShowsZeroWhileTheYearStillAdds) {
    calculatedMarch();
    LaborCostTab *tab = openTab();
    // Read while the tab still stands on March, as the reference for the year card after the month
    // changes.
    const QString net = tab->cards()[3].second;
    tab->monthPicker()->pick(5);
    settle();
    EXPECT_EQ(tab->month(), 5);
    EXPECT_EQ(tab->year(), 2025);
    // Cards 0 to 3 follow the chosen month and drop to zero; card 4 follows the year and keeps
    // March's net pay.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab->cards()[i].second, "0원");
    EXPECT_EQ(tab->cards()[4].second, net);
    // The March row is still listed but loses its highlight, since the tab now stands on May.
    EXPECT_FALSE(tab->monthTable()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(tab->noEmployees()->isHidden());

    // A tap on the month cell chooses that month and keeps the year.
    const QRect cell = tab->monthTable()->visualRect(tab->monthTable()->model()->index(0, 0));
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the table.
    QTest::mouseClick(tab->monthTable()->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(tab->month(), 3);
    EXPECT_EQ(tab->year(), 2025);
    EXPECT_TRUE(tab->noEmployees()->isHidden());
}

TEST_F(LaborCostTabTest, TheYearCardAddsEveryPayMonthOfTheYear) {
    calculatedMarch();
    closeMonth(2025, 4);
    calculate(2025, 4);
    LaborCostTab *tab = openTab();
    EXPECT_EQ(tab->month(), 4);
    tab->chooseMonth(3);
    const qint64 march = amount(tab->cards()[3].second);
    tab->chooseMonth(4);
    const qint64 april = amount(tab->cards()[3].second);
    EXPECT_EQ(amount(tab->cards()[4].second), march + april);
    tab->chooseMonth(3);  // not only the months up to the chosen one
    EXPECT_EQ(amount(tab->cards()[4].second), march + april);
    EXPECT_EQ(tab->monthTable()->model()->rowCount(), 2);
}

TEST_F(LaborCostTabTest, TheWorkbookSuggestsItsNameAndACancelWritesNothing) {
    calculatedMarch();
    LaborCostTab *tab = openTab();
    prompts->files.saveAnswers.push_back(std::nullopt);
    QTest::mouseClick(tab->excelButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests[0].suggestedName, "인건비_202503.xlsx");
    EXPECT_EQ(message(), QString());

    const QString path = outputPath(QStringLiteral("인건비_202503.xlsx"));
    // A file left by an earlier run would let the read below succeed without a new export.
    QFile::remove(path);
    prompts->files.saveAnswers.push_back(path);
    QTest::mouseClick(tab->excelButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    EXPECT_EQ(messageTone(), MessageBar::Tone::Plain);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The month totals bring the chart picture along; its part is named in the package.
    EXPECT_TRUE(written.readAll().contains("xl/media/"));
}

TEST_F(LaborCostTabTest, ScreenshotWithTheSampleCompany) {
    ScopedTheme theme(QStringLiteral("white"));
    hr.applySampleDataVisibility(true);
    LaborCostTab *tab = openTab(QDate::currentDate());
    // The sample's newest month is the one in progress, not yet paid: the month before it.
    ASSERT_GE(hr.payrollPeriods().size(), 2u);
    // Index 1 is the month before the newest, since the periods come newest first.
    tab->chooseMonth(static_cast<int>(hr.payrollPeriods()[1].month));
    settle();
    EXPECT_FALSE(
        testsupport::savePicture(stack, QStringLiteral("labor_cost_tab.png"), QSize(1280, 720))
            .isEmpty());
}

}  // namespace
