/*
 * Checks how the master hub picks, keeps and rebuilds its tabs. A tab's number counts all nine
 * titles, chart included, and openNav(), currentTab() and masterTab() use it. The tab bar counts
 * only the tabs on show, so with the chart left out its index is one lower.
 */
#include "master_screen_fixture.h"

#include "ui/master/company_tab.h"
#include "ui/master/department_tab.h"
#include "ui/master/master_screen.h"
#include "ui/master/org_chart_tab.h"
#include "ui/master/position_tab.h"

#include <QPointer>
#include <QTabBar>

namespace {

// The position in this list is the tab's number, so the order has to match the numbers passed to
// openNav().
const QStringList kAllTabs{"조직도", "부서",     "직위",      "고용형태", "회사정보",
                           "공휴일", "근무시간", "수당·휴가", "보험·세율"};

}  // namespace

class MasterHubTest : public MasterScreenTest {
protected:
    MasterScreen *openHub() {
        auto *hub = new MasterScreen(context());
        stack.push(hub);
        settle();
        return hub;
    }
};

TEST_F(MasterHubTest, OpensTheRequestedTabAndLeavesOutTheChartWhenOrgIsOff) {
    // The request is made before the hub exists, so the hub has to pick it up when it is built.
    hr.openNav("master", 0);
    MasterScreen *hub = openHub();
    EXPECT_EQ(hub->tabTitles(), kAllTabs);
    EXPECT_NE(qobject_cast<OrgChartTab *>(hub->currentBody()), nullptr);

    hr.setFeatureGroupEnabled("org", false);
    // Tab 0 is the chart, which is now left out, so the request lands on the next one, number 1.
    hr.openNav("master", 0);
    settle();
    EXPECT_EQ(hub->tabTitles(), kAllTabs.mid(1));
    EXPECT_EQ(hub->currentTab(), 1);
    EXPECT_NE(qobject_cast<DepartmentTab *>(hub->currentBody()), nullptr);

    hr.openNav("master", 4);
    settle();
    // Number 4 sits at bar index 3 while the chart is missing.
    EXPECT_EQ(hub->tabBar()->currentIndex(), 3);
    EXPECT_NE(qobject_cast<CompanyTab *>(hub->currentBody()), nullptr);

    // A request from the sub-navigation moves on; a change elsewhere keeps the tab.
    hr.openNav("master", 2);
    settle();
    EXPECT_NE(qobject_cast<PositionTab *>(hub->currentBody()), nullptr);
    // A QPointer turns null when its widget is deleted, which tells a kept body from one built
    // anew.
    const QPointer<QWidget> before = hub->currentBody();
    hr.savePaySchedule(PaySchedule{25, false});
    settle();
    EXPECT_EQ(hub->currentTab(), 2);
    EXPECT_EQ(hub->currentBody(), before.data());
    // A request for the tab already shown makes it anew on that tab.
    hr.openNav("master", 2);
    settle();
    EXPECT_TRUE(before.isNull());
    EXPECT_NE(qobject_cast<PositionTab *>(hub->currentBody()), nullptr);

    // Picking a tab is remembered in the holder.
    hub->tabBar()->setCurrentIndex(4);
    settle();
    // Bar index 4 is stored as number 5, shifted back past the missing chart.
    EXPECT_EQ(hr.masterTab(), 5);
}

TEST_F(MasterHubTest, ScreenshotsOfEveryTab) {
    hr.applySampleDataVisibility(true);
    MasterScreen *hub = openHub();
    // The names follow the tab numbers, because the loop uses one index for both.
    const char *names[] = {"org_chart",        "departments", "positions",
                           "employment_types", "company",     "holidays",
                           "work_rules",       "pay_codes",   "rates"};
    for (int tab = 0; tab < 9; ++tab) {
        hr.openNav("master", tab);
        settle();
        // Stops before a picture of the wrong tab is saved under this name.
        ASSERT_EQ(hub->currentTab(), tab);
        EXPECT_EQ(hub->height(), 720) << "tab " << tab << " does not fit the window";
        screenshot(QStringLiteral("master_tab_%1_%2.png").arg(tab).arg(names[tab]));
    }
}
