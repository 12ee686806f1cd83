/*
 * Checks that a failure while a page or a panel is being built stays where it happened: a section
 * that throws gets a failure notice in its place, and a settings panel that cannot read its table
 * reports it alone. The shell is built on first use by shell(), and the page maker is exchanged
 * afterwards, before settings is opened. settle() runs between the steps so that replaced pages
 * are deleted before the next switch.
 */
#include "shell_fixture.h"

#include "ui/app_look_guard.h"
#include "ui/components/empty_state.h"
#include "ui/settings/access_lock_panel.h"
#include "ui/settings/feature_switch_panel.h"
#include "ui/settings/settings_screen.h"
#include "ui/shell/home_shell.h"
#include "ui/shell/section_pages.h"
#include "ui/shell/side_rail.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include <stdexcept>

namespace {

// The window is declared after the holders and so is destroyed before them, together with the
// shell it owns.
class PageFailureTest : public ::testing::Test {
protected:
    PageFailureTest() { holders.hr.setSessionActorName(QStringLiteral("테스터")); }

    HomeShell &shell() {
        if (!shell_) {
            shell_ = new HomeShell(holders.context(), &window);
        }
        window.resize(1280, 720);
        // No layout ties the shell to the window, so it is given the window's size separately.
        shell_->resize(1280, 720);
        window.show();
        settle();
        return *shell_;
    }
    // Runs the deferred deletions too, so a page that was let go is really gone.
    static void settle() {
        QCoreApplication::processEvents();
        // Deferred deletions are not part of processEvents(), so they are sent explicitly, after
        // the events that may have asked for them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Turns an id into the position that selectSection() expects. The section must be visible, as
    // the optional is dereferenced without a check, and shell() must have run.
    int position(const QString &id) { return *ShellSections::indexOf(shell_->visibleSections(), id); }

    AppLookGuard look;
    OpenHolders holders;
    QWidget window;
    HomeShell *shell_ = nullptr;
};

TEST_F(PageFailureTest, APageWhoseConstructorThrowsLeavesTheShellOnALivePage) {
    HomeShell &s = shell();
    // Throws for one id and hands the rest to the real maker, so working and failing pages can be
    // mixed in one run.
    s.setPageMaker([](const ShellContext &context, const QString &id) -> QWidget * {
        if (id == QLatin1String("settings")) {
            throw std::runtime_error("설정을 읽지 못했습니다.");
        }
        return createSectionPage(context, id);
    });
    // Each switch is a click on the rail, as the operator makes it, through the failing page with
    // the deferred deletions running in between: a page pointer left on a deleted page would be
    // used by the next switch.
    for (const char *id : {"settings", "employees", "settings", "work", "settings", "dashboard"}) {
        QWidget *entry = s.rail()->findChild<QWidget *>(QStringLiteral("railEntry_") + QString::fromLatin1(id));
        ASSERT_NE(entry, nullptr) << id;
        QTest::mouseClick(entry, Qt::LeftButton);
        settle();
        // Becomes null if the page is deleted, which a bare pointer would not show.
        const QPointer<QWidget> page(s.currentPage());
        ASSERT_FALSE(page.isNull()) << id;
        EXPECT_TRUE(page->isVisible()) << id;
        EXPECT_EQ(page->parentWidget(), s.currentPage()->parentWidget());
        // The failed section is still the selected one.
        EXPECT_EQ(s.currentSectionId(), QString::fromLatin1(id));
    }
    s.selectSection(position(QStringLiteral("settings")));
    settle();
    auto *failure = s.currentPage()->findChild<EmptyState *>(QStringLiteral("pageFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->title(), QStringLiteral("설정 화면을 열 수 없습니다."));
    EXPECT_EQ(failure->message(), QStringLiteral("설정을 읽지 못했습니다."));
}

TEST_F(PageFailureTest, ASettingsPanelWhoseTableIsGoneSaysSoAndTheScreenStillOpens) {
    holders.hr.enableAccessLock(QStringLiteral("admin1234"));
    // The lock is enabled first, while its table is still there; the panel then meets the missing
    // table when the screen is built.
    holders.ops().db().exec(QStringLiteral("DROP TABLE access_passwords"));
    HomeShell &s = shell();
    // Twice, so that returning to the screen after leaving it is covered too.
    for (int round = 0; round < 2; ++round) {
        s.selectSection(position(QStringLiteral("settings")));
        settle();
        auto *screen = qobject_cast<SettingsScreen *>(s.currentPage());
        ASSERT_NE(screen, nullptr);
        EXPECT_NE(screen->accessLockPanel()->findChild<QWidget *>(QStringLiteral("panelFailure")), nullptr);
        // The panels beside it are whole.
        EXPECT_EQ(screen->featurePanel()->findChild<QWidget *>(QStringLiteral("panelFailure")), nullptr);
        s.selectSection(position(QStringLiteral("dashboard")));
        settle();
        EXPECT_EQ(s.currentSectionId(), "dashboard");
    }
}

}  // namespace
