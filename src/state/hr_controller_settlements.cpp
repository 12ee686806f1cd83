/*
 * Handles leave allowance, severance and year-end settlements, from calculation to confirmation.
 * The store does the work and reload follows once it has returned. Confirmation comes in two forms
 * for each kind, with or without the approver's signature, and the overload chosen here selects
 * the matching store call.
 */
#include "state/hr_controller.h"

#include "db/hr_store.h"

LeaveAllowanceSettlement
HrController::calculateLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                                      std::optional<qint64> settlementId, const QString &kind,
                                      const std::optional<QString> &note,
                                      std::optional<double> manualRemainingDays) {
    // The result is held in a local because reload must run between the store call and the return.
    // An absent manualRemainingDays is passed on as absent, which keeps it distinct from an
    // entered 0.
    const LeaveAllowanceSettlement settlement = store_->calculateLeaveAllowance(
        asOfDate, employeeId, settlementId, kind, note, manualRemainingDays);
    reload();
    return settlement;
}

void HrController::confirmLeaveAllowance(qint64 settlementId) {
    store_->confirmLeaveAllowance(settlementId);
    reload();
}

// Takes the payroll period first and the settlement second; both are qint64, so swapped arguments
// would still compile.
void HrController::postLeaveAllowanceToPayroll(qint64 periodId, qint64 settlementId) {
    store_->postLeaveAllowanceToPayroll(periodId, settlementId);
    reload();
}

SeveranceSettlement HrController::calculateSeverance(const QString &asOfDate, qint64 employeeId,
                                                     std::optional<qint64> settlementId,
                                                     const QString &kind,
                                                     const std::optional<QString> &reason,
                                                     std::optional<qint64> manualWage3mTotal) {
    // settlementId and manualWage3mTotal are optional and reach the store as given, so an absent
    // wage total is not turned into 0.
    const SeveranceSettlement settlement = store_->calculateSeverance(
        asOfDate, employeeId, settlementId, kind, reason, manualWage3mTotal);
    reload();
    return settlement;
}

void HrController::confirmSeverance(qint64 settlementId) {
    store_->confirmSeverance(settlementId);
    reload();
}

int HrController::refreshYearEnd(int year) {
    // The count comes from the store and covers the given year, not a single employee.
    const int refreshed = store_->refreshYearEnd(year);
    reload();
    return refreshed;
}

void HrController::saveYearEndExtras(qint64 employeeId, const YearEndExtras &extras, int year) {
    // The store expects the employee, the extras and the year in this order; the year comes last,
    // unlike in refreshYearEnd.
    store_->saveYearEndExtras(employeeId, extras, year);
    reload();
}

void HrController::confirmYearEnd(qint64 settlementId) {
    store_->confirmYearEnd(settlementId);
    reload();
}

void HrController::confirmSeverance(qint64 settlementId,
                                    const SignatureSaveRequest &approverSignature) {
    // The signature travels in the same store call as the confirmation, so this level has no
    // separate signature step to keep in order.
    store_->confirmSeverance(settlementId, approverSignature);
    reload();
}

void HrController::confirmLeaveAllowance(qint64 settlementId,
                                         const SignatureSaveRequest &approverSignature) {
    store_->confirmLeaveAllowance(settlementId, approverSignature);
    reload();
}

void HrController::confirmYearEnd(qint64 settlementId,
                                  const SignatureSaveRequest &approverSignature) {
    store_->confirmYearEnd(settlementId, approverSignature);
    reload();
}
