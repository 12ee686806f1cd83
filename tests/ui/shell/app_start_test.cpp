/*
 * Starts the whole application window on a fresh data directory and follows it from the loading
 * page to either the shell or the error page. A test first puts settings or a database file in
 * place if it needs them, then calls makeApp, which constructs the window without showing it.
 * Showing it and running events carries the start on, and the tests wait for that with a time
 * limit. Results are read from the widgets, the store and the settings file on disk.
 */
#include "shell_fixture.h"

#include "support/screen_picture.h"
#include "support/store_kit.h"
#include "theme/app_theme.h"
#include "ui/app_look_guard.h"
#include "ui/settings/appearance_settings_dialog.h"
#include "ui/components/empty_state.h"
#include "ui/shell/bootstrap_page.h"
#include "ui/shell/bottom_nav_bar.h"
#include "ui/shell/home_shell.h"
#include "ui/shell/pelmora_app.h"
#include "ui/components/session_actor_prompt.h"
#include "ui/shell/side_rail.h"
#include "ui/settings/theme_option_card.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

class AppStartTest : public ::testing::Test {
protected:
    // The settings path has to match the one in settingsFile(), or the checks would read another
    // file. The returned app lives in the test body, so it is destroyed before the fixture members
    // it was built from.
    std::unique_ptr<PelmoraApp> makeApp() {
        auto app = std::make_unique<PelmoraApp>(
            std::make_unique<HrStore>(protectedStore, documents),
            AppearanceConfigService(QDir(dataDir).filePath(QStringLiteral("app_settings.json"))));
        app->resize(1280, 720);
        return app;
    }
    // Parses the file anew on each call, so it shows what was written to disk and not what the app
    // holds in memory.
    nlohmann::json settingsFile() {
        return testsupport::jsonFile(QDir(dataDir).filePath(QStringLiteral("app_settings.json")));
    }
    // The window as drawn, the window's size, with `shown` among its words.
    static void shoot(QWidget &widget, const QString &name, QSize size, const QString &shown) {
        // Pending layout and paint events have to run first, or the picture could show the state
        // before the last resize.
        QCoreApplication::processEvents();
        EXPECT_FALSE(testsupport::savePicture(widget, name, size).isEmpty());
        testsupport::expectVisibleText(widget, shown);
    }

    AppLookGuard look;
    MemoryProtectedStore protectedStore;
    QString documents = testsupport::freshDir(QStringLiteral("start"));
    // Initialised from documents, so it has to stay declared after it.
    QString dataDir = QDir(documents).filePath(QStringLiteral("pelmora"));
};

TEST_F(AppStartTest,
       AFirstStartShowsLoadingThenTheShellWithTheThemeDialogUnderTheActorPromptInAScreenshot) {
    std::unique_ptr<PelmoraApp> app = makeApp();
    EXPECT_EQ(app->bootstrapPage()->shown(), BootstrapPage::Shown::loading);
    // The store already counts as busy before the window is shown, which is why the loading page
    // is up from the start.
    EXPECT_TRUE(app->hr().busy());

    bool actorOnTop = false;
    bool themeClosed = false;
    // Registered before show(), because the dialogs appear while the wait below is running events
    // and the test body cannot act on them itself.
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *actor) {
        // The theme dialog opened first and stays open under the prompt.
        AppearanceSettingsDialog *theme = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<AppearanceSettingsDialog *>(top);
                dialog && dialog->isVisible())
                theme = dialog;
        }
        actorOnTop = theme != nullptr && theme->initialThemeSelection() && actor->required() &&
                     QApplication::activeModalWidget() == actor;
        actor->nameField()->setText(QStringLiteral("김철수"));
        // Nested because the theme dialog lies under the modal actor prompt and can take a click
        // only once that prompt is accepted.
        whenModalOf<AppearanceSettingsDialog>([&](AppearanceSettingsDialog *dialog) {
            auto *mint = dialog->findChild<ThemeOptionCard *>(QStringLiteral("themeCard_mint"));
            // A failed assertion here leaves only the lambda. themeClosed then stays false and the
            // wait below fails as well.
            ASSERT_NE(mint, nullptr);
            // One click on a card both chooses the theme and closes the dialog.
            QTest::mouseClick(mint, Qt::LeftButton);
            themeClosed = !dialog->isVisible();
        });
        actor->okButton()->click();
    });
    app->show();
    // Waiting for themeClosed alone could return while a modal dialog is still up. The 20 seconds
    // are a limit, not a delay.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return themeClosed && !QApplication::activeModalWidget(); }, 20000));

    EXPECT_TRUE(app->started());
    EXPECT_TRUE(actorOnTop);
    EXPECT_EQ(app->bootstrapPage()->shown(), BootstrapPage::Shown::shell);
    HomeShell *shell = app->bootstrapPage()->shell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->currentSectionId(), "dashboard");
    EXPECT_EQ(app->hr().sessionActorName(), QStringLiteral("김철수"));
    const nlohmann::json file = settingsFile();
    EXPECT_EQ(file["themeId"], "mint");
    EXPECT_EQ(file["hasCompletedThemeSelection"], true);
    EXPECT_EQ(file["showSampleData"], false);

    QCoreApplication::processEvents();
    EXPECT_EQ(shell->rail()->actorLabel()->text(), QStringLiteral("작업자: 김철수"));
    shoot(*app, QStringLiteral("shell-wide.png"), QSize(1280, 720),
          QStringLiteral("작업자: 김철수"));

    // 1000 and 700 step through the narrower layouts: the first still has the rail, at another
    // width, and the second uses the bottom bar.
    app->resize(1000, 720);
    QTest::qWait(250);  // the rail's width animation
    shoot(*app, QStringLiteral("shell-medium.png"), QSize(1000, 720),
          QStringLiteral("우리 회사 실무 시작하기"));

    app->resize(700, 720);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell->isCompact());
    EXPECT_TRUE(shell->bottomBar()->isVisible());
    shoot(*app, QStringLiteral("shell-compact.png"), QSize(700, 720),
          QStringLiteral("우리 회사 실무 시작하기"));
}

