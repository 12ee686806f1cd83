/*
 * Drives a real HomeShell inside a bare window with rail clicks, key presses and navigation
 * requests sent to holders.hr, then checks which section, tab and rail state come out. Tests get
 * the shell from shell(), which builds it on first use, so state set on the holders before that
 * call is what the shell starts with. Requests and page deletions are carried out by the event
 * loop, so an action is followed by settle() before its result is checked. The password prompt is
 * a static hook shared by the whole process, so tests that replace it clear it again at their end.
 */
#include "shell_fixture.h"

#include "support/store_kit.h"
#include "ui/app_look_guard.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/section_pages.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/feature_switch_panel.h"
#include "ui/settings/access_lock_panel.h"
#include "ui/components/empty_state.h"
#include "ui/shell/bottom_nav_bar.h"
#include "ui/shell/global_search_dialog.h"
#include "ui/shell/home_shell.h"
#include "ui/components/hub_page.h"
#include "ui/components/choice_picker.h"
#include "ui/people/roster_screen.h"
#include "ui/scoped_theme.h"
#include "support/screen_picture.h"
#include "ui/components/session_actor_prompt.h"
#include "ui/shell/side_rail.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

// The order of the members is also a rule of lifetime. They are destroyed from the bottom up, so
// window goes first and takes the shell with it while the holders behind the shell's context are
// still alive; look is built first and outlasts them both.
class HomeShellTest : public ::testing::Test {
protected:
    // A stored actor keeps the required prompt away unless a test wants it.
    explicit HomeShellTest(bool withActor = true) {
        if (withActor) {
            holders.hr.setSessionActorName(QStringLiteral("테스터"));
        }
    }

    // The first call builds the shell, and later calls only resize and settle the same one. The
    // width picks the layout: 1280 gives the open rail of 236, 1000 the narrow rail of 80, and 700
    // the bottom bar in place of the rail.
    HomeShell &shell(int width = 1280) {
        if (!shell_) {
            // The window owns the shell as its Qt parent, so shell_ is a plain pointer that nobody
            // deletes here.
            shell_ = new HomeShell(holders.context(), &window);
        }
        window.resize(width, 720);
        // The fixture puts no layout in the window, so the shell would not follow its size; both
        // get the same size by hand.
        shell_->resize(width, 720);
        window.show();
        settle();
        return *shell_;
    }
    // processEvents() leaves out objects waiting after deleteLater(), so the second call deletes
    // them; its null receiver means objects of every kind. The order matters: the events that let
    // a page go have to run before the deletion that follows from them.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the labels in rail order from the model, not from the painted widgets. It uses shell_
    // directly, so shell() must have been called first.
    QStringList railLabels() {
        QStringList out;
        for (const RailModel::Entry &entry : shell_->rail()->model().entries)
            out.append(entry.section.label);
        return out;
    }
    // Entries are found by object name, the prefix plus the section id, so a test does not depend
    // on where the entry lies or how it is labelled.
    QWidget *railEntry(const QString &id) {
        return shell_->rail()->findChild<QWidget *>(QStringLiteral("railEntry_") + id);
    }
    // Stands for what has been saved to disk, as against holders.appearance.config(), which is the
    // state in memory. The drag test needs both to tell the two apart.
    nlohmann::json settingsFile() { return testsupport::jsonFile(holders.settingsFile()); }

    AppLookGuard look;
    OpenHolders holders;
    QWidget window;
    HomeShell *shell_ = nullptr;
};

TEST_F(HomeShellTest, StartsOnTheDashboardWithTheSevenSectionsInTheRail) {
    HomeShell &s = shell();
    EXPECT_EQ(s.currentSectionId(), "dashboard");
    EXPECT_FALSE(s.isCompact());
    EXPECT_EQ(railLabels(), QStringList({"현황", "사원", "근무", "급여", "기록", "기준", "설정"}));
    EXPECT_TRUE(s.rail()->model().entries.front().selected);
    // This is the width of the open rail while no ratio is saved; the drag test counts from it.
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 236);
    EXPECT_EQ(s.rail()->actorLabel()->text(), QStringLiteral("작업자: 테스터"));
}

