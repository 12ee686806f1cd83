/*
 * Covers finding and opening the user manual, and the dialog that shows facts about the program.
 * The fixture swaps the platform's folder and opener services for scripted ones, so a test chooses
 * the program folder, decides whether opening succeeds and reads back what was opened. Manuals are
 * real files under a temporary root, because the search looks at the disk. Both the manual action
 * and the web link end at the same scripted opener.
 */
#include "services/platform/platform_services.h"
#include "support/scripted_app_folders.h"
#include "support/scripted_system_opener.h"
#include "services/manual/user_manual_service.h"
#include "support/temp_home.h"
#include "ui/shell/about_program_dialog.h"
#include "ui/components/message_bar.h"
#include "ui/components/user_manual_action.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Creates the parent folders first, since QFile does not make them. A failed assertion leaves only
// this helper, and the calling test goes on.
void touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

class UserManualTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The canonical path has symbolic links resolved, so the expected strings match even where
        // the temporary folder is reached through a link. It is empty for a path that does not
        // exist, so the folder must be created first.
        root = QFileInfo(testsupport::freshDir(QStringLiteral("manual"))).canonicalFilePath();
        folders = std::make_shared<ScriptedAppFolders>();
        opener = std::make_shared<ScriptedSystemOpener>();
        // The services are shared by the whole process, so TearDown has to put them back or later
        // tests would meet these scripted ones.
        PlatformServices::setFolders(folders);
        PlatformServices::setOpener(opener);
    }
    void TearDown() override { PlatformServices::reset(); }

    QString root;
    std::shared_ptr<ScriptedAppFolders> folders;
    std::shared_ptr<ScriptedSystemOpener> opener;
};

TEST_F(UserManualTest, CandidatesClimbAtMostSixParentsNearestFirst) {
    const QString bin = root + QStringLiteral("/App/bin");
    QDir().mkpath(bin);
    const QStringList candidates = UserManualService::candidateDirectories(bin);
    // Only a lower bound, because the folders above the temporary root also yield candidates and
    // their number depends on the machine.
    ASSERT_GE(candidates.size(), 3);
    EXPECT_EQ(candidates[0], root + QStringLiteral("/App/bin/HELP"));
    EXPECT_EQ(candidates[1], root + QStringLiteral("/App/HELP"));
    EXPECT_EQ(candidates[2], root + QStringLiteral("/HELP"));

    const QString deep = root + QStringLiteral("/a/b/c/d/e/f/g/h");
    QDir().mkpath(deep);
    const QStringList fromDeep = UserManualService::candidateDirectories(deep);
    // Seven entries are the start folder and six parents: h, g, f, e, d, c and b. The last is
    // therefore /a/b/HELP, and /a is not reached.
    ASSERT_EQ(fromDeep.size(), 7);
    EXPECT_EQ(fromDeep.last(), root + QStringLiteral("/a/b/HELP"));

    // At the root the climb ends without repeating the root's folder.
    const QStringList fromRoot = UserManualService::candidateDirectories(QStringLiteral("/"));
    EXPECT_EQ(fromRoot, QStringList({QStringLiteral("/HELP")}));
}

TEST_F(UserManualTest, FindsTheNearestManualAndPrefersIndex) {
    const QString bin = root + QStringLiteral("/App/bin");
    QDir().mkpath(bin);
    EXPECT_FALSE(UserManualService::findManualFile(bin));

    // The farther folder has an index.html and the nearer one only a named manual. The nearer
    // folder wins, so distance is weighed before file name; index.html takes precedence only
    // within one folder.
    touch(root + QStringLiteral("/HELP/index.html"));
    touch(root + QStringLiteral("/App/HELP/Vantorel_사원급여_사용설명서.html"));
    EXPECT_EQ(UserManualService::findManualFile(bin),
              root + QStringLiteral("/App/HELP/Vantorel_사원급여_사용설명서.html"));

    touch(root + QStringLiteral("/App/HELP/index.html"));
    EXPECT_EQ(UserManualService::findManualFile(bin),
              root + QStringLiteral("/App/HELP/index.html"));
}

