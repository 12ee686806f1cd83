/*
 * Drives a settings holder over a real JSON file in a fresh folder and compares three things after
 * an update: the record in memory, the keys in the file and the number of change notifications.
 * The fixture builds the holder unloaded, so most tests begin with `loadFresh`, which loads it and
 * drops the notifications of loading. Several tests then delete the file, so that its return or
 * absence tells whether an update wrote it.
 */
#include "state/appearance_controller.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <nlohmann/json.hpp>

namespace {

class AppearanceControllerTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the holder needs the finished path, and
    // the spy needs the holder to exist. Keep this order.
    QString path = QDir(testsupport::freshDir(QStringLiteral("holder")))
                       .filePath(QStringLiteral("app_settings.json"));
    AppearanceController holder{AppearanceConfigService(path)};
    QSignalSpy spy{&holder, &AppearanceController::changed};

    // Takes the path anew at each call, so a check sees what the latest update left on disk.
    nlohmann::json file() const { return testsupport::jsonFile(path); }
    bool fileExists() const { return QFile::exists(path); }

    // One load notifies twice, so without the clear every count in the tests would start at 2.
    void loadFresh() {
        holder.load();
        spy.clear();
    }
};

TEST_F(AppearanceControllerTest, StartsWithTheBuiltInRecordUntilLoaded) {
    EXPECT_TRUE(holder.loading());
    EXPECT_EQ(holder.config(), AppearanceConfig::holderInitial());
    // The built-in record counts the theme choice as done; only loading a new file turns the flag
    // to false, as checked below.
    EXPECT_TRUE(holder.config().hasCompletedThemeSelection);
    EXPECT_EQ(holder.themeColors().id, "black");
    EXPECT_FALSE(fileExists());

    holder.load();
    EXPECT_FALSE(holder.loading());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(holder.config().hasCompletedThemeSelection);  // a new file: first run
    EXPECT_TRUE(fileExists());
}

