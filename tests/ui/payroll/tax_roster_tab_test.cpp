/*
 * Opens the monthly tax roster tab on prepared employees and pay months and checks its pickers,
 * status line, list rows and export buttons. The day handed to the tab decides what it shows: the
 * month before that day. The list has two sources, the calculated payrolls of the month and the
 * hires and losses dated in it, and each source enables its own export button. Employees are
 * written to the database first, then hr.reload() runs, and only then is the tab opened.
 */
#include "payroll_screen_fixture.h"

#include "db/sqlite_connection.h"
#include "ui/components/choice_picker.h"
#include "ui/components/sectioned_list_model.h"
#include "ui/components/sectioned_list_view.h"
#include "ui/payroll_costs/tax_roster_tab.h"
#include "ui/scoped_theme.h"
#include "utils/format.h"

#include "support/screen_picture.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class TaxRosterTabTest : public PayrollScreenTest {
protected:
    // The default day lies in April 2025, so the tab shows March 2025, the month the prepared
    // hires, losses and payrolls here belong to. A fixed day keeps the results independent of the
    // clock. settle() runs after the push, so callers get a tab that has finished loading.
    TaxRosterTab *openTab(QDate today = QDate(2025, 4, 10)) {
        auto *tab = new TaxRosterTab(context(), today);
        stack.push(tab);
        settle();
        return tab;
    }
    // The stored status follows from the resign date: with one the employee is RESIGNED, without
    // one ACTIVE. The dates go in with a second statement, since insertEmployee is not given them
    // here.
    qint64 hired(const QString &number, const QString &name, const QString &hireDate,
                 const std::optional<QString> &resignDate = std::nullopt) {
        const qint64 id = insertEmployee(
            number, name, resignDate ? QStringLiteral("RESIGNED") : QStringLiteral("ACTIVE"));
        setDates(id, hireDate, resignDate);
        return id;
    }
    // Overwrites both dates of a stored employee. Leaving out resignDate also replaces a resign
    // date stored earlier, because the column is part of the statement either way.
    void setDates(qint64 id, const QString &hireDate,
                  const std::optional<QString> &resignDate = std::nullopt) {
        ops().db().exec(
            QStringLiteral("UPDATE employees SET hire_date = ?, resign_date = ? WHERE id = ?"),
            {hireDate, resignDate ? SqlValue(*resignDate) : SqlValue(), id});
    }
    // The titles of the built rows of the list, in order.
    static QStringList rowTitles(TaxRosterTab *tab) {
        QStringList titles;
        SectionedListModel *m = tab->list()->listModel();
        for (int row = 0; row < m->rowCount(); ++row) {
            // builtRow gives null for a row without a built entry. Those rows are skipped, so a
            // position in the returned list is not a row number of the model.
            if (const ListRow *built = m->builtRow(row)) titles << built->title;
        }
        return titles;
    }
};

TEST_F(TaxRosterTabTest, JanuaryOpensOnDecemberOfTheYearBefore) {
    // One month back from January crosses the year: 5 January 2026 gives month 12 of 2025, not
    // month 0 of 2026.
    TaxRosterTab *tab = openTab(QDate(2026, 1, 5));
    EXPECT_EQ(tab->year(), 2025);
    EXPECT_EQ(tab->month(), 12);
    EXPECT_EQ(tab->yearPicker()->currentText(), "2025년");
    EXPECT_EQ(tab->monthPicker()->currentText(), "12월");
    // From the year before the tab's up to the year after today's.
    EXPECT_EQ(tab->yearPicker()->count(), 4);  // 2024 to 2027
    // Only the lower end moves with the picked year. With 2024 picked the choices run from 2023 to
    // 2027, five instead of four.
    tab->yearPicker()->pick(2024);
    settle();
    EXPECT_EQ(tab->yearPicker()->itemText(0), "2023년");
    EXPECT_EQ(tab->yearPicker()->count(), 5);

    TaxRosterTab *april = openTab(QDate(2025, 4, 10));
    EXPECT_EQ(april->year(), 2025);
    EXPECT_EQ(april->month(), 3);
}

