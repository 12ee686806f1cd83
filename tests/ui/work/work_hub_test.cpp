/*
 * Drives the work hub the way a clerk would, through its tab bar or through requests made to `hr`,
 * and checks which screen comes up. A test puts a new hub on the fixture's stack, acts on it, and
 * calls settle() before reading the result. Bodies are fetched again after a switch, since the one
 * held before may have been replaced. The chosen tab and month have to outlive the hub, so some
 * tests build a second hub or make the request before the first.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "support/record_builders.h"

#include "ui/work/attendance_tab.h"
#include "ui/work/clock_tab.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/work/leave_tab.h"
#include "ui/work/work_hub_screen.h"
#include "ui/work_docs/approval_tab.h"
#include "ui/work_docs/certificate_issue_tab.h"
#include "ui/work_docs/contract_preview_screen.h"
#include "ui/work_docs/contract_tab.h"
#include "ui/work_docs/evaluation_tab.h"
#include "ui/work_docs/my_documents_tab.h"

#include "ui/components/choice_picker.h"

#include <QLabel>
#include <QTabBar>

namespace {

class WorkHubTest : public WorkScreenTest {};

TEST_F(WorkHubTest, OnlyTheBuiltTabsAreOnTheBarAndEachOpensItsScreen) {
    auto *hub = show(new WorkHubScreen(context()));
    EXPECT_EQ(hub->tabTitles(), QStringList({"출퇴근", "근태", "휴가", "휴가 허락", "근로계약",
                                             "평가", "증명서", "결재", "내 문서"}));
    EXPECT_NE(qobject_cast<ClockTab *>(hub->currentBody()), nullptr);
    // With every tab built, a tab's place on the bar is its number.
    const std::pair<int, const char *> tabs[] = {
        {1, "AttendanceTab"}, {2, "LeaveTab"},       {3, "LeaveApproveTab"},
        {4, "ContractTab"},   {5, "EvaluationTab"},  {6, "CertificateIssueTab"},
        {7, "ApprovalTab"},   {8, "MyDocumentsTab"}, {0, "ClockTab"}};
    // The clock tab stands last because the hub starts on it: index 0 is a real change only when
    // coming from another tab, here tab 8.
    for (const auto &[tab, screen] : tabs) {
        SCOPED_TRACE(screen);
        hub->tabBar()->setCurrentIndex(tab);
        settle();
        ASSERT_NE(hub->currentBody(), nullptr);
        // Compares the exact class name, so a derived screen with its own meta-object would not
        // pass as it would with qobject_cast.
        EXPECT_STREQ(hub->currentBody()->metaObject()->className(), screen);
        // A switch made on the bar must also reach `hr`, which is where the tab number is read
        // here.
        EXPECT_EQ(hr.workTab(), tab);
    }
}

// The hub makes the attendance tab anew each time it is shown; the month the clerk chose comes
// back with it, after another tab and after leaving the section.
TEST_F(WorkHubTest, TheAttendanceTabKeepsTheChosenMonthAcrossTabsAndReturns) {
    stack.resize(1366, 768);
    auto *hub = show(new WorkHubScreen(context()));
    hub->tabBar()->setCurrentIndex(1);
    settle();
    auto *attendance = qobject_cast<AttendanceTab *>(hub->currentBody());
    ASSERT_NE(attendance, nullptr);
    EXPECT_EQ(attendance->year(), QDate::currentDate().year());
    EXPECT_EQ(attendance->month(), QDate::currentDate().month());
    // Last year can never equal the default, so the later checks cannot pass by chance, even when
    // the test runs in April.
    const int year = QDate::currentDate().year() - 1;
    attendance->yearPicker()->pick(year);
    attendance->monthPicker()->pick(4);
    settle();

    hub->tabBar()->setCurrentIndex(2);
    settle();
    hub->tabBar()->setCurrentIndex(1);
    settle();
    attendance = qobject_cast<AttendanceTab *>(hub->currentBody());
    ASSERT_NE(attendance, nullptr);
    EXPECT_EQ(attendance->year(), year);
    EXPECT_EQ(attendance->month(), 4);
    EXPECT_EQ(attendance->monthTitle()->text(), QStringLiteral("%1년 4월 근태 미마감").arg(year));

    // Left for another section and opened again: a new hub, the same month.
    stack.pop(hub);
    settle();
    auto *again = show(new WorkHubScreen(context()));
    // No tab is chosen on the new hub, so finding attendance at once shows that the last tab is
    // remembered along with the month.
    auto *reopened = qobject_cast<AttendanceTab *>(again->currentBody());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->year(), year);
    EXPECT_EQ(reopened->month(), 4);
    // The pickers are checked apart from year() and month(), because a tab could load the
    // remembered month while its pickers show another.
    EXPECT_EQ(reopened->yearPicker()->value(), year);
    EXPECT_EQ(reopened->monthPicker()->value(), 4);
}

TEST_F(WorkHubTest, ASwitchedOffGroupHidesItsTabsAndARequestForOneOpensTheFirst) {
    hr.setFeatureGroupEnabled(QStringLiteral("leave"), false);
    auto *hub = show(new WorkHubScreen(context()));
    EXPECT_EQ(hub->tabTitles(),
              QStringList({"출퇴근", "근태", "근로계약", "평가", "증명서", "결재", "내 문서"}));
    // Number 3 is leave approval in the full list. On the shortened bar, position 3 holds 평가, so
    // landing on 0 shows that a request names a tab and not a position.
    hr.openNav(QStringLiteral("work"), 3);
    settle();
    EXPECT_EQ(hub->currentTab(), 0);
}

TEST_F(WorkHubTest, ARepeatedRequestForTheSameTabSwitchesBackToIt) {
    auto *hub = show(new WorkHubScreen(context()));
    hr.openNav(QStringLiteral("work"), 2);
    settle();
    EXPECT_EQ(hub->currentTab(), 2);
    hub->tabBar()->setCurrentIndex(0);
    settle();
    // Equal to the previous request, though the bar has moved to 0 since; a hub reacting only to a
    // changed number would stay there.
    hr.openNav(QStringLiteral("work"), 2);
    settle();
    EXPECT_EQ(hub->currentTab(), 2);
}

TEST_F(WorkHubTest, AContractFromMyDocumentsOpensOnItsPaperOverTheHub) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 contract = store.work().saveContract(testsupport::weekdayContract(
        kim, QStringLiteral("CT-1"), QStringLiteral("2025-01-01"), QStringLiteral("DRAFT")));
    // Requested before any hub exists, so the new hub must open on tab 8 by itself.
    hr.openNav(QStringLiteral("work"), 8);
    auto *hub = show(new WorkHubScreen(context()));
    auto *documents = qobject_cast<MyDocumentsTab *>(hub->currentBody());
    ASSERT_NE(documents, nullptr);
    Q_EMIT documents->contractRequested(contract);
    settle();
    EXPECT_NE(qobject_cast<ContractPreviewScreen *>(stack.top()), nullptr);
}

}  // namespace
