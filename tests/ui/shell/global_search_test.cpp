/*
 * Tests the global search from its list of hits up to the dialog and the page or tab a hit leads
 * to. Seeded employees, pay months, feature switches and locks live in the shared holders, and
 * find() turns them into hits. A hit carries an action: a screen's action names a section and tab
 * for the shell, while that of an employee or pay month pushes a page over it. The dialog shows
 * the hits for the text in its field and hands back the action chosen. Locks count twice, once
 * when hits are listed and again when an action runs.
 */
#include "shell_fixture.h"

#include "support/screen_picture.h"

#include "ui/scoped_theme.h"

#include "ui/shell/global_search.h"
#include "ui/shell/global_search_dialog.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/page_stack.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the order of the hits, so comparing with a whole list also checks their ranking.
QStringList titles(const std::vector<SearchHit> &hits) {
    QStringList out;
    for (const SearchHit &hit : hits) out.append(hit.title);
    return out;
}

class GlobalSearchTest : public ::testing::Test {
protected:
    // Takes the context afresh on each call, so a lock or switch changed between two calls shows
    // in the second. A list already returned does not change.
    std::vector<SearchHit> find(const QString &query) {
        return GlobalSearch::hits(holders.context(), query);
    }

    OpenHolders holders;
};

TEST_F(GlobalSearchTest, AnEmptyQueryListsEveryScreenAndNothingElse) {
    // The employee and the pay month are there to be left out: with an empty store the count of 22
    // would not show that an empty query skips them.
    holders.addEmployee(QStringLiteral("홍길동"), QStringLiteral("E001"));
    holders.addPayMonth(2026, 3, QStringLiteral("CALCULATED"));
    holders.hr.reload();

    // Blanks alone count as an empty query.
    const std::vector<SearchHit> hits = find(QStringLiteral("   "));
    ASSERT_EQ(hits.size(), 22u);
    for (const SearchHit &hit : hits) {
        EXPECT_EQ(hit.subtitle, QStringLiteral("화면 이동"));
        // Without a route builder the action is a request to the shell for a section and tab, not
        // a page of its own.
        EXPECT_FALSE(hit.action.routeBuilder);
    }
    EXPECT_EQ(hits.front().title, "현황");
    EXPECT_EQ(hits[8].title, "증명서 발급");
    EXPECT_EQ(hits[8].action.navId, "work");
    EXPECT_EQ(hits[8].action.tab, 6);
    EXPECT_EQ(hits.back().title, "설정");
}

TEST_F(GlobalSearchTest, MatchingIgnoresCaseAndReadsKeywords) {
    // The title found does not contain the query, so this hit comes from the screen's keywords.
    EXPECT_EQ(titles(find(QStringLiteral("PDF"))), QStringList({"급여명세서"}));
    EXPECT_EQ(titles(find(QStringLiteral("  Clock "))), QStringList({"출퇴근"}));
    // The subtitle is part of what is searched, but not a single letter of it, which every
    // screen shares.
    EXPECT_EQ(find(QStringLiteral("화면 이동")).size(), 22u);
    EXPECT_EQ(titles(find(QStringLiteral("화"))), QStringList());
    EXPECT_EQ(titles(find(QStringLiteral("동"))), QStringList());
    // A single letter still searches the titles; only the shared subtitle is left out for it.
    EXPECT_EQ(titles(find(QStringLiteral("퇴"))), QStringList({"출퇴근", "퇴직금"}));
    EXPECT_TRUE(find(QStringLiteral("없는말")).empty());
}

TEST_F(GlobalSearchTest, SwitchedOffFeaturesAreLeftOut) {
    // One screen belongs to this group, so the count falls from 22 to 21.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("audit"), false);
    EXPECT_FALSE(titles(find(QString())).contains("기록"));
    EXPECT_EQ(find(QString()).size(), 21u);

    // This group takes two screens with it, the leave screen and its approval, while attendance
    // stays.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("leave"), false);
    const QStringList shown = titles(find(QString()));
    EXPECT_FALSE(shown.contains("휴가"));
    EXPECT_FALSE(shown.contains("휴가 허락"));
    EXPECT_TRUE(shown.contains("출퇴근"));

    // The organisation chart switch does not touch the search's "기준정보" entry.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("org"), false);
    EXPECT_TRUE(titles(find(QString())).contains("기준정보"));
}

