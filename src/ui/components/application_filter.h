#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

// Puts an event filter made by `make` on the running application, once: `slot` keeps the filter,
// which lives as long as the application, and later calls find it there and do nothing.
inline void installOnApplication(QObject *&slot, const std::function<QObject *(QObject *)> &make) {
    QCoreApplication *application = QCoreApplication::instance();
    if (slot != nullptr || application == nullptr) {
        return;
    }
    slot = make(application);
    application->installEventFilter(slot);
}
