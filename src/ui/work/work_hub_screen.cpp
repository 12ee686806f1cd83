#include "ui/work/work_hub_screen.h"

#include "ui/work/attendance_tab.h"
#include "ui/work/clock_tab.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/work/leave_tab.h"

namespace {

enum WorkTab { clockTab = 0, attendance = 1, leave = 2, leaveApprove = 3 };

}  // namespace

WorkHubScreen::WorkHubScreen(HrController &hr, QWidget *parent)
    : HubPlaceholderPage(
          hr, QStringLiteral("work"), QStringLiteral("근무"), parent,
          [&hr](int tab) -> QWidget * {
              switch (tab) {
              case clockTab: return new ClockTab(hr);
              case attendance: return new AttendanceTab(hr);
              case leave: return new LeaveTab(hr);
              case leaveApprove: return new LeaveApproveTab(hr);
              default: return nullptr;
              }
          },
          &WorkHubScreen::isBuilt) {
    setObjectName(QStringLiteral("workHubScreen"));
}

bool WorkHubScreen::isBuilt(int tab) { return tab >= clockTab && tab <= leaveApprove; }
