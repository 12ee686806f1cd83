/*
 * Watches a restore and a backup from inside the whole window, with a BootstrapPage and its shell
 * opened on the settings section. The loading state is over once a restore call returns, so the
 * tests look in while it runs: one through an event filter on the loading page, the other through
 * the callback passed to restoreData. A restore also replaces the shell, which is why settings()
 * looks the screen up on each call instead of keeping a pointer.
 */
#include "settings_fixture.h"

#include "support/screen_picture.h"

#include "ui/scoped_theme.h"

#include "state/backup_reminder.h"
#include "ui/settings/backup_age_line.h"
#include "ui/settings/restore_confirm_dialog.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/storage_panel.h"
#include "ui/shell/bootstrap_page.h"
#include "ui/shell/home_shell.h"
#include "ui/shell/shell_sections.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

// Records what the holder said each time the watched widget is painted.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *watched, std::function<void()> atPaint) : atPaint_(std::move(atPaint)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // The filter runs before the widget handles the event, and returning false passes the
        // event on, so watching does not change what is drawn.
        if (event->type() == QEvent::Paint) atPaint_();
        return false;
    }

private:
    std::function<void()> atPaint_;
};

// The window as the program shows it: the bootstrap page with the home shell on the settings.
class RestoreLoadingTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The theme choice and the actor name are settled before the page is built, so the shell
        // can be expected right after the first settle().
        appearance.completeInitialThemeSelection(appearance.config().themeId);
        hr.setSessionActorName(QStringLiteral("테스터"));
        page = new BootstrapPage(ShellContext{hr, appearance}, &window);
        page->resize(window.size());
        page->show();
        settle();
        HomeShell *shell = page->shell();
        ASSERT_NE(shell, nullptr);
        shell->selectSection(
            *ShellSections::indexOf(shell->visibleSections(), QStringLiteral("settings")));
        settle();
    }
    static void settle() {
        QCoreApplication::processEvents();
        // processEvents() alone can leave deleteLater() requests pending, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SettingsScreen *settings() const {
        return qobject_cast<SettingsScreen *>(page->shell()->currentPage());
    }

    BootstrapPage *page = nullptr;
};

TEST_F(RestoreLoadingTest, TheLoadingPageIsPaintedWhileBusyAndTheDroppedShellHearsNothing) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const QString archive = outputPath(QStringLiteral("before.zip"));
    hr.backupData(archive);
    ASSERT_NE(settings(), nullptr);

    const QPointer<HomeShell> dropped(page->shell());
    const QPointer<SettingsScreen> oldSettings(settings());
    int paintedWhileBusy = 0;
    bool droppedStillListening = false;
    PaintWatch watch(page->findChild<QWidget *>(QStringLiteral("loadingPage")), [&] {
        if (!hr.busy()) return;
        // The probe below removes a connection it finds, so a later paint would no longer see it.
        // The flag therefore keeps the first hit.
        ++paintedWhileBusy;
        // A disconnect that finds nothing to remove answers false.
        if (dropped &&
            (QObject::disconnect(&hr, &HrController::changed, dropped.data(), nullptr) ||
             QObject::disconnect(&hr, &HrController::changed, oldSettings.data(), nullptr))) {
            droppedStillListening = true;
        }
    });

    dialogs->openAnswers.push_back(archive);
    whenModal<RestoreConfirmDialog>([](RestoreConfirmDialog *dialog) {
        dialog->overwriteBox()->click();
        dialog->restoreButton()->click();
    });
    // The click returns after the dialogs have closed, so the file answer and the dialog handler
    // are queued beforehand.
    settings()->storagePanel()->restoreButton()->click();

    EXPECT_GT(paintedWhileBusy, 0);
    EXPECT_FALSE(droppedStillListening);
    EXPECT_EQ(message(), QStringLiteral("복구했습니다. 사원 1명."));
    settle();
    EXPECT_TRUE(dropped.isNull());
    ASSERT_NE(page->shell(), nullptr);

    // The restored data was backed up when the archive was made, whatever its own file says.
    const std::optional<QDateTime> last = BackupReminder::lastBackupAt(ops());
    ASSERT_TRUE(last.has_value());
    // A backup five seconds ago gives 5 and passes; a time more than a minute old fails.
    EXPECT_LE(last->secsTo(QDateTime::currentDateTime()), 60);
}

TEST_F(RestoreLoadingTest, AScreenshotOfTheRestoresLoadingPage) {
    const ScopedTheme look(QStringLiteral("black"));
    const QString archive = outputPath(QStringLiteral("picture.zip"));
    hr.backupData(archive);
    QImage shown;
    hr.restoreData(archive, std::nullopt, [&] {
        // What the window shows while the work runs.
        window.repaint();
        shown = window.grab().toImage();
        testsupport::expectVisibleText(window, QStringLiteral("자료를 여는 중"));
    });
    // The image stays null if the callback never ran, and the size check would then say little.
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), QSize(1280, 720));
    EXPECT_FALSE(testsupport::savePicture(shown, QStringLiteral("restore-loading-1280x720.png"),
                                          QSize(1280, 720))
                     .isEmpty());
    EXPECT_FALSE(hr.busy());
}

TEST_F(RestoreLoadingTest, ABackupShowsItsTimeAtOnce) {
    const auto ageLine = [this] {
        return settings()
            ->storagePanel()
            ->findChild<QLabel *>(QStringLiteral("backupAgeLine"))
            ->text();
    };
    ASSERT_EQ(ageLine(), QStringLiteral("마지막 백업: 없음"));
    dialogs->saveAnswers.push_back(outputPath(QStringLiteral("now.zip")));
    settings()->storagePanel()->backupButton()->click();
    settle();
    EXPECT_NE(ageLine(), QStringLiteral("마지막 백업: 없음"));
    // The time depends on the run, so the label is compared with the text built from the stored
    // time.
    EXPECT_EQ(ageLine(), BackupAgeLine::textFor(BackupReminder::lastBackupAt(ops())));
}

}  // namespace
