/*
 * Ties the busy flag, the wait cursor and the `changed` notice to a scope, notifying after the
 * flag is set and again after it is cleared.
 */
#include "ui/components/busy_guard.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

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

std::function<void(const std::function<void()> &)>
BusyGuard::around(QObject *screen, bool &flag, std::function<void()> changed) {
    return [screen, &flag, changed = std::move(changed)](const std::function<void()> &work) {
        const QPointer<QObject> alive(screen);
        BusyGuard busy(flag, [alive, changed] {
            if (alive && changed) changed();
        });
        work();
        // The flag may have gone with the screen, so it is released before the guard's destructor
        // would write to it; the cursor is still restored.
        if (!alive) busy.release();
    };
}
