/*
 * Walks the payroll section tab by tab and checks that each index shows the screen class meant for
 * it and not the empty placeholder. The tab chosen on the bar must also be the one that hr
 * reports.
 */
#include "payroll_screen_fixture.h"

#include "ui/components/empty_state.h"
#include "ui/payroll/payroll_hub_screen.h"
#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payslip_tab.h"

#include <QTabBar>

namespace {

class PayrollHubTest : public PayrollScreenTest {};

TEST_F(PayrollHubTest, EveryTabOpensItsOwnScreenAndTheRegisterIsMadeAnew) {
    hr.openNav(QStringLiteral("payroll"), 1);
    auto *hub = new PayrollHubScreen(context());
    stack.push(hub);
    settle();
    EXPECT_NE(qobject_cast<PayrollListScreen *>(hub->currentBody()), nullptr);

    struct Case {
        int tab;
        const char *screen;
    };
    // The register comes last: the section opens on tab 1, so choosing 1 switches tabs only after
    // the others have been shown.
    const Case cases[] = {{0, "InsuranceTab"}, {2, "PayslipTab"},       {3, "LaborCostTab"},
                          {4, "YearEndTab"},   {5, "SeveranceTab"},     {6, "LeaveAllowanceTab"},
                          {7, "TaxRosterTab"}, {1, "PayrollListScreen"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        hub->tabBar()->setCurrentIndex(c.tab);
        settle();
        EXPECT_EQ(hr.payrollTab(), c.tab);
        ASSERT_NE(hub->currentBody(), nullptr);
        EXPECT_STREQ(hub->currentBody()->metaObject()->className(), c.screen);
        EXPECT_EQ(qobject_cast<EmptyState *>(hub->currentBody()), nullptr);
    }
}

}  // namespace