TEST_F(HomeShellTest, NavigationRequestsSwitchAfterTheNextFrame) {
    HomeShell &s = shell();
    holders.hr.openNav(QStringLiteral("work"), 3);
    // openNav() only records the request. The shell still shows the old section until the events
    // have run.
    EXPECT_EQ(s.currentSectionId(), "dashboard");
    settle();
    EXPECT_EQ(s.currentSectionId(), "work");
    // A request that has been carried out is no longer pending.
    EXPECT_FALSE(holders.hr.pendingNav());
    auto *hub = qobject_cast<HubPage *>(s.currentPage());
    ASSERT_NE(hub, nullptr);
    // Tabs count from 0, so 3 is the fourth title in the list below, 휴가 허락.
    EXPECT_EQ(hub->currentTab(), 3);
    // Only the work tabs whose screens exist are on the bar.
    EXPECT_EQ(hub->tabTitles(), QStringList({"출퇴근", "근태", "휴가", "휴가 허락", "근로계약",
                                             "평가", "증명서", "결재", "내 문서"}));

    // A later request for another tab of the shown section moves the hub, not the shell.
    holders.hr.openNav(QStringLiteral("work"), 2);
    settle();
    // The same pointer proves that the hub was kept and not built anew for the second request.
    EXPECT_EQ(qobject_cast<HubPage *>(s.currentPage()), hub);
    EXPECT_EQ(hub->currentTab(), 2);

    // A click on a tab tells the holder.
    hub->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(holders.hr.workTab(), 1);
}

TEST_F(HomeShellTest, ARequestForASwitchedOffSectionIsDropped) {
    HomeShell &s = shell();
    holders.hr.openNav(QStringLiteral("work"));
    settle();
    ASSERT_EQ(s.currentSectionId(), "work");
    // The section is switched off while another one shows, so the shell has no reason to leave
    // work.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("audit"), false);
    // The serial is kept so that the test can tell a request that was counted and dropped from one
    // that never arrived.
    const int serial = holders.hr.navSerial();
    holders.hr.openNav(QStringLiteral("audit"));
    EXPECT_EQ(holders.hr.navSerial(), serial + 1);
    // Dropped inside openNav() itself: nothing is pending even before settle() runs.
    EXPECT_FALSE(holders.hr.pendingNav());
    settle();
    EXPECT_EQ(s.currentSectionId(), "work");
    // An id that names no section is treated like a switched-off one.
    holders.hr.openNav(QStringLiteral("nowhere"));
    EXPECT_FALSE(holders.hr.pendingNav());
}

TEST_F(HomeShellTest, HidingAuditWhileTheLastSectionShowsFallsBackToTheFirst) {
    HomeShell &s = shell();
    // The position counts the visible sections from 0, so 6 is the last of the seven.
    s.selectSection(6);
    ASSERT_EQ(s.currentSectionId(), "settings");
    holders.hr.setFeatureGroupEnabled(QStringLiteral("audit"), false);
    settle();
    EXPECT_EQ(s.visibleSections().size(), 6u);
    // The stored position is not moved when the list shrinks. With six sections left the valid
    // positions are 0 to 5, so 6 lies past the end, and the shell answers with the first section,
    // dashboard, instead of reading beyond the list.
    EXPECT_EQ(s.sectionIndex(), 6);
    EXPECT_EQ(s.currentSectionId(), "dashboard");
    EXPECT_FALSE(railLabels().contains("기록"));
}

TEST_F(HomeShellTest, ALockedSectionOpensInPlaceAfterTheRightPassword) {
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    HomeShell &s = shell();
    // Stands in for the modal password dialog, which would otherwise wait for someone to type. A
    // value is the password entered; an empty optional would mean that the prompt was cancelled.
    LockedCapabilityPage::setPasswordPrompt([](QWidget *, const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("admin1234"));
    });
    // Tab 2 is asked for while the section is still locked; the request has to outlive the locked
    // page.
    holders.hr.openNav(QStringLiteral("payroll"), 2);
    settle();
    auto *locked = qobject_cast<LockedCapabilityPage *>(s.currentPage());
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->label(), "급여");
    EXPECT_EQ(locked->capability(), "payroll");

    locked->unlockButton()->click();
    settle();
    auto *hub = qobject_cast<HubPage *>(s.currentPage());
    ASSERT_NE(hub, nullptr);
    // After unlocking, the hub opens on the tab of the earlier request, not on its first one.
    EXPECT_EQ(hub->currentTab(), 2);
    // The hook would otherwise stay in place for the tests that run after this one.
    LockedCapabilityPage::setPasswordPrompt({});
}

