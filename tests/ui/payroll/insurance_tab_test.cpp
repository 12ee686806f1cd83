/*
 * Checks the grid of pay profiles: which columns and employees it shows, how an edit in a cell
 * reaches the store, and how the names stay in place while the rest scrolls. A test finds a cell
 * by employee and column, opens its editor through the grid, and reads the result from the store,
 * the grid's text and the audit log. Records written straight to the store reach the screen
 * through hr.reload(), while the column switches are saved through hr. Events are settled after a
 * step, before its result is read.
 */
#include "payroll_screen_fixture.h"

#include "ui/scoped_theme.h"

#include "db/db_utils.h"
#include "models/audit_codes.h"
#include "support/screen_picture.h"
#include "support/record_builders.h"
#include "ui/payroll_costs/insurance_grid_model.h"
#include "ui/payroll_costs/insurance_tab.h"
#include "ui/payroll_costs/payroll_rates_fields.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

using Column = InsuranceGridModel::Column;

// Shown whatever the switches say. The tests compare whole lists of titles, so the order here is
// the order of the columns.
const QStringList kFixed = {
    "성명",     "생년월일", "시급",     "소정 근로시간(주)", "소정 근로일수(주)",
    "국민연금", "건강보험", "장기요양", "고용보험",          "소득세",
    "원천 80%"};
// Each of these depends on a switch. The last, 부녀자, is the one that is off to begin with, so the
// first eight make up the built-in set.
const QStringList kOptional = {"본인",     "배우자",   "부양가족", "자녀",  "본인장애",
                               "장애가족", "경로우대", "한부모",   "부녀자"};

// Starts a test with two active employees: kim, who has a monthly wage of 3,000,000, and lee, who
// has no wage term. They are written behind the controller, so SetUp reloads it before a test
// opens the tab.
class InsuranceTabTest : public PayrollScreenTest {
protected:
    void SetUp() override {
        PayrollScreenTest::SetUp();
        kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
        hr.reload();
    }
    InsuranceTab *openTab() {
        auto *tab = new InsuranceTab(context());
        stack.push(tab);
        settle();
        return tab;
    }
    // Walks the table of switches and sets each one through its member pointer, so a switch added
    // to that table is covered as well. Saving through hr makes an open tab rebuild its columns.
    void setSwitches(bool on) {
        PayrollRates rates = ops().payrollRates();
        for (const PayrollRateSwitch &s : PayrollRatesFields::switches()) rates.*s.member = on;
        hr.savePayrollRates(rates);
        settle();
    }
    // Searches by employee id, because row numbers shift as employees come and go. An employee who
    // is not in the grid gives an invalid index, which one test uses to show that a resigned
    // person is absent. Use the index at once: it does not follow a later rebuild of the model.
    QModelIndex cell(InsuranceTab *tab, qint64 employeeId, Column column) {
        InsuranceGridModel *m = tab->model();
        for (int row = 0; row < m->rowCount(); ++row) {
            if (m->rows()[static_cast<std::size_t>(row)].profile.employeeId == employeeId) {
                return m->index(row, m->columnOf(column));
            }
        }
        return {};
    }
    // Gives the text as the grid displays it, units included. An employee without a row gives an
    // empty text and no failure of its own.
    QString shown(InsuranceTab *tab, qint64 employeeId, Column column) {
        return cell(tab, employeeId, column).data().toString();
    }
    // Opens the cell's editor as a click on it would.
    QWidget *openEditor(InsuranceTab *tab, const QModelIndex &index) {
        tab->grid()->setCurrentIndex(index);
        settle();
        // Null when the cell has no editor, so callers check the pointer after the cast.
        return tab->grid()->indexWidget(index);
    }
    void choose(InsuranceTab *tab, qint64 employeeId, Column column, const QString &entry) {
        auto *box = qobject_cast<QComboBox *>(openEditor(tab, cell(tab, employeeId, column)));
        // A fatal failure leaves only this helper. The calling test goes on, and its next checks
        // will fail as well.
        ASSERT_NE(box, nullptr);
        const int at = box->findText(entry);
        ASSERT_GE(at, 0) << entry.toStdString();
        box->setCurrentIndex(at);
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the signal is sent by hand to stand for that choice.
        Q_EMIT box->activated(at);
        settle();
    }
    // Reads the profile from the store each time, so a check on it cannot be met by a value that
    // changed only in the grid.
    PayProfile stored(qint64 employeeId) { return ops().payProfile(employeeId); }