TEST_F(TaxRosterTabTest, HiresAndLossesOnTheFirstAndLastDayCount) {
    // The hires sit on both edges of March and one day outside each: 03-01 and 03-31 count, 02-28
    // and 04-01 do not. E014 adds a loss on the last day.
    hired(QStringLiteral("E010"), QStringLiteral("첫날"), QStringLiteral("2025-03-01"));
    hired(QStringLiteral("E011"), QStringLiteral("막날"), QStringLiteral("2025-03-31"));
    hired(QStringLiteral("E012"), QStringLiteral("이월"), QStringLiteral("2025-02-28"));
    hired(QStringLiteral("E013"), QStringLiteral("사월"), QStringLiteral("2025-04-01"));
    hired(QStringLiteral("E014"), QStringLiteral("퇴사"), QStringLiteral("2020-01-02"),
          QStringLiteral("2025-03-31"));
    // Hired and gone within the same month, so this one employee has to give two rows, a hire and
    // a loss.
    hired(QStringLiteral("E015"), QStringLiteral("한달"), QStringLiteral("2025-03-10"),
          QStringLiteral("2025-03-20"));
    hr.reload();
    TaxRosterTab *tab = openTab();
    EXPECT_EQ(TaxRosterTab::firstDay(2025, 3), "2025-03-01");
    EXPECT_EQ(TaxRosterTab::lastDay(2025, 3), "2025-03-31");
    EXPECT_EQ(TaxRosterTab::lastDay(2024, 2), "2024-02-29");

    // Hires and losses are mixed in the order of their days: the hires of 03-01 and 03-10, the
    // loss after 03-20, the hire of 03-31 and the loss after 03-31. E012 and E013 are absent.
    EXPECT_EQ(rowTitles(tab),
              QStringList({"취득  첫날  ·  E010", "취득  한달  ·  E015", "상실  한달  ·  E015",
                           "취득  막날  ·  E011", "상실  퇴사  ·  E014"}));
    // No pay month: the withholding side is empty, the roster still exports.
    EXPECT_EQ(tab->statusLine()->text(), "이 달 급여월이 없습니다.");
    EXPECT_FALSE(tab->withholdingButton()->isEnabled());
    EXPECT_TRUE(tab->insuranceButton()->isEnabled());
    const ListRow *first = nullptr;
    SectionedListModel *m = tab->list()->listModel();
    // Stops at the first row that has a built entry, as row 0 need not have one.
    for (int row = 0; row < m->rowCount() && !first; ++row) first = m->builtRow(row);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->subtitle.startsWith("2025-03-01  ·  "));
    // A loss of coverage is dated the day after the last working day.
    const ListRow *last = m->builtRow(m->rowCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->title, "상실  퇴사  ·  E014");
    // The last day worked, 03-31, puts the row in March although the printed date, 04-01, is in
    // April. Choosing the rows by the printed date would lose this one.
    EXPECT_TRUE(last->subtitle.startsWith("2025-04-01  ·  ")) << last->subtitle.toStdString();
}

