#include "dashboard_fixture.h"

#include "services/platform/platform_services.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_system_opener.h"
#include "ui/components/message_bar.h"
#include "ui/documents/hr_statistics_button.h"

#include <QFileInfo>

namespace {

class DashboardStatisticsTest : public DashboardTest {
protected:
    void TearDown() override { PlatformServices::reset(); }

    // Looks the widget up anew on each call, so no pointer is kept across a settle(). A function
    // that returns a value cannot use ASSERT, so a missing widget is recorded as a failure and
    // returned as null; the caller has to stop on it.
    HrStatisticsButton *buttons() {
        auto *found =
            screen->findChild<HrStatisticsButton *>(QStringLiteral("dashboardStatistics"));
        EXPECT_NE(found, nullptr);
        return found;
    }
};

TEST_F(DashboardStatisticsTest, ButtonsFollowTheStatisticsFeatureGroup) {
    ASSERT_NE(buttons(), nullptr);
    EXPECT_TRUE(buttons()->isVisible());
    EXPECT_EQ(buttons()->reportButton()->text(), QStringLiteral("통계"));
    EXPECT_EQ(buttons()->workbookButton()->text(), QStringLiteral("통계 엑셀"));
    hr.setFeatureGroupEnabled(QStringLiteral("stats"), false);
    settle();
    // Switching the group off hides the widget but leaves it findable under its name.
    ASSERT_NE(buttons(), nullptr);
    EXPECT_FALSE(buttons()->isVisible());
    hr.setFeatureGroupEnabled(QStringLiteral("stats"), true);
    settle();
    EXPECT_TRUE(buttons()->isVisible());
}

TEST_F(DashboardStatisticsTest, ReportIsWrittenOpenedAndReported) {
    // The test keeps its own share of the opener, to read the opened paths and to make the next
    // opening fail.
    auto opener = std::make_shared<ScriptedSystemOpener>();
    PlatformServices::setOpener(opener);
    buttons()->reportButton()->click();
    settle();
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opener->opened.front()).isFile());
    EXPECT_TRUE(opener->opened.front().endsWith(QStringLiteral(".html")));
    // Only the start is compared, because the path of the written file follows.
    EXPECT_TRUE(MessageBar::of(screen)->text().startsWith(
        QStringLiteral("인사·급여 통계를 저장했습니다. 저장 위치: ")))
        << MessageBar::of(screen)->text().toStdString();
    EXPECT_EQ(MessageBar::of(screen)->tone(), MessageBar::Tone::Success);
    EXPECT_EQ(MessageBar::of(screen)->shownMs(), 6000);

    // A browser that does not start is reported, not thrown: the report is there, only not open.
    opener->succeed = false;
    buttons()->reportButton()->click();
    settle();
    EXPECT_TRUE(MessageBar::of(screen)->text().startsWith(QStringLiteral(
        "인사·급여 통계를 저장했지만 열 프로그램이 없어 열지 못했습니다. 저장 위치: ")))
        << MessageBar::of(screen)->text().toStdString();
    EXPECT_EQ(MessageBar::of(screen)->tone(), MessageBar::Tone::Warning);
}

TEST_F(DashboardStatisticsTest, WorkbookIsSavedWhereChosenAndACancelSaysNothing) {
    auto dialogs = std::make_shared<ScriptedFileDialogs>();
    PlatformServices::setFileDialogs(dialogs);
    // The chosen name has no extension; the export adds it, so 통계 is saved as 통계.xlsx and the
    // message names that full path.
    const QString target =
        QDir(testsupport::freshDir(QStringLiteral("stats-xlsx"))).filePath(QStringLiteral("통계"));
    dialogs->saveAnswers.push_back(target);
    buttons()->workbookButton()->click();
    settle();
    ASSERT_EQ(dialogs->saveRequests.size(), 1);
    EXPECT_TRUE(
        dialogs->saveRequests.front().suggestedName.startsWith(QStringLiteral("인사급여통계_")));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral(".xlsx")).isFile());
    EXPECT_EQ(MessageBar::of(screen)->text(),
              QStringLiteral("통계 엑셀(그래프 포함)을 저장했습니다. ") + target +
                  QStringLiteral(".xlsx"));

    // A marker text replaces the first save's message, so both a new message and a cleared bar
    // would show up after the cancel.
    MessageBar::of(screen)->showMessage(QStringLiteral("이전"), MessageBar::Tone::Plain,
                                        MessageBar::kShownMs);
    buttons()->workbookButton()->click();  // the empty queue answers "cancelled"
    settle();
    EXPECT_EQ(MessageBar::of(screen)->text(), QStringLiteral("이전"));
}

}  // namespace
