#include "ui/components/busy_guard.h"

#include <QApplication>
#include <QCursor>

BusyGuard::BusyGuard(bool &flag, std::function<void()> changed)
    : flag_(&flag), changed_(std::move(changed)) {
    flag = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (changed_) changed_();
}

BusyGuard::~BusyGuard() {
    QApplication::restoreOverrideCursor();
    if (!flag_) return;
    *flag_ = false;
    if (changed_) changed_();
}
