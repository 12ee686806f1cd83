/*
 * Checks how the appearance settings travel between a JSON file and the config object. The fixture
 * creates a path and a service anew for each test; the tests put raw bytes in place or call save,
 * then compare the config and the exact bytes on disk. Loading replaces an unusable file with the
 * default but leaves a readable one untouched. The last tests call fromJson and toJson without a
 * file, to pin how single fields fall back and which keys are left out again.
 */
#include "services/appearance/appearance_config.h"
#include "services/appearance/appearance_config_service.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

// A failed ASSERT leaves only this helper, not the calling test, and needs a function that returns
// void. The file is flushed and closed when f goes out of scope, so the service can read it right
// after the call.
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The exact bytes of a saved default: two-space indent, no line end after the brace and none of
// the optional keys.
const QByteArray kDefaultFile =
    "{\n  \"themeId\": \"black\",\n  \"hasCompletedThemeSelection\": false\n}";

class AppearanceFileTest : public ::testing::Test {
protected:
    // Must stay declared before the service, because members are initialised in declaration order
    // and the service is built from this path.
    QString path = QDir(testsupport::freshDir(QStringLiteral("appearance")))
                       .filePath(QStringLiteral("app_settings.json"));
    AppearanceConfigService service{path};
};

TEST_F(AppearanceFileTest, MissingOrUnusableFileIsReplacedByTheDefault) {
    struct Case {
        const char *name;
        std::optional<QByteArray> content;  // none: no file
    };
    // Two kinds of bad content: text that does not parse, and valid JSON whose root is not an
    // object (the array and the string). The bytes 0xFF and 0xFE never occur in UTF-8.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"garbage", QByteArray("not json at all {")},
        {"truncated", QByteArray("{\"themeId\": \"white\"")},
        {"array", QByteArray("[1, 2, 3]")},
        {"string", QByteArray("\"white\"")},
        {"bad utf-8", QByteArray("{\"themeId\": \"\xff\xfe\"}")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The round before leaves a default file behind; without removing it, the "missing" case
        // would hold only as long as it comes first.
        QFile::remove(path);
        if (c.content) {
            writeAll(path, *c.content);
        }
        const AppearanceConfig config = service.loadOrCreate();
        EXPECT_EQ(config, AppearanceConfig::fileDefault());
        // The default says that no theme was chosen yet, whereas an existing file without this key
        // reads as true.
        EXPECT_FALSE(config.hasCompletedThemeSelection);
        EXPECT_EQ(testsupport::fileBytes(path), kDefaultFile);
    }
}

TEST_F(AppearanceFileTest, ReadableFileIsReadWithoutRewriting) {
    // Mixes a padded theme id in mixed case, an unknown key and a null preference. The values are
    // normalised in memory only: the last check wants the file as it was, unknown key included.
    const QByteArray content = "{\"themeId\": \" Ocean \", \"extra\": [1], \"sidebarRatio\": 0.25, "
                               "\"showSampleData\": null}";
    writeAll(path, content);
    const AppearanceConfig config = service.loadOrCreate();
    EXPECT_EQ(config.themeId, "ocean");
    EXPECT_TRUE(config.hasCompletedThemeSelection);
    // 0.25 has an exact binary form, so comparing the doubles directly is sound.
    EXPECT_EQ(config.sidebarRatio, 0.25);
    EXPECT_TRUE(config.sampleDataPrefSaved);
    EXPECT_FALSE(config.showSampleData);
    EXPECT_EQ(testsupport::fileBytes(path), content);
}

TEST_F(AppearanceFileTest, SaveWritesKeysInOrderWithTwoSpaceIndent) {
    AppearanceConfig config;
    config.themeId = QStringLiteral("softpink");
    config.hasCompletedThemeSelection = true;
    config.screenFontId = QStringLiteral("nanum-gothic");
    config.textScaleId = QStringLiteral("110");
    config.sidebarRatio = 0.25;
    config.showSampleData = true;
    config.sampleDataPrefSaved = true;
    service.save(config);
    EXPECT_EQ(testsupport::fileBytes(path), QByteArray("{\n"
                                                       "  \"themeId\": \"softpink\",\n"
                                                       "  \"hasCompletedThemeSelection\": true,\n"
                                                       "  \"screenFontId\": \"nanum-gothic\",\n"
                                                       "  \"textScaleId\": \"110\",\n"
                                                       "  \"sidebarRatio\": 0.25,\n"
                                                       "  \"showSampleData\": true\n"
                                                       "}"));
    // Reading the file back must give an equal config, so each field set above has to survive both
    // directions.
    EXPECT_EQ(service.loadOrCreate(), config);
}

TEST_F(AppearanceFileTest, OptionalKeysAreWrittenOnlyWhenSet) {
    AppearanceConfig config;
    config.showSampleData = true;  // not yet a stored preference
    service.save(config);
    EXPECT_EQ(testsupport::fileBytes(path), kDefaultFile);

    config.showSampleData = false;
    // This flag, not the value, decides whether the key is written: true without the flag left no
    // key above, while false with it is stored as false.
    config.sampleDataPrefSaved = true;
    service.save(config);
    EXPECT_EQ(testsupport::fileBytes(path),
              QByteArray("{\n  \"themeId\": \"black\",\n  \"hasCompletedThemeSelection\": false,\n"
                         "  \"showSampleData\": false\n}"));
}

