/*
 * Works the employee cards tab through its chips, search field, list and buttons, and compares the
 * cards with the state of the shared hr object. The status and the query live in hr, so a click or
 * a typed letter goes there first and comes back to the tab as a new list. Rows inserted straight
 * into the database need hr to read again, while an employee saved through hr shows up without
 * that. Labels, badges and colours come from static functions and are checked without the tab.
 */
#include "people_screen_fixture.h"

#include "models/audit_log.h"
#include "models/code_labels.h"
#include "support/record_builders.h"
#include "ui/components/empty_state.h"
#include "ui/people/chip_row.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/people/employee_list_model.h"
#include "ui/people/people_card_delegate.h"
#include "ui/scoped_theme.h"
#include "ui/components/hub_page.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using testsupport::koreanIdentity;
using testsupport::monthlyTerm;

class EmployeeCardsTest : public PeopleScreenTest {
protected:
    // Inserted in the reverse of the order the cards are expected in, so a list that merely kept
    // the order of insertion would fail.
    void threeStatuses() {
        insertEmployee(QStringLiteral("E003"), QStringLiteral("최예린"),
                       QStringLiteral("RESIGNED"));
        insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), QStringLiteral("LEAVE"));
        insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        hr.reload();
    }
    // Korean characters arrive as key events carrying their text, as an input method gives them.
    static void type(QWidget *field, const QString &text) {
        // The list is allowed to refresh after each letter, as it does while someone types.
        // Sending the whole text at once would miss a refresh that takes the focus or the text
        // away.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            settle();
        }
    }
    // Gives an empty string when there is no empty state or it is hidden, so comparing with
    // QString() means that no such message is on screen.
    static QString emptyTitle(EmployeeCardsTab *tab) {
        return tab->emptyState() && tab->emptyState()->isVisible() ? tab->emptyState()->title()
                                                                   : QString();
    }
};

TEST_F(EmployeeCardsTest, ActiveFirstAndTheStatusChipsNarrowTheCount) {
    threeStatuses();
    EmployeeCardsTab *tab = openCards();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(cardTitles(*tab->model()),
              (QStringList{QStringLiteral("김민준  ·  E001"), QStringLiteral("이서연  ·  E002"),
                           QStringLiteral("최예린  ·  E003")}));
    EXPECT_EQ(tab->countLabel()->text(), QStringLiteral("총 3명"));
    EXPECT_EQ(tab->statusChips()->selected(), QStringLiteral("ALL"));

    tab->statusChips()->chip(QStringLiteral("RESIGNED"))->click();
    settle();
    // The chip sets the status in hr itself, not just a filter in the view. The cards and the
    // count both follow from it.
    EXPECT_EQ(hr.status(), QStringLiteral("RESIGNED"));
    EXPECT_EQ(cardTitles(*tab->model()), QStringList{QStringLiteral("최예린  ·  E003")});
    EXPECT_EQ(tab->countLabel()->text(), QStringLiteral("총 1명"));
    EXPECT_TRUE(tab->statusChips()->chip(QStringLiteral("RESIGNED"))->isChecked());

    tab->statusChips()->chip(QStringLiteral("ALL"))->click();
    settle();
    EXPECT_EQ(tab->model()->rowCount(), 3);
    EXPECT_EQ(tab->model()->employee(0).employeeNo, QStringLiteral("E001"));
}

TEST_F(EmployeeCardsTest, TheSearchFieldKeepsFocusAndTextWhileTheListRefreshes) {
    threeStatuses();
    // A second name with the same first syllable as E001. One typed letter must leave two cards
    // and the second letter just this one.
    insertEmployee(QStringLiteral("E004"), QStringLiteral("김하늘"));
    hr.reload();
    EmployeeCardsTab *tab = openCards();
    QLineEdit *field = tab->searchField();
    field->setFocus();
    settle();
    ASSERT_TRUE(field->hasFocus());
    type(field, QStringLiteral("김"));
    settle();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(hr.query(), QStringLiteral("김"));
    EXPECT_EQ(tab->model()->rowCount(), 2);
    type(field, QStringLiteral("하"));
    settle();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("김하"));
    // The cursor stands behind the second letter. A refresh that wrote the text back into the
    // field or dropped a letter could move it.
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(cardTitles(*tab->model()), QStringList{QStringLiteral("김하늘  ·  E004")});
    EXPECT_EQ(tab->countLabel()->text(), QStringLiteral("총 1명"));

    // The employee number and the clear button.
    field->setText(QStringLiteral(" E002 "));
    settle();
    // The number is searched as well as the name, and the blanks around " E002 " do not count.
    EXPECT_EQ(cardTitles(*tab->model()), QStringList{QStringLiteral("이서연  ·  E002")});
    ASSERT_TRUE(tab->clearAction()->isVisible());
    EXPECT_EQ(tab->clearAction()->toolTip(), QStringLiteral("지우기"));
    // The action has to empty both the field and the query held by hr. It then hides itself and
    // all four employees return.
    tab->clearAction()->trigger();
    settle();
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(hr.query(), QString());
    EXPECT_FALSE(tab->clearAction()->isVisible());
    EXPECT_EQ(tab->model()->rowCount(), 4);
}

