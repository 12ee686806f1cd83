/*
 * Runs payroll through the store: generating a period, confirming it, reopening it, marking it
 * paid and editing its lines. Methods that change data call reload once the store call has
 * returned. The const checks go through store() and change nothing here, so a screen can run them
 * before it collects a signature.
 */
#include "state/hr_controller.h"

#include "db/hr_store.h"

PayrollPeriod HrController::generatePayroll(int year, int month) {
    const PayrollPeriod period = store_->generatePayroll(year, month);
    reload();
    return period;
}

bool HrController::payrollFiguresStale(qint64 periodId) const {
    const auto known = payrollFiguresStale_.find(periodId);
    // The first answer for a period is kept and reused, which spares the store the same question
    // on repeated calls. A false answer is cached as well, so the lookup tests for presence and
    // not for the value.
    if (known != payrollFiguresStale_.end()) return known->second;
    const bool stale = store().payrollFiguresStale(periodId);
    payrollFiguresStale_.emplace(periodId, stale);
    return stale;
}

void HrController::confirmPayroll(qint64 periodId) {
    store_->confirmPayroll(periodId);
    reload();
}

// Returns nothing, so a refusal can reach the caller only as an exception.
void HrController::checkPayrollConfirmable(qint64 periodId) const {
    store().checkPayrollConfirmable(periodId);
}

void HrController::confirmPayroll(qint64 periodId, const SignatureSaveRequest &approverSignature) {
    store_->confirmPayroll(periodId, approverSignature);
    reload();
}

// Takes the same password and reason as unconfirmPayroll, so they can be tested before the
// signature exists.
void HrController::checkPayrollUnconfirmable(qint64 periodId,
                                             const std::optional<QString> &adminPassword,
                                             const QString &reason) const {
    store().checkPayrollUnconfirmable(periodId, adminPassword, reason);
}

void HrController::unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                                    const QString &reason, const SignatureSaveRequest &signature) {
    store_->unconfirmPayroll(periodId, adminPassword, reason, signature);
    reload();
}

void HrController::markPayrollPaid(qint64 periodId) {
    store_->markPayrollPaid(periodId);
    reload();
}

void HrController::unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                                    const QString &reason) {
    store_->unconfirmPayroll(periodId, adminPassword, reason);
    reload();
}

void HrController::addPayrollAdjustment(const PayrollAdjustment &adjustment) {
    store_->addPayrollAdjustment(adjustment);
    reload();
}

void HrController::deletePayrollAdjustment(qint64 itemId) {
    store_->deletePayrollAdjustment(itemId);
    reload();
}

void HrController::savePayrollItemAmount(qint64 itemId, qint64 amount) {
    store_->savePayrollItemAmount(itemId, amount);
    reload();
}

void HrController::recalculatePayrollLine(qint64 payrollId) {
    // Works on one payroll row, named by its own id and not by period or employee.
    store_->recalculateEmployeePayroll(payrollId);
    reload();
}