TEST_F(TaxRosterTabTest, TheWithholdingListOfACalculatedMonth) {
    // Both employees have to be stored before the month is closed and calculated, so that the
    // calculation gives two payrolls and the status line counts 2명.
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
    hr.reload();
    closeMonth();
    calculate();
    TaxRosterTab *tab = openTab();
    EXPECT_EQ(tab->statusLine()->text(), "급여월 계산완료  ·  2명");
    ASSERT_EQ(tab->withholdingRows().size(), 2);
    EXPECT_TRUE(tab->withholdingButton()->isEnabled());
    // No hire or loss falls in March here, so there is nothing for the insurance export although
    // the withholding export has rows.
    EXPECT_FALSE(tab->insuranceButton()->isEnabled());
    const LaborCostEmployeeRow &kim = tab->withholdingRows()[0];
    SectionedListModel *m = tab->list()->listModel();
    const ListRow *row = nullptr;
    for (int i = 0; i < m->rowCount() && !row; ++i) row = m->builtRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title, "김민준  ·  E001");
    // The four insurance amounts are shown as one sum. The expected text is built from the same
    // row the tab holds, so this checks the layout and the adding up, not the calculated amounts.
    EXPECT_EQ(row->subtitle, "소득세 " + won(kim.it) + "  ·  지방세 " + won(kim.lit) +
                                 "  ·  4대보험 " + won(kim.np + kim.hi + kim.ltc + kim.ei));
    EXPECT_EQ(row->trailing, won(kim.netPay));
    EXPECT_GT(kim.it, 0);

    // A pay month without payrolls ends its status with 0명.
    addPayMonth(2025, 5, QStringLiteral("OPEN"));
    // The pay month was added while the tab was open, so picking May has to read it from the
    // database. Without that the status would still say that there is no pay month.
    tab->monthPicker()->pick(5);
    settle();
    EXPECT_TRUE(tab->statusLine()->text().endsWith("  ·  0명"));
    EXPECT_FALSE(tab->withholdingButton()->isEnabled());
}

TEST_F(TaxRosterTabTest, ExportsAskForTheirNamesAndReportThePathAlone) {
    // The hire date is moved into March so that both exports have rows. Otherwise the insurance
    // button would be disabled and its click would ask for nothing.
    setDates(addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000),
             QStringLiteral("2025-03-01"));
    hr.reload();
    closeMonth();
    calculate();
    TaxRosterTab *tab = openTab();
    // One cancelled answer for each of the two dialogs. A cancelled export must still have asked
    // once and must leave no message.
    prompts->files.saveAnswers = {std::nullopt, std::nullopt};
    QTest::mouseClick(tab->withholdingButton(), Qt::LeftButton);
    QTest::mouseClick(tab->insuranceButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(prompts->files.saveRequests.size(), 2);
    EXPECT_EQ(prompts->files.saveRequests[0].suggestedName, "원천징수부_202503.xlsx");
    EXPECT_EQ(prompts->files.saveRequests[1].suggestedName, "4대보험_취득상실_202503.xlsx");
    EXPECT_EQ(message(), QString());

    const QString path = outputPath(QStringLiteral("원천징수부_202503.xlsx"));
    // A file left by an earlier run would satisfy the exists check below, so it is removed first.
    QFile::remove(path);
    prompts->files.saveAnswers = {path};
    QTest::mouseClick(tab->withholdingButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(message(), path);
    // The export has to release the tab when it ends: no longer busy, and the button ready for
    // another export.
    EXPECT_FALSE(tab->isBusy());
    EXPECT_TRUE(tab->withholdingButton()->isEnabled());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(TaxRosterTabTest, ScreenshotWithTheSampleCompany) {
    ScopedTheme theme(QStringLiteral("white"));
    hr.applySampleDataVisibility(true);
    ASSERT_GE(hr.payrollPeriods().size(), 2u);
    // The tab steps one month back from its day, so the first of the following month is passed. A
    // period of month 12 gives 1 January of the next year, which leads back to month 12. The size
    // check above guards the index.
    const PayrollPeriod &paid = hr.payrollPeriods()[1];
    // Opened in the month after the sample's last calculated one.
    TaxRosterTab *tab =
        openTab(QDate(static_cast<int>(paid.year), static_cast<int>(paid.month), 1).addMonths(1));
    EXPECT_FALSE(tab->withholdingRows().isEmpty());
    EXPECT_FALSE(
        testsupport::savePicture(stack, QStringLiteral("tax_roster_tab.png"), QSize(1280, 720))
            .isEmpty());
    const LaborCostEmployeeRow &first = tab->withholdingRows().front();
    testsupport::expectVisibleText(stack,
                                   first.employeeName + QStringLiteral("  ·  ") + first.employeeNo);
}

}  // namespace