TEST_F(HomeShellTest, TheLeaveApprovalTabStaysLockedInsideAnOpenWorkSection) {
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    // Opens work only. The leave_approve capability has a lock of its own, so one tab inside the
    // open hub still shows a locked page.
    holders.hr.setCapabilityLocked(QStringLiteral("work"), false);
    HomeShell &s = shell();
    holders.hr.openNav(QStringLiteral("work"), 3);
    settle();
    auto *hub = qobject_cast<HubPage *>(s.currentPage());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currentTab(), 3);
    // Searched for under the hub because the locked page fills a tab here, while a locked section
    // has it as the current page.
    auto *locked = hub->findChild<LockedCapabilityPage *>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->capability(), "leave_approve");

    LockedCapabilityPage::setPasswordPrompt([](QWidget *, const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("admin1234"));
    });
    locked->unlockButton()->click();
    settle();
    // Only the content of the tab is exchanged; the hub around it stays the same object.
    EXPECT_EQ(qobject_cast<HubPage *>(s.currentPage()), hub);
    // findChild() also finds hidden children, so null means that the locked page has left the hub
    // and is not merely covered.
    EXPECT_EQ(hub->findChild<LockedCapabilityPage *>(), nullptr);
    LockedCapabilityPage::setPasswordPrompt({});
}

TEST_F(HomeShellTest, AMediumWindowPinsTheRailOpenWhileASubNavigationIsOpen) {
    HomeShell &s = shell(1000);
    // At 1000 the rail starts narrow, so the click below has something to widen.
    EXPECT_FALSE(s.rail()->model().expanded);
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 80);

    // One click does two things: it selects the section and opens its sub-navigation, which pins
    // the rail at full width so that the sub-items have room.
    QTest::mouseClick(railEntry(QStringLiteral("work")), Qt::LeftButton);
    settle();
    EXPECT_EQ(s.currentSectionId(), "work");
    EXPECT_TRUE(s.railPinned());
    EXPECT_EQ(s.openSubNavSection(), QStringLiteral("work"));
    EXPECT_TRUE(s.rail()->model().expanded);
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 236);
    // The arguments are the section's place in the rail and the tab number: 2 is 근무, after 현황 0
    // and 사원 1, and tab 1 is 근태.
    EXPECT_NE(s.rail()->subItemWidget(2, 1), nullptr);

    // The second click on the same entry only closes the sub-navigation and lets the rail shrink.
    // The section stays selected.
    QTest::mouseClick(railEntry(QStringLiteral("work")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(s.railPinned());
    EXPECT_FALSE(s.openSubNavSection());
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 80);
    EXPECT_EQ(s.currentSectionId(), "work");
}

TEST_F(HomeShellTest, TheFirstStepOfANewCompanyOpensTheCompanyTab) {
    HomeShell &s = shell();
    // The step button looked for below belongs to the dashboard of a company without employees, so
    // the test checks first that there are none.
    ASSERT_TRUE(holders.hr.employees().empty());
    QPushButton *step = nullptr;
    for (QPushButton *b : s.currentPage()->findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("1. 회사정보·직인·공휴일 설정")) step = b;
    }
    ASSERT_NE(step, nullptr);
    step->click();
    settle();
    EXPECT_EQ(s.currentSectionId(), "master");
    auto *hub = qobject_cast<HubPage *>(s.currentPage());
    ASSERT_NE(hub, nullptr);
    // Compares the title of the current tab, so the test does not depend on the tab's number.
    EXPECT_EQ(hub->tabBar()->tabText(hub->tabBar()->currentIndex()), QStringLiteral("회사정보"));
}