TEST_F(EmployeeCardsTest, TheEmptyStateSaysWhetherAFilterHidesTheEmployees) {
    EmployeeCardsTab *tab = openCards();
    EXPECT_EQ(emptyTitle(tab), QStringLiteral("등록된 사원이 없습니다."));
    EXPECT_FALSE(tab->list()->isVisible());

    // Blanks only: the clear button shows, but nothing is filtered.
    tab->searchField()->setText(QStringLiteral("   "));
    settle();
    EXPECT_TRUE(tab->clearAction()->isVisible());
    EXPECT_EQ(emptyTitle(tab), QStringLiteral("등록된 사원이 없습니다."));

    tab->searchField()->clear();
    tab->statusChips()->chip(QStringLiteral("LEAVE"))->click();
    settle();
    // There are still no employees at all, yet the message is the one about the filter. Which of
    // the two is shown depends on whether a filter is set, not on whether employees exist.
    EXPECT_EQ(emptyTitle(tab), QStringLiteral("조건에 맞는 사원이 없습니다."));
    EXPECT_EQ(tab->emptyState()->message(), QStringLiteral("검색어나 재직 상태를 바꿔 보세요."));

    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), QStringLiteral("LEAVE"));
    // The employee was inserted behind hr's back. Setting the filter makes hr read the employees
    // again, so no reload() is needed for the card to appear.
    hr.setEmployeeFilter(std::nullopt);
    settle();
    EXPECT_EQ(emptyTitle(tab), QString());
    EXPECT_TRUE(tab->list()->isVisible());
}

TEST_F(EmployeeCardsTest, CardTexts) {
    // A name of blanks alone, together with the job title removed below, covers the substitutes:
    // the badge becomes "?" and the job title "-".
    Employee e = testsupport::employee({.employeeNo = QStringLiteral("E010"),
                                        .name = QStringLiteral("  "),
                                        .departmentId = 1,
                                        .positionId = 1,
                                        .hireDate = QStringLiteral("2023-05-01")});
    e.departmentName = QStringLiteral("경영지원");
    e.positionName = QStringLiteral("대리");
    e.employmentType = QStringLiteral("PART_TIME");
    e.jobTitle.reset();
    EXPECT_EQ(EmployeeListModel::badge(e), QStringLiteral("?"));
    EXPECT_EQ(EmployeeListModel::subtitle(e),
              QStringLiteral("경영지원 / 대리  ·  아르바이트  ·  -  ·  입사 2023-05-01"));
    e.name = QStringLiteral(" 박지훈");
    e.jobTitle = QStringLiteral("회계");
    e.employmentType = QStringLiteral("SEASONAL");
    // The badge is the first letter that is not a blank, so the leading space in the name is
    // passed over.
    EXPECT_EQ(EmployeeListModel::badge(e), QStringLiteral("박"));
    // An employment type without a label is shown by its code, unlike PART_TIME above, which has
    // one.
    EXPECT_EQ(EmployeeListModel::subtitle(e),
              QStringLiteral("경영지원 / 대리  ·  SEASONAL  ·  회계  ·  입사 2023-05-01"));

    // The last row is a code without a label: it is shown as it is and takes the same colour as
    // LEAVE. The colours are read from the current theme and not written out, so the check holds
    // whatever theme is set.
    const struct {
        const char *code;
        QString label;
        QColor color;
    } statuses[] = {
        {"ACTIVE", QStringLiteral("재직"), AppColors::current().success},
        {"LEAVE", QStringLiteral("휴직"), AppColors::current().warning},
        {"RESIGNED", QStringLiteral("퇴직"), AppColors::current().textFaint},
        {"SUSPENDED", QStringLiteral("SUSPENDED"), AppColors::current().warning},
    };
    for (const auto &s : statuses) {
        EXPECT_EQ(employmentStatusLabel(QString::fromLatin1(s.code)), s.label) << s.code;
        EXPECT_EQ(EmployeeListModel::statusColor(QString::fromLatin1(s.code)), s.color) << s.code;
    }
}