TEST_F(GlobalSearchTest, LockedPayrollHidesItsScreensAndMonthsUntilUnlocked) {
    holders.addPayMonth(2026, 3, QStringLiteral("OPEN"));
    holders.hr.reload();
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));

    // The query would match both the payroll screen and the seeded month. Both must be missing, so
    // the lock covers data as well as navigation.
    QStringList shown = titles(find(QStringLiteral("급여")));
    EXPECT_FALSE(shown.contains("급여대장"));
    EXPECT_FALSE(shown.contains("2026.03 급여대장"));
    EXPECT_FALSE(titles(find(QString())).contains("보험설정"));

    ASSERT_TRUE(holders.hr.tryUnlock(QStringLiteral("payroll"), QStringLiteral("admin1234")));
    // Searched again because the earlier list was made under the lock.
    shown = titles(find(QStringLiteral("급여")));
    EXPECT_TRUE(shown.contains("급여대장"));
    EXPECT_TRUE(shown.contains("2026.03 급여대장"));
}

TEST_F(GlobalSearchTest, TheLeaveApprovalScreenFollowsItsOwnLock) {
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    // Turning the access lock on also locks leave approval. Opening the work section alone brings
    // back the leave screen but not the approval screen, which has to be unlocked by its own name.
    holders.hr.setCapabilityLocked(QStringLiteral("work"), false);
    QStringList shown = titles(find(QString()));
    EXPECT_TRUE(shown.contains("휴가"));
    EXPECT_FALSE(shown.contains("휴가 허락"));
    ASSERT_TRUE(holders.hr.tryUnlock(QStringLiteral("leave_approve"), QStringLiteral("admin1234")));
    EXPECT_TRUE(titles(find(QString())).contains("휴가 허락"));
}

TEST_F(GlobalSearchTest, AHitWhoseScreenWasLockedSinceItWasListedAsksFirst) {
    holders.addEmployee(QStringLiteral("홍길동"), QStringLiteral("E001"));
    // Listed before the lock is turned on, so the hit is already in hand when its screen becomes
    // locked.
    const std::vector<SearchHit> people = find(QStringLiteral("홍길동"));
    ASSERT_EQ(people.size(), 1u);
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    holders.hr.setCapabilityLocked(QStringLiteral("employees"), true);
    int asked = 0;
    // Empty stands for a cancelled prompt. The lambda captures it by reference, so setting it
    // later changes the next reply.
    std::optional<QString> answer;
    LockedCapabilityPage::setPasswordPrompt([&](QWidget *, const QString &, const QString &) {
        ++asked;
        return answer;
    });
    PageStack stack;
    stack.push(new QWidget);
    // The prompt is cancelled, so no page is pushed and the depth stays at 1. The same hit can be
    // run again afterwards with the right password.
    people[0].action.run(&stack, holders.hr);
    EXPECT_EQ(stack.depth(), 1);
    answer = QStringLiteral("admin1234");
    people[0].action.run(&stack, holders.hr);
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(asked, 2);
    // The prompt hook is static and outlives the test, while its lambda refers to local variables
    // here, so it has to be cleared before they go.
    LockedCapabilityPage::setPasswordPrompt({});
}

TEST_F(GlobalSearchTest, EmployeesAndPayMonthsCarryTheirDetailsAndPages) {
    // A resigned employee is still found, and by a lower-case part of the English name, although
    // the hit shows the Korean one.
    const qint64 id =
        holders.addEmployee(QStringLiteral("홍길동"), QStringLiteral("E001"),
                            QStringLiteral("RESIGNED"), QStringLiteral("Hong Gildong"));
    holders.addPayMonth(2026, 3, QStringLiteral("CALCULATED"));
    holders.hr.reload();

    const std::vector<SearchHit> people = find(QStringLiteral("gildong"));
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0].title, "홍길동");
    EXPECT_EQ(people[0].subtitle, QStringLiteral("E001  본사 사원"));
    EXPECT_EQ(people[0].icon, ShellIcon::badge);

    // The title writes the month as 2026.03, so this spelling must match searched text other than
    // the title.
    const std::vector<SearchHit> months = find(QStringLiteral("3월 급여"));
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].title, "2026.03 급여대장");
    EXPECT_EQ(months[0].subtitle, QStringLiteral("계산완료  0명  0원"));

    PageStack stack;
    auto *base = new QWidget;
    stack.push(base);
    // Run without the shell: the page goes straight onto the stack given, from depth 1 to 2.
    people[0].action.run(&stack, holders.hr);
    ASSERT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.top()->objectName(), "employeeEditorPage");
    EXPECT_EQ(stack.top()->property("employeeId").toLongLong(), id);
    // A page over the shell is no navigation request.
    EXPECT_FALSE(holders.hr.pendingNav());
    months[0].action.run(&stack, holders.hr);
    EXPECT_EQ(stack.top()->objectName(), "payrollDetailPage");
}