// At the program's start size, beside the open rail, every filter and button of the roster
// reads whole: no "재직상태 전" or "고용형태 전".
TEST_F(HomeShellTest, TheRosterFiltersReadWholeAtTheStartSizeInAScreenshot) {
    const ScopedTheme theme(QStringLiteral("black"));
    holders.hr.applySampleDataVisibility(true);
    HomeShell &s = shell(1280);
    holders.hr.openNav(QStringLiteral("employees"), 1);
    settle();
    // Deletions come last in settle(), so events that they post are handled only by a second pass;
    // the sizes are measured after both.
    settle();
    RosterScreen *roster = nullptr;
    // Pages that are not shown may exist as well, so only the visible roster is taken. Widths of a
    // hidden page would say nothing about this window size.
    for (RosterScreen *shown : s.findChildren<RosterScreen *>()) {
        if (shown->isVisible()) roster = shown;
    }
    ASSERT_NE(roster, nullptr);
    QStringList shownTexts;
    for (ChoicePicker *picker : roster->findChildren<ChoicePicker *>()) {
        if (!picker->isVisible()) continue;
        shownTexts << picker->currentText();
        // The picker fits its longest entry, as its size hint measures it in the style.
        EXPECT_GE(picker->width(), picker->sizeHint().width())
            << picker->currentText().toStdString();
    }
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("재직상태 전체")));
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("고용형태 전체")));
    for (QPushButton *button : roster->findChildren<QPushButton *>()) {
        // A button without text has no words that could be cut off, so it is left out.
        if (!button->isVisible() || button->text().isEmpty()) continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    // Each one in a place of its own: none lies over another or past the page's right edge.
    std::vector<std::pair<QString, QRect>> placed;
    for (QWidget *w : roster->findChildren<QWidget *>()) {
        const bool control = qobject_cast<ChoicePicker *>(w) != nullptr ||
                             (qobject_cast<QPushButton *>(w) != nullptr &&
                              !qobject_cast<QPushButton *>(w)->text().isEmpty());
        if (!control || !w->isVisible()) continue;
        // Positions are relative to each widget's own parent. Mapping them to the roster puts
        // controls from different rows and frames into one coordinate system, without which the
        // overlap check would compare unrelated numbers.
        const QRect at(w->mapTo(roster, QPoint(0, 0)), w->size());
        const QString name = qobject_cast<ChoicePicker *>(w)
                                 ? qobject_cast<ChoicePicker *>(w)->currentText()
                                 : qobject_cast<QPushButton *>(w)->text();
        // QRect::right() is left + width - 1: a control at 100 that is 50 wide gives 149.
        EXPECT_LE(at.right(), roster->width()) << name.toStdString();
        // Each control is compared with those placed before it, which covers every pair once and
        // keeps a control from being compared with itself.
        for (const auto &[other, rect] : placed) {
            EXPECT_FALSE(rect.intersects(at))
                << name.toStdString() << " over " << other.toStdString();
        }
        placed.emplace_back(name, at);
    }
    // An empty result counts as a picture that was not saved.
    EXPECT_FALSE(testsupport::savePicture(window, QStringLiteral("roster-in-shell-1280x720.png"),
                                          QSize(1280, 720))
                     .isEmpty());
}

