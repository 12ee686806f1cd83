/*
 * Supplies the pages of the master data section. The constructor hands HubPage a function that
 * turns a tab index into a new page, and the pages all work on the one controller taken from the
 * shell context. The case numbers are the only link between a tab and its page, so they must stay
 * in step with the order of the tabs.
 */
#include "ui/master/master_screen.h"

#include "ui/master/company_tab.h"
#include "ui/master/department_tab.h"
#include "ui/master/employment_type_tab.h"
#include "ui/master/holiday_tab.h"
#include "ui/master/org_chart_tab.h"
#include "ui/master/pay_code_tab.h"
#include "ui/master/position_tab.h"
#include "ui/master/work_rule_tab.h"
#include "ui/components/payroll_rates_slot.h"

#include <QScrollArea>

namespace {

// The rates tab: the panel the settings screen shows, alone in a scrolling page; the placeholder
// while the payroll screens provide none.
QWidget *ratesTab(HrController &hr) {
    QWidget *panel = createPayrollRatesPanel(hr, nullptr);
    // Null goes back to the caller just as for an unknown index.
    if (!panel) return nullptr;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ratesTab"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of the panel, which was made without a parent.
    scroll->setWidget(panel);
    return scroll;
}

}  // namespace

// The function captures the controller itself, not the context, so the controller must outlive the
// screen while the context need not.
MasterScreen::MasterScreen(const ShellContext &context, QWidget *parent)
    : HubPage(context.hr, QStringLiteral("master"), QStringLiteral("기준"), parent,
              [&hr = context.hr](int tab) -> QWidget * {
                  switch (tab) {
                  case 0:
                      return new OrgChartTab(hr);
                  case 1:
                      return new DepartmentTab(hr);
                  case 2:
                      return new PositionTab(hr);
                  case 3:
                      return new EmploymentTypeTab(hr);
                  case 4:
                      return new CompanyTab(hr);
                  case 5:
                      return new HolidayTab(hr);
                  case 6:
                      return new WorkRuleTab(hr);
                  case 7:
                      return new PayCodeTab(hr);
                  case 8:
                      return ratesTab(hr);
                  default:
                      return nullptr;
                  }
              }) {
    setObjectName(QStringLiteral("masterScreen"));
}