    qint64 kim = 0;
    qint64 lee = 0;
};

TEST_F(InsuranceTabTest, TheColumnsFollowTheSwitches) {
    InsuranceTab *tab = openTab();
    // The built-in switches: all but the female householder.
    EXPECT_EQ(tab->model()->columnTitles(), kFixed + kOptional.mid(0, 8));
    setSwitches(false);
    EXPECT_EQ(tab->model()->columnTitles(), kFixed);
    EXPECT_EQ(tab->model()->columnCount(), 11);
    setSwitches(true);
    EXPECT_EQ(tab->model()->columnTitles(), kFixed + kOptional);
    // Eleven fixed columns and nine optional ones.
    EXPECT_EQ(tab->model()->columnCount(), 20);
    // Each title is whole in its column, "소정 근로시간(주)" too; no column is narrower than its
    // design width.
    QHeaderView *header = tab->grid()->horizontalHeader();
    // Ties the number 3 to its title, since the width below is asked for by number.
    EXPECT_EQ(tab->model()->columnTitles().at(3), QStringLiteral("소정 근로시간(주)"));
    EXPECT_GE(header->sectionSize(3), 118);
    for (int i = 0; i < tab->model()->columnCount(); ++i) {
        // The size hint is the width the header needs to draw the title in full.
        EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
            << tab->model()->columnTitles().at(i).toStdString();
    }
}

TEST_F(InsuranceTabTest, OnlyActiveEmployeesWithTheirReferenceCells) {
    const qint64 gone = insertEmployee(QStringLiteral("E003"), QStringLiteral("퇴사자"),
                                       QStringLiteral("RESIGNED"));
    const qint64 hourly = insertEmployee(QStringLiteral("E004"), QStringLiteral("박시급"));
    SalaryTerm term = testsupport::monthlyTerm(hourly, QStringLiteral("2020-01-01"), 0);
    term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = 10030;
    store.vault().replaceCurrentSalary(term);
    const qint64 noRate = insertEmployee(QStringLiteral("E005"), QStringLiteral("최시급"));
    // The same term object serves a second employee. It was stored for the first one before the
    // employee and the rate are changed here.
    term.employeeId = noRate;
    term.hourlyRate = 0;
    store.vault().replaceCurrentSalary(term);
    PiiIdentity identity = testsupport::koreanIdentity(kim);
    identity.birthDate = QStringLiteral("1990-05-17");
    store.vault().upsertIdentity(identity);
    hr.reload();
    InsuranceTab *tab = openTab();

    // Of the five employees stored, kim, lee, hourly and noRate remain; the resigned one has no
    // row.
    ASSERT_EQ(tab->model()->rowCount(), 4);
    EXPECT_FALSE(cell(tab, gone, Column::name).isValid());
    EXPECT_EQ(shown(tab, kim, Column::name), "김민준");
    // Seven characters cover the four of E001, two blanks and the dot. What follows the dot is
    // left open.
    EXPECT_EQ(cell(tab, kim, Column::name).data(InsuranceGridModel::SubTextRole).toString().left(7),
              "E001  ·");
    EXPECT_EQ(shown(tab, kim, Column::birthDate), "1990-05-17");
    EXPECT_EQ(shown(tab, lee, Column::birthDate), "-");
    EXPECT_EQ(shown(tab, kim, Column::wage), "월급");  // monthly, no hourly rate
    EXPECT_EQ(shown(tab, lee, Column::wage), "월급");  // no wage term at all
    // The rate appears only for an hourly term that has one, so 10030 reads 10,030원. An hourly
    // term with a rate of 0 shows the word 시급 and not 0원.
    EXPECT_EQ(shown(tab, hourly, Column::wage), "10,030원");
    EXPECT_EQ(shown(tab, noRate, Column::wage), "시급");
    // A whole number is shown without decimals, while the 37.5 further down keeps its fraction.
    EXPECT_EQ(shown(tab, kim, Column::weeklyHours), "40 시간");
    EXPECT_EQ(shown(tab, kim, Column::taxType), "공제");

    // Back to ACTIVE: the row returns with the stored profile.
    PayProfile p = stored(gone);
    // Written while the employee is still out of the grid, so the 37.5 shown after the return has
    // to come from the store.
    p.weeklyHours = 37.5;
    ops().upsertPayProfile(p);
    ops().db().exec(
        QStringLiteral("UPDATE employees SET employment_status = 'ACTIVE' WHERE id = ?"), {gone});
    hr.reload();
    settle();
    EXPECT_EQ(shown(tab, gone, Column::weeklyHours), "37.5 시간");
}