TEST_F(AppStartTest, TheSavedLookIsOnBeforeTheLoadingPageIsPaintedInAScreenshot) {
    {
        // The block ends this controller before the app is built, so the theme can reach the app
        // only through the settings file.
        AppearanceController saved(
            AppearanceConfigService(QDir(dataDir).filePath(QStringLiteral("app_settings.json"))));
        saved.load();
        saved.updateThemeId(QStringLiteral("white"));
    }
    // A different theme is made current first. Without it, finding white below would not prove
    // that makeApp applied the saved one.
    AppColors::makeCurrent(AppTheme::presetById(QStringLiteral("black")));
    std::unique_ptr<PelmoraApp> app = makeApp();
    // Nothing has run yet: no event, no paint, no start.
    EXPECT_FALSE(app->started());
    EXPECT_EQ(app->bootstrapPage()->shown(), BootstrapPage::Shown::loading);
    EXPECT_EQ(AppColors::current().id, "white");
    // grab() renders the widget without showing it, so this is the look of the very first frame.
    const QImage first = app->grab().toImage();
    // Lightness runs from 0 to 255. A point near the top, halfway across, must be bright, which a
    // page painted in the black theme would fail.
    EXPECT_GT(first.pixelColor(first.width() / 2, 8).lightness(), 200);
    EXPECT_FALSE(testsupport::savePicture(first, QStringLiteral("start-loading-white-1280x720.png"),
                                          QSize(1280, 720))
                     .isEmpty());
    testsupport::expectVisibleText(*app, QStringLiteral("자료를 여는 중"));
}

TEST_F(AppStartTest, AnUnreadableDatabaseShowsOnlyTheErrorPageInAScreenshot) {
    // QFile does not create missing directories, so the folder has to exist before the file is
    // opened for writing.
    QDir().mkpath(dataDir);
    QFile garbage(QDir(dataDir).filePath(QStringLiteral("hr_ops.db")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The database path holds a file that is not an SQLite database, so opening the store has to
    // fail instead of creating a new one.
    garbage.write(QByteArray(8192, '\x5a'));
    garbage.close();

    std::unique_ptr<PelmoraApp> app = makeApp();
    app->show();
    // started() turns true after a failed start too, so the outcome has to be read from error().
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->started(); }, 20000));
    QCoreApplication::processEvents();

    ASSERT_TRUE(app->hr().error());
    EXPECT_FALSE(app->hr().error()->isEmpty());
    EXPECT_EQ(app->bootstrapPage()->shown(), BootstrapPage::Shown::error);
    EXPECT_EQ(app->bootstrapPage()->shell(), nullptr);
    auto *page = qobject_cast<EmptyState *>(app->bootstrapPage()->errorPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->title(), QStringLiteral("DB를 열 수 없습니다."));
    EXPECT_EQ(page->message(), app->hr().error());
    // No first-run dialog over the error page; the appearance file is there all the same.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The file was written with its defaults, and the flag stays false because no theme was
    // chosen.
    EXPECT_EQ(settingsFile()["hasCompletedThemeSelection"], false);
    shoot(*app, QStringLiteral("shell-db-error.png"), QSize(1280, 720),
          QStringLiteral("DB를 열 수 없습니다."));
}

}  // namespace
