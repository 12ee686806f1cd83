/*
 * Saves the reference data the other screens build on: organisation units, contracts, evaluations,
 * leave types, holidays, work rules and pay settings. A method passes its argument unchanged to
 * one of the store's repositories and then calls reload; a store call that throws skips the reload
 * and reaches the caller. Ids from the evaluation saves are handed back to the caller. Only the
 * pay profile save also reports on locked months.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/work_repository.h"
#include "db/hr_store.h"
#include "db/locked_month_watch.h"
#include "models/locked_month_notice.h"

void HrController::saveDepartment(const Department &department) {
    store_->org().saveDepartment(department);
    reload();
}

void HrController::savePosition(const Position &position) {
    store_->org().savePosition(position);
    reload();
}

void HrController::saveEmploymentType(const EmploymentType &type) {
    store_->org().saveEmploymentType(type);
    reload();
}

void HrController::saveCompany(const CompanyProfile &company) {
    store_->org().saveCompany(company);
    reload();
}

void HrController::saveContract(const EmploymentContract &contract) {
    store_->work().saveContract(contract);
    reload();
}

qint64 HrController::saveEvaluationCycle(std::optional<qint64> cycleId, qint64 year,
                                         const QString &name, const QString &startDate,
                                         const QString &endDate, const QString &status) {
    // The id is taken from the store and not from cycleId, which may be absent.
    const qint64 id =
        store_->work().saveEvaluationCycle(cycleId, year, name, startDate, endDate, status);
    reload();
    return id;
}

qint64 HrController::saveEvaluationCriterion(const QString &code, const QString &name,
                                             qint64 weight) {
    const qint64 id = store_->work().saveEvaluationCriterion(code, name, weight);
    reload();
    return id;
}

qint64 HrController::saveEvaluation(qint64 cycleId, qint64 employeeId,
                                    std::optional<qint64> evaluatorEmployeeId,
                                    const QString &status, const std::optional<QString> &comment,
                                    const std::map<qint64, double> &scores) {
    // The argument order differs from this method's own: scores come before status and comment in
    // the store call.
    const qint64 id = store_->work().upsertEvaluation(cycleId, employeeId, evaluatorEmployeeId,
                                                      scores, status, comment);
    reload();
    return id;
}

void HrController::saveLeaveType(const LeaveType &type) {
    // Leave types are saved through the ops database, although leave requests go through the work
    // repository.
    store_->ops().saveLeaveType(type);
    reload();
}

void HrController::saveHoliday(const Holiday &holiday) {
    store_->work().saveHoliday(holiday);
    reload();
}

void HrController::deleteHoliday(qint64 holidayId) {
    store_->work().deleteHoliday(holidayId);
    reload();
}

void HrController::saveWorkRule(const WorkRule &rule) {
    store_->work().saveWorkRule(rule);
    reload();
}

void HrController::deleteEmployeeWorkRule(qint64 ruleId) {
    store_->work().deleteEmployeeWorkRule(ruleId);
    reload();
}

QString HrController::savePayProfile(const PayProfile &profile) {
    // Must exist before the upsert, so that changed() can tell which locked months the new profile
    // affects. Unlike updatePayProfile, this method does not compare the old and new settings
    // first, so the watch is built even for an unchanged profile.
    const LockedMonthWatch watch(store_->ops(), store_->vault(), profile.employeeId);
    store_->ops().upsertPayProfile(profile);
    reload();
    return LockedMonthNotice::text(watch.changed());
}

void HrController::savePaySchedule(const PaySchedule &schedule) {
    store_->ops().savePaySchedule(schedule);
    reload();
}

void HrController::saveAllowanceType(const AllowanceType &type) {
    store_->ops().saveAllowanceType(type);
    reload();
}

void HrController::saveDeductionType(const DeductionType &type) {
    store_->ops().saveDeductionType(type);
    reload();
}

void HrController::savePayrollRates(const PayrollRates &rates) {
    store_->ops().savePayrollRates(rates);
    reload();
}