TEST_F(InsuranceTabTest, AChoiceSavesAtOnceWithAnAuditRow) {
    InsuranceTab *tab = openTab();
    choose(tab, kim, Column::deductNp, QStringLiteral("미공제"));
    EXPECT_FALSE(stored(kim).deductNp);
    // The other deduction beside it keeps its value: the save changes the edited field and leaves
    // the rest of the profile alone.
    EXPECT_TRUE(stored(kim).deductHi);
    EXPECT_EQ(shown(tab, kim, Column::deductNp), "미공제");
    EXPECT_EQ(auditCount(QString::fromLatin1(AuditAction::payProfileUpdate)), 1);
    // The audit row has to name the employee. There is just one such row at this point, so the
    // query has a single answer.
    EXPECT_EQ(scalarInt(ops().db(),
                        QStringLiteral("SELECT entity_id FROM audit_logs WHERE action = ?"),
                        {QString::fromLatin1(AuditAction::payProfileUpdate)}),
              kim);

    choose(tab, lee, Column::taxType, QStringLiteral("사업소득"));
    // The list shows Korean words, while the store keeps a code for them.
    EXPECT_EQ(stored(lee).taxType, "BUSINESS");
    choose(tab, lee, Column::withhold80, QStringLiteral("예"));
    EXPECT_TRUE(stored(lee).taxFacts.taxWithhold80);
    // One change for kim and two for lee.
    EXPECT_EQ(auditCount(QString::fromLatin1(AuditAction::payProfileUpdate)), 3);
}

// One click on a choice cell opens its list; reaching the cell by the keyboard does not.
TEST_F(InsuranceTabTest, OneClickOpensAChoiceCellsList) {
    InsuranceTab *tab = openTab();
    QTableView *grid = tab->grid();
    const QModelIndex taxType = cell(tab, kim, Column::taxType);
    // Item views take mouse events on their viewport, and visualRect gives its position in the
    // same coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(taxType).center());
    settle();
    auto *box = qobject_cast<QComboBox *>(grid->indexWidget(taxType));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->view()->isVisible());
    // An open popup holds on to the input, so it is closed before the next cell is opened.
    box->hidePopup();

    auto *other = qobject_cast<QComboBox *>(openEditor(tab, cell(tab, lee, Column::taxType)));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->view()->isVisible());
    // Opening the list and closing it again without a choice saves nothing.
    EXPECT_EQ(stored(kim).taxType, "EARNED");
}

TEST_F(InsuranceTabTest, SingleParentAndFemaleHouseholderExcludeEachOther) {
    // The column for the female householder is off to begin with, and its cell can be found only
    // once the switch is on.
    setSwitches(true);
    InsuranceTab *tab = openTab();
    choose(tab, kim, Column::femaleHouseholder, QStringLiteral("예"));
    choose(tab, kim, Column::singleParent, QStringLiteral("예"));
    // The later 예 wins: saving it for one of the two clears the other in the same profile.
    EXPECT_TRUE(stored(kim).taxFacts.isSingleParent);
    EXPECT_FALSE(stored(kim).taxFacts.isFemaleHouseholder);
    EXPECT_EQ(shown(tab, kim, Column::singleParent), "예");
    // The cleared partner changes on screen too, so the grid refreshes more than the cell that was
    // edited.
    EXPECT_EQ(shown(tab, kim, Column::femaleHouseholder), "아니오");

    choose(tab, kim, Column::femaleHouseholder, QStringLiteral("예"));
    EXPECT_FALSE(stored(kim).taxFacts.isSingleParent);
    EXPECT_TRUE(stored(kim).taxFacts.isFemaleHouseholder);
    // "아니오" leaves the other as stored.
    choose(tab, kim, Column::singleParent, QStringLiteral("아니오"));
    EXPECT_TRUE(stored(kim).taxFacts.isFemaleHouseholder);
}

