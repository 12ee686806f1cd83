/*
 * Changes employees, the roster, attendance months and annual leave through the store, then calls
 * reload. The bulk operations return the store's count.
 */
#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "db/locked_month_watch.h"
#include "db/ops_database.h"
#include "models/locked_month_notice.h"

HrController::SavedEmployee HrController::saveEmployee(
    const Employee &employee, const PiiContact &contact, const PiiIdentity &identity,
    const BankAccount &bank, const SalaryTerm &salary,
    const QList<FixedAllowanceAmount> &fixedAllowances, const PayProfileChanges &payProfile) {
    // A new employee has id 0 and no earlier months to watch, so the watch starts without an id.
    const LockedMonthWatch watch(store_->ops(), store_->vault(),
                                 employee.id == 0 ? std::nullopt : std::optional(employee.id));
    const qint64 id = store_->saveEmployee(employee, identity, contact, bank, salary,
                                           fixedAllowances, payProfile);
    reload();
    // The stored id is passed to changed() because for a new employee the watch was built without
    // one.
    return {id, LockedMonthNotice::text(watch.changed(id))};
}

int HrController::importRoster(const QString &text) {
    const int imported = store_->importRoster(text);
    reload();
    return imported;
}

void HrController::setAttendanceMonthLocked(int year, int month, bool locked) {
    store_->setAttendanceMonthLocked(year, month, locked);
    reload();
}

int HrController::fillMissingAttendanceAsAbsent(int year, int month,
                                                const std::optional<QDate> &today) {
    // `today` is optional and passed on unresolved; the same holds for `now` in
    // applyStatutoryAnnualLeave.
    const int filled = store_->fillMissingAttendanceAsAbsent(year, month, today);
    reload();
    return filled;
}

void HrController::grantAnnualLeave(qint64 employeeId, int year, double days) {
    store_->grantAnnualLeave(employeeId, year, days);
    reload();
}

int HrController::applyStatutoryAnnualLeave(int year, const std::optional<QDateTime> &now) {
    const int granted = store_->applyStatutoryAnnualLeave(year, now);
    reload();
    return granted;
}
