/*
 * Checks how a target is turned into the argument for the desktop's opener, and how the
 * process-wide PlatformServices registry hands out its services. The first test calls a static
 * function and starts no program. The second walks the registry through its whole cycle: reset to
 * the defaults, scripted doubles put in, calls made through the registry, and reset again.
 */
#include "services/platform/platform_services.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_system_opener.h"
#include "services/platform/standard_app_folders.h"
#include "services/platform/xdg_system_opener.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

TEST(XdgSystemOpenerTest, HandsOverAddressesAsTheyAreAndPathsAbsolute) {
    // Relative targets are made absolute against the working directory, so the expected paths are
    // built from it.
    const QString cwd = QDir::currentPath();
    const struct {
        QString target;
        // No value means there is nothing to open, as for a target of blanks only.
        std::optional<QString> argument;
    } cases[] = {
        {QStringLiteral("https://example.com/pelmora"),
         QStringLiteral("https://example.com/pelmora")},
        {QStringLiteral("mailto:hr@example.com"), QStringLiteral("mailto:hr@example.com")},
        {QStringLiteral("/home/hr/급여명세서 2026-03.pdf"),
         QStringLiteral("/home/hr/급여명세서 2026-03.pdf")},
        // Whatever begins with a dash would be read as an option: it goes in as a path.
        {QStringLiteral("--help"), cwd + QStringLiteral("/--help")},
        {QStringLiteral("-x.pdf"), cwd + QStringLiteral("/-x.pdf")},
        {QStringLiteral("report.pdf; rm -rf ~"), cwd + QStringLiteral("/report.pdf; rm -rf ~")},
        {QStringLiteral("   "), std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(XdgSystemOpener::argumentFor(c.target), c.argument) << c.target.toStdString();
    }
}

TEST(PlatformServicesTest, DefaultsAreTheDesktopAndDoublesCanTakeTheirPlace) {
    // The registry is static and outlives a single test, so this clears whatever an earlier one
    // may have set.
    PlatformServices::reset();
    EXPECT_FALSE(PlatformServices::hasFileDialogs());
    // File dialogs have no default, unlike the folders and the opener, so asking for them before
    // they are set throws.
    EXPECT_THROW(PlatformServices::fileDialogs(), StateError);
    EXPECT_EQ(PlatformServices::folders().programDir(), QCoreApplication::applicationDirPath());
    // The test main points the documents folder at a private home.
    EXPECT_TRUE(PlatformServices::folders().documentsDir().startsWith(QDir::homePath()));

    // The test keeps its own pointer to each double so that it can read the recorded calls
    // afterwards.
    auto dialogs = std::make_shared<ScriptedFileDialogs>();
    // Answers are used up in order: first a chosen path, then no choice.
    dialogs->saveAnswers = {QStringLiteral("/tmp/a.pdf"), std::nullopt};
    auto opener = std::make_shared<ScriptedSystemOpener>();
    PlatformServices::setFileDialogs(dialogs);
    PlatformServices::setOpener(opener);

    const SaveFileRequest request{QStringLiteral("저장"),
                                  QStringLiteral("급여명세서_202603.pdf"),
                                  QStringLiteral("PDF 문서"),
                                  {QStringLiteral("pdf")}};
    EXPECT_EQ(PlatformServices::fileDialogs().saveFile(request), QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(PlatformServices::fileDialogs().saveFile(request), std::nullopt);
    EXPECT_EQ(PlatformServices::fileDialogs().saveFile(request), std::nullopt);  // queue ran dry
    // Stops the test here if the count is wrong, since first() needs a non-empty list. The request
    // made after the answers ran out is recorded too.
    ASSERT_EQ(dialogs->saveRequests.size(), 3);
    EXPECT_EQ(dialogs->saveRequests.first().suggestedName, QStringLiteral("급여명세서_202603.pdf"));

    EXPECT_TRUE(PlatformServices::opener().open(QStringLiteral("/tmp/a.pdf")));
    EXPECT_EQ(opener->opened, QStringList{QStringLiteral("/tmp/a.pdf")});

    // Leaves no double behind for later tests.
    PlatformServices::reset();
    EXPECT_FALSE(PlatformServices::hasFileDialogs());
    // The cast gives null for an object of another type, which shows that the default opener is
    // back.
    EXPECT_EQ(dynamic_cast<ScriptedSystemOpener *>(&PlatformServices::opener()), nullptr);
}