// Runs the three outcomes one after another on the same window: no manual, manual opened, no
// program to open it. Each step builds on the files and opener records left by the one before.
TEST_F(UserManualTest, OpeningReportsOnTheMessageBar) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    MessageBar *bar = MessageBar::of(&window);
    const QString bin = root + QStringLiteral("/App/bin");
    QDir().mkpath(bin);
    folders->program = bin;

    openUserManual(&window);
    EXPECT_EQ(bar->text(), QStringLiteral("사용설명서를 열지 못했습니다. ") +
                               UserManualService::notFoundMessage());
    EXPECT_EQ(UserManualService::notFoundMessage(),
              QStringLiteral("사용설명서 파일을 찾을 수 없습니다. 프로그램 폴더 아래 \"HELP\" "
                             "폴더에 index.html 파일이 있어야 합니다."));
    // With no file found the opener is not called at all, which is why the list below holds
    // exactly one entry after the successful try.
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_EQ(bar->tone(), MessageBar::Tone::Danger);
    // A failure stays on screen for 7000 ms and a success for 5000.
    EXPECT_EQ(bar->shownMs(), 7000);

    const QString manual = root + QStringLiteral("/App/HELP/index.html");
    touch(manual);
    openUserManual(&window);
    EXPECT_EQ(bar->text(),
              QStringLiteral("사용설명서를 열었습니다. (") + manual + QStringLiteral(")"));
    EXPECT_EQ(opener->opened, QStringList({manual}));
    EXPECT_EQ(bar->tone(), MessageBar::Tone::Success);
    EXPECT_EQ(bar->shownMs(), 5000);

    // No viewer: nothing was opened, so the message says so and where the manual lies.
    opener->succeed = false;
    openUserManual(&window);
    EXPECT_EQ(bar->text(), QStringLiteral("사용설명서를 열지 못했습니다. 이 PC에 사용설명서를 열 "
                                          "프로그램이 없습니다. 사용설명서는 ") +
                               manual + QStringLiteral("에 있습니다."));
    EXPECT_EQ(bar->tone(), MessageBar::Tone::Danger);
}

TEST_F(UserManualTest, AboutDialogLinksOnlyTheWebAddress) {
    AboutProgramDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("프로그램 정보"));
    const std::pair<AboutField, const char *> rows[] = {
        {AboutField::title, "프로그램 제목"},
        {AboutField::webAddress, "프로그램 제작사 홈페이지"},
        {AboutField::authorName, "프로그램 제작자 성명"},
        {AboutField::authorPhone, "프로그램 제작자 연락처"},
        {AboutField::companyPhone, "프로그램 제작회사 연락처"},
        {AboutField::company, "프로그램 제작회사"},
        {AboutField::companyEmail, "프로그램 제작회사 이메일"},
        {AboutField::country, "프로그램 제작국가"},
        {AboutField::rights, "저작권"}};
    for (const auto &[field, text] : rows) {
        // The text is streamed so that a missing row is named in the failure; the pointer must be
        // checked before it is followed.
        ASSERT_NE(dialog.labelOf(field), nullptr) << text;
        EXPECT_EQ(dialog.labelOf(field)->text(), QString::fromUtf8(text));
        ASSERT_NE(dialog.valueOf(field), nullptr) << text;
    }
    EXPECT_EQ(dialog.valueOf(AboutField::title)->text(), "Vantorel PELMORA");
    EXPECT_EQ(dialog.valueOf(AboutField::company)->text(), "VANTOREL");
    EXPECT_EQ(dialog.valueOf(AboutField::country)->text(), "South KOREA");
    EXPECT_TRUE(dialog.valueOf(AboutField::rights)->textInteractionFlags() &
                Qt::TextSelectableByMouse);
    QLabel *link = dialog.valueOf(AboutField::webAddress);
    EXPECT_FALSE(link->textInteractionFlags() & Qt::TextSelectableByMouse);

    dialog.show();
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opener->opened.size(), 1);
    // Tests for containment because the address handed to the opener may hold more than the text
    // on the label.
    EXPECT_TRUE(opener->opened.first().contains(link->text()));

    opener->succeed = false;
    // Called directly, a refused opening surfaces as an exception, so whoever calls this function
    // has to catch it.
    EXPECT_THROW(openAboutProgramHome(), FileSystemError);
}

}  // namespace