TEST_F(EmployeeCardsTest, ACardOpensItsEmployeeAndTheButtonANewOne) {
    const qint64 id = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    EmployeeCardsTab *tab = openCards();
    // visualRect gives the card's place in viewport coordinates, so the click has to go to the
    // viewport and not to the list itself. The list must already be laid out, or the rectangle
    // would be empty.
    const QRect first = tab->list()->visualRect(tab->model()->index(0, 0));
    QTest::mouseClick(tab->list()->viewport(), Qt::LeftButton, {}, first.center());
    settle();
    QWidget *editor = stack.top();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("employeeEditorPage"));
    // The page carries the id it was opened for as a dynamic property, which shows that the card
    // passed on its own employee.
    EXPECT_EQ(editor->property("employeeId").toLongLong(), id);
    // The first editor is taken off the stack so that the check after the button click cannot find
    // it again.
    stack.pop(editor);
    settle();

    tab->createButton()->click();
    settle();
    ASSERT_EQ(stack.top()->objectName(), QStringLiteral("employeeEditorPage"));
    // A property that was never set is invalid. That is how the page for a new employee differs
    // from one opened for a stored employee.
    EXPECT_FALSE(stack.top()->property("employeeId").isValid());
}

TEST_F(EmployeeCardsTest, ASavedEmployeeShowsInTheCardsWithItsAuditRow) {
    EmployeeCardsTab *tab = openCards();
    // The department and the position are taken from those hr has loaded, so that the ids refer to
    // rows that exist.
    const Employee e = testsupport::employee({.employeeNo = QStringLiteral("E100"),
                                              .name = QStringLiteral("정다은"),
                                              .departmentId = hr.departments().front().id,
                                              .positionId = hr.positions().front().id,
                                              .hireDate = QStringLiteral("2025-02-03")});
    // Saved through hr while the tab is open. No reload follows, so the card can only appear
    // because the tab takes notice of the save.
    const qint64 id = hr.saveEmployee(e, PiiContact{}, koreanIdentity(), BankAccount{},
                                      monthlyTerm(0, QStringLiteral("2025-02-03"), 3000000), {}, {})
                          .employeeId;
    settle();
    ASSERT_EQ(tab->model()->rowCount(), 1);
    EXPECT_EQ(tab->model()->employee(0).id, id);
    // Filtered by kind and action, exactly one entry must be left. Saving one employee may not log
    // its creation twice.
    const std::vector<AuditLog> rows =
        hr.store().ops().auditLogs(QStringLiteral("employee"), QStringLiteral("EMPLOYEE_CREATE"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().entityId, id);
}

TEST_F(EmployeeCardsTest, ANavigationRequestSwitchesToTheRosterAndAPickedTabIsRemembered) {
    HubPage *page = openSection();
    ASSERT_NE(qobject_cast<EmployeeCardsTab *>(page->currentBody()), nullptr);
    EXPECT_EQ(page->tabTitles(),
              (QStringList{QStringLiteral("사원"), QStringLiteral("근로자 명부")}));
    // The page is already open, so the request has to switch the tab of the existing page.
    hr.openNav(QStringLiteral("employees"), 1);
    settle();
    EXPECT_EQ(page->currentTab(), 1);
    // Stands for a tab picked by hand. The choice has to reach hr, which is where the next check
    // reads it.
    page->tabBar()->setCurrentIndex(0);
    settle();
    EXPECT_EQ(hr.employeesTab(), 0);
    // qobject_cast gives null for any other type of page, so this also shows that the body was
    // exchanged and not just the highlighted tab.
    EXPECT_NE(qobject_cast<EmployeeCardsTab *>(page->currentBody()), nullptr);
}

TEST_F(EmployeeCardsTest, ScreenshotOfTheSampleCompany) {
    ScopedTheme theme(QStringLiteral("black"));
    hr.applySampleDataVisibility(true);
    EmployeeCardsTab *tab = openCards();
    ASSERT_GT(tab->model()->rowCount(), 0);
    saveShot(QStringLiteral("employee-cards-1280x720.png"));
    // The first employee should be on the first card, and therefore in view without scrolling.
    const Employee &first = hr.employees().front();
    testsupport::expectVisibleText(stack, first.name + QStringLiteral("  ·  ") + first.employeeNo);
}

}  // namespace