TEST_F(AppearanceFileTest, SaveFailureIsReportedAsFileSystemError) {
    // A regular file where the folder should be: the folder cannot be made.
    const QString blocker =
        QDir(testsupport::freshDir(QStringLiteral("blocked"))).filePath(QStringLiteral("pelmora"));
    writeAll(blocker, "x");
    const AppearanceConfigService blocked(
        QDir(blocker).filePath(QStringLiteral("app_settings.json")));
    EXPECT_THROW(blocked.save(AppearanceConfig::fileDefault()), FileSystemError);
    // There is no file to load here, so the default would have to be written; that failure must
    // reach the caller instead of a default being returned quietly.
    EXPECT_THROW(blocked.loadOrCreate(), FileSystemError);
}

TEST(AppearanceFilePlaceTest, DefaultFileLivesInThePelmoraDataFolder) {
    const QString path = AppearanceConfigService().filePath();
    const QFileInfo info(path);
    EXPECT_EQ(info.fileName(), "app_settings.json");
    EXPECT_EQ(info.dir().dirName(), "pelmora");
    // Neither load nor save has been called on this service, yet its folder is expected to exist
    // already.
    EXPECT_TRUE(info.dir().exists());
    // The default place has to lie under the test home, or running the tests would reach into the
    // real settings of the user.
    EXPECT_TRUE(path.startsWith(testsupport::tempHome()));
}

struct ReadCase {
    const char *name;
    const char *json;
    AppearanceConfig expected;
};

// Builds the expected config from what an empty object reads as, so that each case states only its
// difference. An empty edit therefore means that the value in the JSON was ignored.
AppearanceConfig with(std::function<void(AppearanceConfig &)> edit) {
    AppearanceConfig c;
    c.hasCompletedThemeSelection = true;  // what a file without the key reads as
    edit(c);
    return c;
}

TEST(AppearanceConfigTest, FromJsonFallsBackFieldByField) {
    // Bad values are dropped, not clamped or converted: the ratio counts from 0.1 to 0.5
    // inclusive, so 0.7, 0.05, 1 and the text "0.3" all leave it unset. The text scale is more
    // lenient, taking the number 120 as "120" and the alias "large" as "110". A flag given as text
    // is ignored, so "false" still reads as true.
    const ReadCase cases[] = {
        {"empty object", "{}", with([](auto &) {})},
        {"theme in capitals", R"({"themeId": "  WHITE "})",
         with([](auto &c) { c.themeId = "white"; })},
        {"unknown theme", R"({"themeId": "navy"})", with([](auto &) {})},
        {"numeric theme", R"({"themeId": 7})", with([](auto &) {})},
        {"first run pending", R"({"hasCompletedThemeSelection": false})",
         with([](auto &c) { c.hasCompletedThemeSelection = false; })},
        {"flag as text", R"({"hasCompletedThemeSelection": "false"})", with([](auto &) {})},
        {"ratio too large", R"({"sidebarRatio": 0.7})", with([](auto &) {})},
        {"ratio too small", R"({"sidebarRatio": 0.05})", with([](auto &) {})},
        {"ratio as text", R"({"sidebarRatio": "0.3"})", with([](auto &) {})},
        {"ratio upper bound", R"({"sidebarRatio": 0.5})",
         with([](auto &c) { c.sidebarRatio = 0.5; })},
        {"ratio lower bound", R"({"sidebarRatio": 0.1})",
         with([](auto &c) { c.sidebarRatio = 0.1; })},
        {"ratio whole number", R"({"sidebarRatio": 1})", with([](auto &) {})},
        {"scale alias", R"({"textScaleId": "large"})",
         with([](auto &c) { c.textScaleId = "110"; })},
        {"scale as number", R"({"textScaleId": 120})",
         with([](auto &c) { c.textScaleId = "120"; })},
        {"scale default", R"({"textScaleId": "default"})", with([](auto &) {})},
        {"scale unknown", R"({"textScaleId": "huge"})", with([](auto &) {})},
        {"font default any case", R"({"screenFontId": "DeFault"})", with([](auto &) {})},
        {"font in capitals", R"({"screenFontId": "NANUM-MYEONGJO"})",
         with([](auto &c) { c.screenFontId = "nanum-myeongjo"; })},
        {"font family name", R"({"screenFontId": "Malgun Gothic"})", with([](auto &) {})},
        {"sample pref null", R"({"showSampleData": null})",
         with([](auto &c) { c.sampleDataPrefSaved = true; })},
        {"sample pref false", R"({"showSampleData": false})",
         with([](auto &c) { c.sampleDataPrefSaved = true; })},
        {"sample pref true", R"({"showSampleData": true})", with([](auto &c) {
             // The presence of the key marks the preference as saved, but only a JSON true turns
             // it on; null and the text "true" are saved as off.
             c.sampleDataPrefSaved = true;
             c.showSampleData = true;
         })},
        {"sample pref as text", R"({"showSampleData": "true"})",
         with([](auto &c) { c.sampleDataPrefSaved = true; })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppearanceConfig::fromJson(nlohmann::json::parse(c.json)), c.expected);
    }
}

TEST(AppearanceConfigTest, DefaultKeysAreNotWrittenBack) {
    // "default" in any letter case reads as not set, so both keys vanish on writing. dump()
    // without an indent gives a single line, which pins the key order too.
    const auto config = AppearanceConfig::fromJson(nlohmann::json::parse(
        R"({"themeId": "mint", "screenFontId": "default", "textScaleId": "DEFAULT"})"));
    EXPECT_EQ(QString::fromStdString(config.toJson().dump()),
              QStringLiteral(R"({"themeId":"mint","hasCompletedThemeSelection":true})"));
}

}  // namespace
