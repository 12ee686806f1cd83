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
    for (const auto &[tab, screen] : tabs) {
        SCOPED_TRACE(screen);
        hub->tabBar()->setCurrentIndex(tab);
        settle();
        ASSERT_NE(hub->currentBody(), nullptr);
        EXPECT_STREQ(hub->currentBody()->metaObject()->className(), screen);
        EXPECT_EQ(hr.workTab(), tab);
    }
}

TEST_F(WorkHubTest, ASwitchedOffGroupHidesItsTabsAndARequestForOneOpensTheFirst) {
    hr.setFeatureGroupEnabled(QStringLiteral("leave"), false);
    auto *hub = show(new WorkHubScreen(context()));
    EXPECT_EQ(hub->tabTitles(),
              QStringList({"출퇴근", "근태", "근로계약", "평가", "증명서", "결재", "내 문서"}));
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

TEST_F(WorkHubTest, AContractFromMyDocumentsOpensOnItsPaperOverTheHub) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 contract = store.work().saveContract(testsupport::weekdayContract(
        kim, QStringLiteral("CT-1"), QStringLiteral("2025-01-01"), QStringLiteral("DRAFT")));
    hr.openNav(QStringLiteral("work"), 8);
    auto *hub = show(new WorkHubScreen(context()));
    auto *documents = qobject_cast<MyDocumentsTab *>(hub->currentBody());
    ASSERT_NE(documents, nullptr);
    Q_EMIT documents->contractRequested(contract);
    settle();
    EXPECT_NE(qobject_cast<ContractPreviewScreen *>(stack.top()), nullptr);
}

}  // namespace