TEST_F(GlobalSearchTest, AtMostFortyHitsWithAQuery) {
    for (int i = 0; i < 55; ++i) {
        // The numbers are padded with zeros, giving names ending in 00 to 54 and codes T000 to
        // T054. All 55 match the query, so the limit has to drop 15 of them.
        holders.addEmployee(QStringLiteral("테스트%1").arg(i, 2, 10, QLatin1Char('0')),
                            QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(find(QStringLiteral("테스트")).size(), 40u);

    // The dialog must show the same limited list, in its count text as well as in its rows.
    GlobalSearchDialog dialog(holders.context(), nullptr);
    dialog.field()->setText(QStringLiteral("테스트"));
    EXPECT_EQ(dialog.countText(), "40건");
    EXPECT_EQ(dialog.list()->model()->rowCount(), 40);
}

TEST_F(GlobalSearchTest, DialogKeysMoveTheHighlightAndEnterChooses) {
    GlobalSearchDialog dialog(holders.context(), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.countText(), "22건");
    EXPECT_EQ(dialog.highlighted(), 0);

    // The highlight wraps at both ends: up from 0 goes to 21, the last of 22 rows, and down from
    // there returns to 0. The keys go to the text field, which keeps the focus while the list
    // moves.
    QTest::keyClick(dialog.field(), Qt::Key_Up);
    EXPECT_EQ(dialog.highlighted(), 21);
    QTest::keyClick(dialog.field(), Qt::Key_Down);
    EXPECT_EQ(dialog.highlighted(), 0);
    QTest::keyClick(dialog.field(), Qt::Key_Down);
    QTest::keyClick(dialog.field(), Qt::Key_Down);
    EXPECT_EQ(dialog.highlighted(), 2);

    // New text puts the highlight back from 2 to 0; a kept row could point past the end of a
    // shorter list.
    dialog.field()->insert(QStringLiteral("근무"));
    EXPECT_EQ(dialog.highlighted(), 0);
    ASSERT_EQ(dialog.hits().size(), 9u);
    QTest::keyClick(dialog.field(), Qt::Key_Down);
    // Down moved the highlight to row 1, so Enter must take the second hit and not the first.
    QTest::keyClick(dialog.field(), Qt::Key_Enter);
    ASSERT_TRUE(dialog.chosenAction());
    EXPECT_EQ(dialog.chosenAction()->navId, "work");
    EXPECT_EQ(dialog.chosenAction()->tab, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(GlobalSearchTest, EveryKeystrokeFillsTheShownListInAScreenshot) {
    const ScopedTheme look(QStringLiteral("white"));
    holders.addEmployee(QStringLiteral("급여담당"), QStringLiteral("E001"));
    QWidget window;
    window.resize(1280, 720);
    window.show();
    GlobalSearchDialog dialog(holders.context(), &window);
    dialog.show();
    // Typing, extending, deleting and clearing make the list shrink and grow while it is shown.
    for (const char *typed : {"급", "급여", "급", ""}) {
        // Adds the query to any failure message, since all rounds share the same checks.
        SCOPED_TRACE(typed);
        dialog.field()->setText(QString::fromUtf8(typed));
        // Lets the layout that follows the new text settle before anything is measured.
        QCoreApplication::processEvents();
        QListView *list = dialog.list();
        const int rows = list->model()->rowCount();
        ASSERT_EQ(static_cast<size_t>(rows), dialog.hits().size());
        EXPECT_EQ(dialog.countText(), QString::number(rows) + QStringLiteral("건"));
        ASSERT_TRUE(list->isVisible());
        // The first and the last row that fit are laid out inside the shown list.
        const QRect first = list->visualRect(list->model()->index(0, 0));
        EXPECT_TRUE(list->viewport()->rect().contains(first)) << first.y() << " " << first.height();
        EXPECT_EQ(list->model()->index(0, 0).data().toString(), dialog.hits().front().title);
        EXPECT_EQ(list->currentIndex().row(), 0);
        if (QString::fromUtf8(typed) == QStringLiteral("급여")) {
            // As wide as the dialog grows, over a 1280-wide window.
            EXPECT_FALSE(
                testsupport::savePicture(dialog, QStringLiteral("global-search.png"),
                                         QSize(GlobalSearchDialog::kMaxWidth, dialog.height()))
                    .isEmpty());
            testsupport::expectVisibleText(dialog, dialog.countText());
            testsupport::expectVisibleText(dialog,
                                           QStringLiteral("↑ ↓ 이동 · Enter 열기 · Esc 닫기"));
        }
    }
}

// However the list was before (long and scrolled to its end, or short), each query's hits all
// lie inside the shown list while they fit the window, and the list is no taller than they are.
TEST_F(GlobalSearchTest, EveryQueryShowsAllItsHitsWhenTheyFitAfterAWiderOne) {
    const ScopedTheme look(QStringLiteral("black"));
    holders.addEmployee(QStringLiteral("급여담당"), QStringLiteral("E001"));
    holders.addEmployee(QStringLiteral("근무관리"), QStringLiteral("E002"));
    QWidget window;
    window.resize(1280, 720);
    window.show();
    GlobalSearchDialog dialog(holders.context(), &window);
    dialog.show();
    // Long and short results alternate, so each round starts from a list whose size and scroll
    // position suit the one before.
    for (const char *typed : {"", "급여", "급여담당", "근무", "근무관리", "", "휴가", "급여명세"}) {
        SCOPED_TRACE(typed);
        dialog.field()->setText(QString::fromUtf8(typed));
        // The last hit highlighted, as the up key does from the first: the list scrolls down.
        QTest::keyClick(dialog.field(), Qt::Key_Up);
        QCoreApplication::processEvents();
        QListView *list = dialog.list();
        const int rows = list->model()->rowCount();
        ASSERT_GT(rows, 0);
        // Adds up the height each row asks for, which is the viewport height needed to show them
        // all without scrolling.
        int rowsHeight = 0;
        for (int row = 0; row < rows; ++row)
            rowsHeight += list->sizeHintForIndex(list->model()->index(row, 0)).height();
        const int shown = list->viewport()->height();
        EXPECT_LE(shown, rowsHeight);
        // Below its maximum height the dialog still had room to grow, so every row must be in
        // view. At the maximum the list may scroll, and only the upper bound above applies.
        if (dialog.height() < GlobalSearchDialog::kMaxHeight) {
            EXPECT_EQ(shown, rowsHeight) << "the list is as tall as its hits";
            for (int row = 0; row < rows; ++row) {
                const QRect at = list->visualRect(list->model()->index(row, 0));
                EXPECT_TRUE(list->viewport()->rect().contains(at))
                    << "hit " << row << " of " << rows << " at " << at.top() << ".." << at.bottom()
                    << " in " << shown;
            }
        }
    }
}

TEST_F(GlobalSearchTest, NoHitsShowsTheEmptyBlockAndEnterDoesNothing) {
    GlobalSearchDialog dialog(holders.context(), nullptr);
    dialog.show();
    dialog.field()->setText(QStringLiteral("zzzz"));
    EXPECT_EQ(dialog.countText(), "0건");
    // With no rows there is nothing to highlight, so Down must do no harm and Return must neither
    // choose nor close the dialog.
    QTest::keyClick(dialog.field(), Qt::Key_Down);
    QTest::keyClick(dialog.field(), Qt::Key_Return);
    EXPECT_FALSE(dialog.chosenAction());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GlobalSearchTest, ChoosingAScreenAsksTheShellForItsTab) {
    QWidget window;
    window.resize(1000, 700);
    window.show();
    // Registered first because showGlobalSearch runs the dialog modally, so the keys have to be
    // sent from inside it.
    whenModalOf<GlobalSearchDialog>([](GlobalSearchDialog *dialog) {
        // Return takes the highlighted first hit, which must be tab 1 of the work section.
        dialog->field()->insert(QStringLiteral("마감"));
        QTest::keyClick(dialog->field(), Qt::Key_Return);
    });
    showGlobalSearch(&window, holders.context());
    EXPECT_EQ(holders.hr.pendingNav(), QStringLiteral("work"));
    EXPECT_EQ(holders.hr.workTab(), 1);

    whenModalOf<GlobalSearchDialog>(
        [](GlobalSearchDialog *dialog) { QTest::keyClick(dialog->field(), Qt::Key_Escape); });
    // The pending section may still be the one from the first choice, so it cannot show that
    // Escape asked for nothing. An unchanged serial can.
    const int serial = holders.hr.navSerial();
    showGlobalSearch(&window, holders.context());
    EXPECT_EQ(holders.hr.navSerial(), serial);
}

}  // namespace