TEST_F(AppearanceControllerTest, FailedLoadLeavesLoadingSet) {
    // An ordinary file stands where the settings folder would have to be, so nothing can be
    // created beneath it and loading must throw. The fixture's own holder has a usable path, hence
    // the local one.
    QFile blocker(
        QDir(testsupport::freshDir(QStringLiteral("blocked"))).filePath(QStringLiteral("pelmora")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppearanceController blocked(
        AppearanceConfigService(blocker.fileName() + QStringLiteral("/app_settings.json")));
    EXPECT_THROW(blocked.load(), FileSystemError);
    EXPECT_TRUE(blocked.loading());
}

TEST_F(AppearanceControllerTest, ThemeChangesWriteOnlyWhenTheIdChanges) {
    loadFresh();
    QFile::remove(path);
    // Trimmed and lower-cased, " BLACK " is "black", the id already held. The deleted file would
    // reappear if this call wrote.
    holder.updateThemeId(QStringLiteral(" BLACK "));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(fileExists());

    holder.updateThemeId(QStringLiteral("Ocean"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(holder.config().themeId, "ocean");
    EXPECT_EQ(file()["themeId"], "ocean");
    EXPECT_EQ(holder.themeColors().id, "ocean");

    // An unknown id falls back to "black". The holder is on "ocean" at this point, so the fallback
    // is a real change and the count goes from 1 to 2.
    holder.updateThemeId(QStringLiteral("no-such-theme"));
    EXPECT_EQ(holder.config().themeId, "black");
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(AppearanceControllerTest, CompletingTheFirstRunAlwaysWrites) {
    loadFresh();
    QFile::remove(path);
    holder.completeInitialThemeSelection(QStringLiteral("black"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(holder.config().hasCompletedThemeSelection);
    EXPECT_EQ(file()["hasCompletedThemeSelection"], true);

    // The same id with the flag already set still notifies; unlike `updateThemeId`, this call does
    // not stop at an equal value.
    holder.completeInitialThemeSelection(QStringLiteral("black"));
    EXPECT_EQ(spy.count(), 2);
    holder.completeInitialThemeSelection(QStringLiteral("bogus"));
    EXPECT_EQ(holder.config().themeId, "black");
}

TEST_F(AppearanceControllerTest, DefaultFontAndScaleRemoveTheirKeys) {
    loadFresh();
    holder.updateTextScaleId(QStringLiteral("120"));
    // The id is a percentage: "120" gives a factor of 1.2.
    EXPECT_DOUBLE_EQ(holder.textScale(), 1.2);
    EXPECT_EQ(file()["textScaleId"], "120");
    holder.updateScreenFontId(QStringLiteral("Nanum-Gothic"));
    EXPECT_EQ(holder.screenFontId(), "nanum-gothic");
    EXPECT_EQ(spy.count(), 2);

    // The default can be asked for by its id or by nullopt. Both calls drop the key from the file
    // instead of storing "default", and both notify, taking the count from 2 to 4.
    holder.updateTextScaleId(QStringLiteral("default"));
    holder.updateScreenFontId(std::nullopt);
    EXPECT_EQ(spy.count(), 4);
    EXPECT_DOUBLE_EQ(holder.textScale(), 1.0);
    EXPECT_EQ(holder.textScaleId(), "default");
    EXPECT_EQ(holder.screenFontId(), "default");
    EXPECT_FALSE(file().contains("textScaleId"));
    EXPECT_FALSE(file().contains("screenFontId"));

    // Already the default in another spelling: nothing to do.
    holder.updateTextScaleId(QStringLiteral("100"));
    holder.updateScreenFontId(QStringLiteral("DEFAULT"));
    EXPECT_EQ(spy.count(), 4);
}

TEST_F(AppearanceControllerTest, SampleDataPreferenceIsStoredOnce) {
    loadFresh();
    EXPECT_FALSE(file().contains("showSampleData"));
    holder.rememberSampleDataPref(false);
    EXPECT_EQ(spy.count(), 1);
    // The saved flag tells a stored false apart from a preference never given, which has no key in
    // the file.
    EXPECT_TRUE(holder.config().sampleDataPrefSaved);
    EXPECT_EQ(file()["showSampleData"], false);
    holder.rememberSampleDataPref(false);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(AppearanceControllerTest, SidebarDragChangesMemoryUntilSaved) {
    loadFresh();
    QFile::remove(path);
    // The ratio is held between 0.1 and 0.5. 0.05 becomes 0.1, so the second identical call finds
    // no change and stays silent, while 0.9 becomes 0.5 and gives the second notice.
    holder.setSidebarRatioInMemory(0.05);
    EXPECT_EQ(holder.config().sidebarRatio, 0.1);
    EXPECT_EQ(spy.count(), 1);
    holder.setSidebarRatioInMemory(0.05);
    EXPECT_EQ(spy.count(), 1);
    holder.setSidebarRatioInMemory(0.9);
    EXPECT_EQ(holder.config().sidebarRatio, 0.5);
    EXPECT_FALSE(fileExists());

    holder.saveSidebarRatio(0.3);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(file()["sidebarRatio"], 0.3);
    QFile::remove(path);
    holder.saveSidebarRatio(0.3);  // unchanged: written again, no second notice
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(file()["sidebarRatio"], 0.3);

    // Nullopt forgets the ratio and removes its key.
    holder.saveSidebarRatio(std::nullopt);
    EXPECT_EQ(holder.config().sidebarRatio, std::nullopt);
    EXPECT_FALSE(file().contains("sidebarRatio"));
}

TEST_F(AppearanceControllerTest, FailedWriteKeepsTheNewRecordButDoesNotNotify) {
    loadFresh();
    // A folder in the file's place makes the write fail.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_THROW(holder.updateThemeId(QStringLiteral("white")), FileSystemError);
    // The record is replaced before the write is tried, and the notice comes only after a
    // successful write. A failure therefore leaves memory on "white" with nobody told.
    EXPECT_EQ(holder.config().themeId, "white");
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(AppearanceControllerTest, LoadAgainPicksUpARestoredFile) {
    loadFresh();
    holder.updateThemeId(QStringLiteral("mint"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"themeId": "lilac", "hasCompletedThemeSelection": true, "textScaleId": "small"})");
    f.close();
    holder.load();
    EXPECT_EQ(holder.config().themeId, "lilac");
    // "small" is accepted as another spelling and is read as the scale id "90".
    EXPECT_EQ(holder.textScaleId(), "90");
    EXPECT_FALSE(holder.loading());
}

}  // namespace
