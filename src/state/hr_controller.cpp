/*
 * Opens, reads and closes the record store, and provides the notification and audit helpers for
 * the controller's other methods. Change signals pass through `notify`, which holds them back
 * while a `coalesced` operation runs.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "utils/app_error.h"

HrController::HrController(std::unique_ptr<HrStore> store, QObject *parent)
    : QObject(parent), store_(std::move(store)) {}

// Defined here because the header only forward-declares `HrStore`, and destroying the `unique_ptr`
// needs the complete type.
HrController::~HrController() = default;

void HrController::bootstrap() {
    busy_ = true;
    error_.reset();
    notify();
    try {
        store_->open();
        // Notifies while `busy_` is still true, so listeners learn that loading has ended only
        // from the last `notify` below.
        reload();
    } catch (const std::exception &e) {
        // The window shows the database error page with this text for the rest of the run.
        error_ = errorText(e);
    }
    busy_ = false;
    notify();
}

void HrController::dispose() {
    store_->close();
    disconnect();
}

void HrController::reload() {
    // First, so a failing read below leaves no answer from before the change.
    payrollFiguresStale_.clear();
    OpsDatabase &ops = store_->ops();
    readEmployees();
    departments_ = ops.departments();
    positions_ = ops.positions();
    payrollPeriods_ = ops.payrollPeriods();
    dashboard_ = ops.dashboard();
    vaultStatus_ = store_->status();
    notify();
}

void HrController::setEmployeeFilter(const std::optional<QString> &query,
                                     const std::optional<QString> &status) {
    // An absent value keeps the current filter, while an empty string replaces it.
    if (query) query_ = *query;
    if (status) status_ = *status;
    readEmployees();
    notify();
}

void HrController::readEmployees() { employees_ = store_->ops().employees(query_, status_); }

void HrController::writeAudit(const char *action, const char *entityType,
                              std::optional<qint64> entityId,
                              const std::optional<QString> &detail) {
    store_->ops().writeAudit(QString::fromLatin1(action), QString::fromLatin1(entityType), entityId,
                             detail);
}

void HrController::notify() {
    if (coalescing_ > 0) {
        notifyPending_ = true;
        return;
    }
    Q_EMIT changed();
}

// Calls may nest: an inner call takes the depth from 2 to 1 and stays silent, and the outer one
// reaches 0 and emits once.
void HrController::coalesced(const std::function<void()> &operation) {
    const auto finish = [this] {
        if (--coalescing_ == 0 && notifyPending_) {
            // Cleared before the signal, so a listener that starts another coalesced operation
            // doesn't inherit the old request.
            notifyPending_ = false;
            Q_EMIT changed();
        }
    };
    ++coalescing_;
    try {
        operation();
    } catch (...) {
        // The depth has to drop on failure too, or later notifications would be held back for
        // good.
        finish();
        throw;
    }
    finish();
}
