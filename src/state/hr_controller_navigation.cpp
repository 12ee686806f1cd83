#include "state/hr_controller.h"

int *HrController::tabField(const QString &section) {
    if (section == QLatin1String("employees")) return &employeesTab_;
    if (section == QLatin1String("work")) return &workTab_;
    if (section == QLatin1String("payroll")) return &payrollTab_;
    if (section == QLatin1String("master")) return &masterTab_;
    return nullptr;
}

void HrController::openNav(const QString &section, int tab) {
    // Any id is kept; the home shell drops one it does not know.
    pendingNav_ = section;
    if (int *field = tabField(section)) *field = tab;
    // A repeated request for the same place must still be seen as new.
    ++navSerial_;
    notify();
}

void HrController::syncTab(const QString &section, int tab) {
    int *field = tabField(section);
    if (field == nullptr || *field == tab) return;
    *field = tab;
    notify();
}