TEST_F(HomeShellTest, ASubNavigationItemOpensItsTabAndIsMarked) {
    // Switched off before the shell is built, so the rail and the hub both start without the tab.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("leave"), false);
    HomeShell &s = shell();
    QTest::mouseClick(railEntry(QStringLiteral("work")), Qt::LeftButton);
    settle();
    // The second argument is the tab's own number, not its place among the tabs shown: with tab 2
    // gone, the number stays empty and the next tab does not move up into it.
    EXPECT_EQ(s.rail()->subItemWidget(2, 2), nullptr);  // 휴가 is switched off
    QWidget *attendance = s.rail()->subItemWidget(2, 1);
    ASSERT_NE(attendance, nullptr);
    QTest::mouseClick(attendance, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.currentSectionId(), "work");
    auto *hub = qobject_cast<HubPage *>(s.currentPage());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currentTab(), 1);
    EXPECT_FALSE(hub->tabTitles().contains("휴가"));
    const RailModel::Entry &work = s.rail()->model().entries[2];
    // The rail's model has to follow the tab as well as the section, since the mark on the
    // sub-item comes from both.
    EXPECT_TRUE(work.selected);
    EXPECT_EQ(work.currentTab, 1);

    // Sections without tabs close the open sub-navigation.
    QTest::mouseClick(railEntry(QStringLiteral("dashboard")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(s.openSubNavSection());
    EXPECT_EQ(s.currentSectionId(), "dashboard");
}

TEST_F(HomeShellTest, DraggingTheDividerSavesTheRatioAndADoubleClickForgetsIt) {
    HomeShell &s = shell();
    QWidget *divider = s.divider();
    // In the divider's own coordinates: 4 pixels in from its left edge and half way down the
    // height of 720.
    const QPoint middle(4, 360);
    QTest::mousePress(divider, Qt::LeftButton, {}, middle);
    // The rail goes from 236 to 236 + 100 = 336. What is kept is its share of the shell's width,
    // 336 / 1280 = 0.2625, not the pixels.
    QTest::mouseMove(divider, middle + QPoint(100, 0));
    EXPECT_TRUE(s.railDragging());
    ASSERT_TRUE(holders.appearance.config().sidebarRatio);
    EXPECT_NEAR(*holders.appearance.config().sidebarRatio, 336.0 / 1280.0, 1e-9);
    EXPECT_FALSE(settingsFile().contains("sidebarRatio"));  // memory only while dragging
    // Letting go is what writes the ratio to the file, so a drag does not save at each mouse move.
    QTest::mouseRelease(divider, Qt::LeftButton, {}, middle + QPoint(100, 0));
    settle();
    EXPECT_FALSE(s.railDragging());
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 336);
    EXPECT_NEAR(settingsFile()["sidebarRatio"].get<double>(), 336.0 / 1280.0, 1e-9);

    // Removes the stored value altogether, in memory and in the file, so the rail falls back to
    // its own width of 236.
    QTest::mouseDClick(divider, Qt::LeftButton, {}, middle);
    settle();
    EXPECT_FALSE(holders.appearance.config().sidebarRatio);
    EXPECT_FALSE(settingsFile().contains("sidebarRatio"));
    EXPECT_DOUBLE_EQ(s.rail()->targetWidth(), 236);
}

TEST_F(HomeShellTest, TheSearchOpensOnceFromTheKeyboardAndNavigates) {
    HomeShell &s = shell();
    window.activateWindow();
    // Key presses and focus depend on an active window, so the test goes no further until the
    // window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    s.setFocus();
    bool opened = false;
    // Has to be set up before the key press: the modal dialog runs inside keyClick(), which
    // returns only once the dialog is closed.
    whenModalOf<GlobalSearchDialog>([&](GlobalSearchDialog *dialog) {
        opened = true;
        EXPECT_TRUE(s.searchOpen());
        // A second request while the dialog is up opens nothing more.
        s.openSearch();
        dialog->field()->insert(QStringLiteral("연말"));
        QTest::keyClick(dialog->field(), Qt::Key_Return);
    });
    QTest::keyClick(&s, Qt::Key_K, Qt::ControlModifier);
    // The dialog has already come and gone here, so no settle() is needed for these two; the
    // navigation that follows from it does need one.
    EXPECT_TRUE(opened);
    EXPECT_FALSE(s.searchOpen());
    settle();
    // Return takes a hit for the typed text, and that hit leads to tab 4 of payroll.
    EXPECT_EQ(s.currentSectionId(), "payroll");
    EXPECT_EQ(holders.hr.payrollTab(), 4);
}

TEST_F(HomeShellTest, ACompactWindowUsesTheBottomBar) {
    HomeShell &s = shell(700);
    EXPECT_TRUE(s.isCompact());
    EXPECT_FALSE(s.rail()->isVisible());
    ASSERT_TRUE(s.bottomBar()->isVisible());
    ASSERT_EQ(s.bottomBar()->destinations().size(), 7u);
    // The bottom bar keeps the order of the rail, so index 3 is 급여.
    QTest::mouseClick(s.bottomBar()->destinations()[3], Qt::LeftButton);
    settle();
    EXPECT_EQ(s.currentSectionId(), "payroll");
}

// Hands false to the base fixture, so no actor name is stored before the shell opens and the
// required prompt is due.
class HomeShellWithoutActorTest : public HomeShellTest {
protected:
    HomeShellWithoutActorTest() : HomeShellTest(false) {}
};

