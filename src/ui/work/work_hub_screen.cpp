/*
 * Supplies the hub with its work tabs: a factory turns a tab number into a new page, and isBuilt
 * tells which numbers the factory can serve. Both rest on the WorkTab values, so a new tab needs a
 * number in the enum, a case in the switch and a place in isBuilt. Tabs that need more than the HR
 * controller get the whole shell context.
 */
#include "ui/work/work_hub_screen.h"

#include "ui/work/attendance_tab.h"
#include "ui/work/clock_tab.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/work/leave_tab.h"
#include "ui/components/page_stack.h"
#include "ui/work_docs/approval_tab.h"
#include "ui/work_docs/certificate_issue_tab.h"
#include "ui/work_docs/contract_preview_screen.h"
#include "ui/work_docs/contract_tab.h"
#include "ui/work_docs/evaluation_tab.h"
#include "ui/work_docs/my_documents_tab.h"

namespace {

// The values are explicit because tab numbers arrive here as plain ints; isBuilt also relies on 0
// to 4 being consecutive.
enum WorkTab {
    clockTab = 0,
    attendance = 1,
    leave = 2,
    leaveApprove = 3,
    contracts = 4,
    evaluations = 5,
    certificates = 6,
    approvals = 7,
    myDocuments = 8
};

}  // namespace

WorkHubScreen::WorkHubScreen(const ShellContext &context, QWidget *parent)
    : HubPage(
          context.hr, QStringLiteral("work"), QStringLiteral("근무"), parent,
          [context](int tab) -> QWidget * {
              // The context is captured by value, so building a tab does not depend on the
              // constructor's reference argument still being alive.
              switch (tab) {
              case clockTab:
                  return new ClockTab(context.hr);
              case attendance:
                  return new AttendanceTab(context);
              case leave:
                  return new LeaveTab(context.hr);
              case leaveApprove:
                  return new LeaveApproveTab(context.hr);
              case contracts:
                  return new ContractTab(context);
              case evaluations:
                  return new EvaluationTab(context.hr);
              case certificates:
                  return new CertificateIssueTab(context.hr);
              case approvals:
                  return new ApprovalTab(context.hr);
              case myDocuments: {
                  auto *documents = new MyDocumentsTab(context.hr);
                  // A contract opens on its paper over the hub.
                  QObject::connect(documents, &MyDocumentsTab::contractRequested, documents,
                                   [context, documents](qint64 contractId) {
                                       // The stack is looked up when the contract is requested; if
                                       // none is found, nothing opens.
                                       if (PageStack *stack = PageStack::of(documents)) {
                                           stack->push(
                                               new ContractPreviewScreen(context, contractId));
                                       }
                                   });
                  return documents;
              }
              default:
                  return nullptr;
              }
          },
          &WorkHubScreen::isBuilt) {
    setObjectName(QStringLiteral("workHubScreen"));
}

// Accepts 0 to 4 as a range and 5 to 8 one by one, so 3 passes while -1 and 9 fail. A number
// accepted here without a case in the factory would yield a null page.
bool WorkHubScreen::isBuilt(int tab) {
    return (tab >= clockTab && tab <= contracts) || tab == evaluations || tab == certificates ||
           tab == approvals || tab == myDocuments;
}
