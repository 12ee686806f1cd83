#include "work_screen_fixture.h"

#include "ui/work/attendance_tab.h"
#include "ui/work/clock_tab.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/work/leave_tab.h"
#include "ui/work/work_hub_screen.h"
#include "ui/work_docs/approval_tab.h"
#include "ui/work_docs/contract_tab.h"
#include "ui/work_docs/evaluation_tab.h"

#include <QTabBar>

namespace {

class WorkHubTest : public WorkScreenTest {};

TEST_F(WorkHubTest, OnlyTheBuiltTabsAreOnTheBarAndEachOpensItsScreen) {
    auto *hub = show(new WorkHubScreen(context()));
    EXPECT_EQ(hub->tabTitles(), QStringList({"출퇴근", "근태", "휴가", "휴가 허락", "근로계약", "평가", "결재"}));
    EXPECT_NE(qobject_cast<ClockTab *>(hub->currentBody()), nullptr);
    hub->tabBar()->setCurrentIndex(1);
    settle();
    EXPECT_NE(qobject_cast<AttendanceTab *>(hub->currentBody()), nullptr);
    EXPECT_EQ(hr.workTab(), 1);
    hub->tabBar()->setCurrentIndex(2);
    settle();
    EXPECT_NE(qobject_cast<LeaveTab *>(hub->currentBody()), nullptr);
    hub->tabBar()->setCurrentIndex(3);
    settle();
    EXPECT_NE(qobject_cast<LeaveApproveTab *>(hub->currentBody()), nullptr);
    hub->tabBar()->setCurrentIndex(4);
    settle();
    EXPECT_NE(qobject_cast<ContractTab *>(hub->currentBody()), nullptr);
    EXPECT_EQ(hr.workTab(), 4);
    hub->tabBar()->setCurrentIndex(5);
    settle();
    EXPECT_NE(qobject_cast<EvaluationTab *>(hub->currentBody()), nullptr);
    EXPECT_EQ(hr.workTab(), 5);
    hub->tabBar()->setCurrentIndex(6);
    settle();
    EXPECT_NE(qobject_cast<ApprovalTab *>(hub->currentBody()), nullptr);
    EXPECT_EQ(hr.workTab(), 7);
}

TEST_F(WorkHubTest, ASwitchedOffGroupHidesItsTabsAndARequestForOneOpensTheFirst) {
    hr.setFeatureGroupEnabled(QStringLiteral("leave"), false);
    auto *hub = show(new WorkHubScreen(context()));
    EXPECT_EQ(hub->tabTitles(), QStringList({"출퇴근", "근태", "근로계약", "평가", "결재"}));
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
    hr.openNav(QStringLiteral("work"), 2);
    settle();
    EXPECT_EQ(hub->currentTab(), 2);
}

}  // namespace