TEST_F(HomeShellWithoutActorTest, AsksForTheActorOnceWhenNoneIsStored) {
    int prompts = 0;
    // Set up before shell(), because showing the shell is what brings the prompt up.
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        ++prompts;
        EXPECT_TRUE(dialog->required());
        dialog->nameField()->setText(QStringLiteral("김철수"));
        dialog->okButton()->click();
    });
    HomeShell &s = shell();
    // Waits for both: the prompt was answered, and no modal window is left. The count alone turns
    // 1 while the dialog is still open.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return prompts == 1 && !QApplication::activeModalWidget(); }));
    settle();
    EXPECT_EQ(s.rail()->actorLabel()->text(), QStringLiteral("작업자: 김철수"));
}

// ---- A page that fails to build ----------------------------------------------------------------

TEST_F(HomeShellTest, APageWhoseConstructorThrowsLeavesTheShellOnALivePage) {
    HomeShell &s = shell();
    // Replaced before settings is opened for the first time. Other ids go on to the real
    // createSectionPage(), so only one section fails.
    s.setPageMaker([](const ShellContext &context, const QString &id) -> QWidget * {
        if (id == QLatin1String("settings")) {
            // A library's own failure, in its own words.
            throw std::runtime_error("settings reader: unexpected end of input");
        }
        return createSectionPage(context, id);
    });
    // Each switch is a click on the rail, as the operator makes it, through the failing page with
    // the deferred deletions running in between: a page pointer left on a deleted page would be
    // used by the next switch.
    for (const char *id : {"settings", "employees", "settings", "work", "settings", "dashboard"}) {
        QWidget *entry =
            s.rail()->findChild<QWidget *>(QStringLiteral("railEntry_") + QString::fromLatin1(id));
        ASSERT_NE(entry, nullptr) << id;
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        // A QPointer turns null when its widget is deleted, so the page is watched through it and
        // not through a bare pointer.
        const QPointer<QWidget> page(s.currentPage());
        ASSERT_FALSE(page.isNull()) << id;
        EXPECT_TRUE(page->isVisible()) << id;
        EXPECT_EQ(page->parentWidget(), s.currentPage()->parentWidget());
        // The section counts as current even though its page could not be built; the shell does
        // not fall back to another one.
        EXPECT_EQ(s.currentSectionId(), QString::fromLatin1(id));
    }
    // selectSection() takes a position among the visible sections, so it is looked up by id. The
    // optional can be dereferenced because settings is on the rail here.
    s.selectSection(*ShellSections::indexOf(s.visibleSections(), QStringLiteral("settings")));
    settle();
    auto *failure = s.currentPage()->findChild<EmptyState *>(QStringLiteral("pageFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->title(), QStringLiteral("설정 화면을 열 수 없습니다."));
    // Not the library's words: a general sentence; theirs go to the log.
    EXPECT_EQ(failure->message(),
              QStringLiteral("예상하지 못한 오류로 작업을 마치지 못했습니다. 다시 해 보세요."));
}

TEST_F(HomeShellTest, ASettingsPanelWhoseTableIsGoneSaysSoAndTheScreenStillOpens) {
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    // Dropped after the lock is enabled, which comes first while the table still exists, and
    // before the settings screen is built and its lock panel needs it.
    holders.ops().db().exec(QStringLiteral("DROP TABLE access_passwords"));
    HomeShell &s = shell();
    // The second round comes back to settings after leaving it, so the screen has to open with the
    // missing table more than once.
    for (int round = 0; round < 2; ++round) {
        s.selectSection(*ShellSections::indexOf(s.visibleSections(), QStringLiteral("settings")));
        settle();
        auto *screen = qobject_cast<SettingsScreen *>(s.currentPage());
        ASSERT_NE(screen, nullptr);
        // The failure is looked for under the one panel, so the test shows where it is reported
        // and not just that it is.
        EXPECT_NE(screen->accessLockPanel()->findChild<QWidget *>(QStringLiteral("panelFailure")),
                  nullptr);
        // The panels beside it are whole.
        EXPECT_EQ(screen->featurePanel()->findChild<QWidget *>(QStringLiteral("panelFailure")),
                  nullptr);
        s.selectSection(*ShellSections::indexOf(s.visibleSections(), QStringLiteral("dashboard")));
        settle();
        EXPECT_EQ(s.currentSectionId(), "dashboard");
    }
}

}  // namespace
