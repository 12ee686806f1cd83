/*
 * Ties the tab numbers of the payroll section to their screens by giving HubPage a factory, which
 * holds its own copy of the shell context and builds the widget for the number it is called with.
 */
#include "ui/payroll/payroll_hub_screen.h"

#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payslip_tab.h"
#include "ui/payroll_costs/insurance_tab.h"
#include "ui/payroll_costs/labor_cost_tab.h"
#include "ui/payroll_costs/tax_roster_tab.h"
#include "ui/settlement/leave_allowance_tab.h"
#include "ui/settlement/severance_tab.h"
#include "ui/settlement/year_end_tab.h"

PayrollHubScreen::PayrollHubScreen(const ShellContext &context, QWidget *parent)
    : HubPage(context.hr, QStringLiteral("payroll"), QStringLiteral("급여"), parent,
              [context](int tab) -> QWidget * {
                  // Number and screen belong together: 1 is the month list, so moving a tab means
                  // changing its number here.
                  if (tab == 0) return new InsuranceTab(context);
                  if (tab == 1) return new PayrollListScreen(context);
                  if (tab == 2) return new PayslipTab(context);
                  if (tab == 3) return new LaborCostTab(context);
                  if (tab == 4) return new YearEndTab(context);
                  if (tab == 5) return new SeveranceTab(context);
                  if (tab == 6) return new LeaveAllowanceTab(context);
                  if (tab == 7) return new TaxRosterTab(context);
                  // Reached for a number outside 0 to 7.
                  return nullptr;
              }) {
    setObjectName(QStringLiteral("payrollHubScreen"));
}
