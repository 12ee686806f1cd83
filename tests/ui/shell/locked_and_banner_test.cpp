/*
 * Checks two widgets against the state of the hr controller, without a shell around them: the page
 * that stands in for a locked capability, and the banner that asks for a backup. The locked page
 * gets its password from a static prompt hook, which the fixture fills with a scripted answer
 * while noting what was asked. The banner is driven by the stored time of the last backup, and its
 * button leaves a navigation request on the controller.
 */
#include "shell_fixture.h"

#include "ui/components/backup_nudge_banner.h"
#include "ui/scoped_theme.h"
#include "theme/app_theme.h"
#include "ui/settings/theme_applier.h"
#include "ui/components/message_bar.h"
#include "ui/components/locked_capability_page.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class LockedPageTest : public ::testing::Test {
protected:
    LockedPageTest() {
        holders.hr.enableAccessLock(QStringLiteral("admin1234"));
        window.resize(900, 700);
        window.show();
        // The hook captures this fixture, so it must not outlive it. It reads answer at the moment
        // of the prompt, so a test sets answer before it clicks.
        LockedCapabilityPage::setPasswordPrompt(
            [this](QWidget *, const QString &title, const QString &message) {
                // Title and message are joined with a bar, so one string comparison covers both
                // and the length of the list gives the number of prompts.
                asked.append(title + QLatin1Char('|') + message);
                return answer;
            });
    }
    // Clears the hook before the members it refers to are destroyed.
    ~LockedPageTest() override { LockedCapabilityPage::setPasswordPrompt({}); }

    OpenHolders holders;
    QWidget window;
    QStringList asked;
    // Empty stands for a cancelled prompt, which is also how each test starts.
    std::optional<QString> answer;
};

TEST_F(LockedPageTest, AWrongPasswordKeepsThePageAndSaysSo) {
    ASSERT_FALSE(holders.hr.isCapabilityOpen(QStringLiteral("payroll")));
    auto *page = new LockedCapabilityPage(holders.hr, QStringLiteral("payroll"),
                                          QStringLiteral("급여"), &window);
    page->show();
    bool titled = false;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        titled = titled || label->text() == QStringLiteral("급여 화면이 잠겨 있습니다.");
    }
    EXPECT_TRUE(titled);

    answer = QStringLiteral("틀린암호");
    page->unlockButton()->click();
    EXPECT_EQ(asked, QStringList({QStringLiteral("비밀번호로 열기|급여 화면을 엽니다.")}));
    EXPECT_EQ(MessageBar::of(&window)->text(), QStringLiteral("비밀번호가 올바르지 않습니다."));
    EXPECT_FALSE(holders.hr.isCapabilityOpen(QStringLiteral("payroll")));

    // A cancelled prompt changes nothing and says nothing.
    MessageBar::of(&window)->hide();
    // No answer is different from a wrong one: only the wrong one brings up the message bar.
    answer.reset();
    page->unlockButton()->click();
    EXPECT_FALSE(MessageBar::of(&window)->isShowing());
    EXPECT_FALSE(holders.hr.isCapabilityOpen(QStringLiteral("payroll")));
}

TEST_F(LockedPageTest, TheAdministratorPasswordOpensTheCapabilityForThisRun) {
    auto *page = new LockedCapabilityPage(holders.hr, QStringLiteral("master"),
                                          QStringLiteral("기준"), &window);
    int notified = 0;
    QObject::connect(&holders.hr, &HrController::changed, [&notified] { ++notified; });
    answer = QStringLiteral("admin1234");
    page->unlockButton()->click();
    EXPECT_TRUE(holders.hr.isCapabilityOpen(QStringLiteral("master")));
    // At least one, as the test does not fix how many times a single unlock signals.
    EXPECT_GE(notified, 1);
    // Only the capability of this page opens; the same password does not open the others along
    // with it.
    EXPECT_FALSE(holders.hr.isCapabilityOpen(QStringLiteral("payroll")));
}

class BackupBannerTest : public ::testing::Test {
protected:
    // The time is written straight to the store, past the controller, so reload() is needed for
    // the controller and the banner to take notice.
    void backedUp(const QDateTime &at) {
        holders.ops().putSetting(QStringLiteral("last_backup_at"), at.toString(Qt::ISODateWithMs));
        holders.hr.reload();
    }

    OpenHolders holders;
};

TEST_F(BackupBannerTest, ShowsOnlyWhileABackupIsDue) {
    QWidget host;
    auto *banner = new BackupNudgeBanner(holders.hr, &host);
    host.show();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->message(), QStringLiteral("아직 백업한 적이 없습니다. 설정에서 백업하세요."));

    // One hour is well inside the seven days, so the banner hides.
    backedUp(QDateTime::currentDateTime().addSecs(-3600));
    EXPECT_FALSE(banner->isVisible());

    // Ten days is past the limit of seven, and the message counts the days: 10일.
    backedUp(QDateTime::currentDateTime().addDays(-10));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->message(),
              QStringLiteral("마지막 백업이 10일 전입니다. 7일마다 백업하세요."));

    banner->settingsButton()->click();
    // No shell is there to carry the request out, so it stays pending and can be read here.
    EXPECT_EQ(holders.hr.pendingNav(), QStringLiteral("settings"));
}

TEST_F(BackupBannerTest, TakesTheColoursOfANewTheme) {
    ScopedTheme dark(QStringLiteral("black"));
    QWidget host;
    auto *banner = new BackupNudgeBanner(holders.hr, &host);
    host.show();
    QLabel *title = nullptr;
    for (QLabel *label : banner->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("백업이 오래되었습니다")) title = label;
    }
    ASSERT_NE(title, nullptr);
    // Kept as a copy, since current() gives the new theme's colours after the switch.
    const QColor darkText = AppColors::current().text;
    ThemeApplier::apply(
        AppTheme::buildTheme(AppTheme::presetById(QStringLiteral("mint")), std::nullopt));
    QCoreApplication::processEvents();
    // If both themes had the same text colour, the next check would pass without any repainting,
    // so the test first makes sure that they differ.
    ASSERT_NE(AppColors::current().text, darkText);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), AppColors::current().text);
}

}  // namespace
