/*
 * Checks that the payroll hub opens on the settlement tab that navigation asked for. Each
 * parameter pairs a tab index with the object name of the body expected there.
 */
#include "settlement_screen_fixture.h"

#include "ui/payroll/payroll_hub_screen.h"
#include "ui/settlement/leave_allowance_tab.h"
#include "ui/settlement/severance_tab.h"
#include "ui/settlement/year_end_tab.h"

namespace {

class PayrollHubSettlementTabsTest
    : public SettlementScreenTest,
      public ::testing::WithParamInterface<std::pair<int, const char *>> {};

TEST_P(PayrollHubSettlementTabsTest, TheSettlementTabsShowTheirScreens) {
    // The navigation target is set before the hub is built, so the hub has to pick it up while
    // opening.
    hr.openNav(QStringLiteral("payroll"), GetParam().first);
    auto *hub = new PayrollHubScreen(context());
    stack.push(hub);
    settle();
    ASSERT_NE(hub->currentBody(), nullptr);
    EXPECT_EQ(hub->currentBody()->objectName(), QString::fromLatin1(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Tabs, PayrollHubSettlementTabsTest,
                         ::testing::Values(std::pair{4, "yearEndTab"}, std::pair{5, "severanceTab"},
                                           std::pair{6, "leaveAllowanceTab"}),
                         [](const auto &info) { return std::string(info.param.second); });

}  // namespace