TEST_F(InsuranceTabTest, ANumberIsSavedOnEnterAndWhenTheFieldIsLeft) {
    InsuranceTab *tab = openTab();
    // Enter.
    auto *hours = qobject_cast<QLineEdit *>(openEditor(tab, cell(tab, kim, Column::weeklyHours)));
    ASSERT_NE(hours, nullptr);
    // The editor holds the bare number, without the unit that the cell shows.
    EXPECT_EQ(hours->text(), "40");
    // The typed keys replace the 40 in the field; added to it, they would give 4038 or 3840.
    QTest::keyClicks(hours, "38");
    QTest::keyClick(hours, Qt::Key_Return);
    settle();
    EXPECT_EQ(stored(kim).weeklyHours, 38.0);
    EXPECT_EQ(shown(tab, kim, Column::weeklyHours), "38 시간");

    // Leaving for another cell.
    auto *days = qobject_cast<QLineEdit *>(openEditor(tab, cell(tab, kim, Column::weeklyDays)));
    ASSERT_NE(days, nullptr);
    QTest::keyClicks(days, "4.5");
    // Opening another cell moves the grid on from the first editor, which has to save its 4.5
    // without Enter. The pointer to that editor is not used after this.
    openEditor(tab, cell(tab, lee, Column::weeklyDays));
    EXPECT_EQ(stored(kim).weeklyDays, 4.5);

    // Leaving the grid altogether: the focus goes elsewhere.
    auto *children = qobject_cast<QLineEdit *>(openEditor(tab, cell(tab, lee, Column::childCount)));
    ASSERT_NE(children, nullptr);
    stack.activateWindow();
    // Focus moves between widgets only in an active window, so the test waits for this one before
    // it relies on the field losing its focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stack));
    children->setFocus();
    QTest::keyClicks(children, "2");
    auto *elsewhere = new QLineEdit(tab);
    elsewhere->show();
    // The current cell of the grid stays the same here, so only the loss of focus can bring about
    // the save.
    elsewhere->setFocus();
    settle();
    EXPECT_EQ(stored(lee).taxFacts.childCount, 2);
    // One row each for the hours, the days and the children. No edit was saved twice, and lee's
    // editor for the days, opened but left untouched, saved nothing.
    EXPECT_EQ(auditCount(QString::fromLatin1(AuditAction::payProfileUpdate)), 3);
}

TEST_F(InsuranceTabTest, TextThatDoesNotReadKeepsTheStoredValueAndSaysSo) {
    InsuranceTab *tab = openTab();
    auto *hours = qobject_cast<QLineEdit *>(openEditor(tab, cell(tab, kim, Column::weeklyHours)));
    ASSERT_NE(hours, nullptr);
    QTest::keyClicks(hours, "3a8..5");  // the letter is filtered, two points are not a number
    // The filter works on single keys and lets a second point through. The text as a whole is
    // judged only when it is committed.
    EXPECT_EQ(hours->text(), "38..5");
    QTest::keyClick(hours, Qt::Key_Return);
    settle();
    // Nothing is rescued from the text: neither 38 nor 38.5 is stored.
    EXPECT_EQ(stored(kim).weeklyHours, 40.0);
    EXPECT_EQ(message(),
              "「소정 근로시간(주)」에 넣은 값을 숫자로 읽을 수 없어 저장된 값을 그대로 둡니다.");
    EXPECT_EQ(shown(tab, kim, Column::weeklyHours), "40 시간");

    // Emptied: kept as well, and nothing is audited.
    auto *dependents =
        qobject_cast<QLineEdit *>(openEditor(tab, cell(tab, kim, Column::dependents)));
    ASSERT_NE(dependents, nullptr);
    dependents->clear();
    QTest::keyClick(dependents, Qt::Key_Return);
    settle();
    EXPECT_EQ(stored(kim).taxFacts.dependents, 0);
    // Counts for both attempts, the unreadable hours as well as the emptied dependents.
    EXPECT_EQ(auditCount(QString::fromLatin1(AuditAction::payProfileUpdate)), 0);
}

TEST_F(InsuranceTabTest, TheHolderAuditsOnlyAChangedProfile) {
    const QString action = QString::fromLatin1(AuditAction::payProfileUpdate);
    // Goes to the holder directly, without a tab. The profile is the stored one, so the note alone
    // must not lead to an audit row.
    hr.updatePayProfile(stored(kim), QStringLiteral("국민연금 공제"));
    EXPECT_EQ(auditCount(action), 0);
    PayProfile changed = stored(kim);
    changed.taxFacts.dependents = 3;
    hr.updatePayProfile(changed, QStringLiteral("부양가족 3"));
    EXPECT_EQ(stored(kim).taxFacts.dependents, 3);
    EXPECT_EQ(auditCount(action), 1);
    // The note passed with the change is what the audit row keeps as its detail.
    EXPECT_EQ(
        scalarInt(ops().db(),
                  QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND detail = ?"),
                  {action, QStringLiteral("부양가족 3")}),
        1);
}

