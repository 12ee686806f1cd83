#include "payroll_screen_fixture.h"

#include "ui/components/empty_state.h"
#include "ui/payroll/payroll_hub_screen.h"
#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payslip_tab.h"

#include <QTabBar>

namespace {

class PayrollHubTest : public PayrollScreenTest {};

TEST_F(PayrollHubTest, TheRegisterAndThePayslipTabAreRealTheOthersWaitTheirTurn) {
    hr.openNav(QStringLiteral("payroll"), 1);
    auto *hub = new PayrollHubScreen(context());
    stack.push(hub);
    settle();
    EXPECT_NE(qobject_cast<PayrollListScreen *>(hub->currentBody()), nullptr);

    hub->tabBar()->setCurrentIndex(2);
    settle();
    EXPECT_EQ(hr.payrollTab(), 2);
    EXPECT_NE(qobject_cast<PayslipTab *>(hub->currentBody()), nullptr);

    hub->tabBar()->setCurrentIndex(0);
    settle();
    EXPECT_NE(qobject_cast<EmptyState *>(hub->currentBody()), nullptr);

    // Coming back makes the register anew.
    hub->tabBar()->setCurrentIndex(1);
    settle();
    EXPECT_NE(qobject_cast<PayrollListScreen *>(hub->currentBody()), nullptr);
}

}  // namespace