TEST_F(InsuranceTabTest, TheNamesStayInViewWhileTheGridScrollsSidewaysInAScreenshot) {
    hr.applySampleDataVisibility(true);
    // With every optional column shown, the grid is wider than the page. Without that there would
    // be no sideways scrolling to test, and the check on the scroll bar's maximum stops the test.
    setSwitches(true);
    InsuranceTab *tab = openTab();
    QTableView *grid = tab->grid();
    // The names in view belong to a second table inside the grid, which is found by its object
    // name.
    auto *frozen = grid->findChild<QTableView *>(QStringLiteral("frozenFirstColumn"));
    ASSERT_NE(frozen, nullptr);
    QScrollBar *sideways = grid->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "every column on: wider than the screen";
    const QModelIndex first = tab->model()->index(0, 0);

    // Each way of scrolling sideways: the bar's end, and the keyboard's move to the last column
    // and back to the first column beside the names.
    sideways->setValue(sideways->maximum());
    settle();
    ASSERT_LT(grid->visualRect(first).left(), 0) << "the grid's own name cell scrolled away";
    EXPECT_TRUE(frozen->isVisible());
    // The second table starts just inside the grid's frame and is as wide as the name column, so
    // it covers that column exactly.
    EXPECT_EQ(frozen->geometry().left(), grid->frameWidth());
    EXPECT_EQ(frozen->columnWidth(0), grid->columnWidth(0));
    // Two indexes are equal only if they come from the same model, so this also shows that both
    // tables share one.
    EXPECT_EQ(frozen->indexAt(QPoint(4, 4)), first);
    // Sharing the model gives the second table every column, so those after the names have to be
    // hidden one by one.
    for (int c = 1; c < tab->model()->columnCount(); ++c) EXPECT_TRUE(frozen->isColumnHidden(c));
    EXPECT_EQ(frozen->model()->headerData(0, Qt::Horizontal).toString(), "성명");

    // A cell reached by the keyboard is never left under the names.
    grid->setCurrentIndex(tab->model()->index(0, 1));
    settle();
    // The names cover the left part of the viewport, so a cell counts as visible only from their
    // width onwards. Qt's own scrolling would be content with position 0, underneath them.
    EXPECT_GE(grid->visualRect(tab->model()->index(0, 1)).left(), frozen->width());

    // Up and down, both move together.
    QScrollBar *down = grid->verticalScrollBar();
    // If the rows fit on the page, there is no vertical scrolling to compare.
    if (down->maximum() > 0) {
        down->setValue(down->maximum());
        settle();
        EXPECT_EQ(frozen->verticalScrollBar()->value(), down->value());
        // Asks both tables for the row just above their lower edge. Viewports of unequal height
        // would differ here even where the scroll values agree.
        EXPECT_EQ(frozen->rowAt(frozen->viewport()->height() - 2),
                  grid->rowAt(grid->viewport()->height() - 2));
    }
    // The keyboard move above scrolled the grid back to the left, so it is sent to the right end
    // again for the picture.
    sideways->setValue(sideways->maximum());
    EXPECT_FALSE(testsupport::savePicture(stack, QStringLiteral("insurance_tab-scrolled.png"),
                                          QSize(1280, 720))
                     .isEmpty());

    // A rebuild with fewer columns keeps the names alone in the frozen column.
    setSwitches(false);
    // Twenty columns become eleven while the second table exists, so its hidden columns and its
    // width are checked once more.
    EXPECT_EQ(tab->model()->columnCount(), kFixed.size());
    for (int c = 1; c < tab->model()->columnCount(); ++c) EXPECT_TRUE(frozen->isColumnHidden(c));
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_EQ(frozen->columnWidth(0), grid->columnWidth(0));
}

TEST_F(InsuranceTabTest, ScreenshotWithTheSampleCompany) {
    // Fixes the preset, so the picture does not depend on the theme in force before.
    ScopedTheme theme(QStringLiteral("white"));
    hr.applySampleDataVisibility(true);
    InsuranceTab *tab = openTab();
    // Kim and lee alone would give two rows, so more than three shows that the sample employees
    // are in the grid.
    EXPECT_GT(tab->model()->rowCount(), 3);
    EXPECT_FALSE(
        testsupport::savePicture(stack, QStringLiteral("insurance_tab.png"), QSize(1280, 720))
            .isEmpty());
}

}  // namespace
