/*
 * Finds the locked pay months whose figures for an employee are moved by a save. The constructor
 * must run before the save, as it picks the months and notes what calculating each gives at that
 * point. After the save, changed() calculates the same months again and compares. It keeps
 * references to both databases, which must outlive the watch.
 */
#include "db/locked_month_watch.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/payroll_staleness.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

namespace {

// A record a calculation cannot read gives no figures at all, and none the month holds.
PayrollStaleness::EmployeeFigures figuresFor(const OpsDatabase &ops, const VaultDatabase &vault,
                                             const PayrollPeriod &period, qint64 employeeId) {
    // Failure becomes an ordinary comparable value, so a month that fails both before and after
    // the save counts as unchanged, while one that starts or stops failing counts as moved.
    try {
        return PayrollStaleness::figuresFor(ops, vault, period, employeeId);
    } catch (const AppError &) {
        return {true, std::nullopt};
    }
}

// When the comparison itself throws, the month is taken to differ, so it is reported and not
// silently dropped.
bool differs(const OpsDatabase &ops, const PayrollPeriod &period, qint64 employeeId,
             const PayrollStaleness::EmployeeFigures &now) {
    try {
        return PayrollStaleness::differs(ops, period, employeeId, now);
    } catch (const AppError &) {
        return true;
    }
}

// A leave day counts in the week around it too (weekly holiday pay).
constexpr int kWeekDays = 7;

// Text that does not parse as a date comes back unshifted.
QString shifted(const QString &day, int days) {
    const QDate date = PayPeriodDays::parseYmd(day);
    return date.isValid() ? PayPeriodDays::ymd(date.addDays(days)) : day;
}

}  // namespace

LockedMonthWatch::LockedMonthWatch(const OpsDatabase &ops, const VaultDatabase &vault,
                                   std::optional<qint64> employeeId, const QString &firstDay,
                                   const QString &lastDay)
    : ops_(ops), vault_(vault), employeeId_(employeeId) {
    const std::vector<PayrollPeriod> periods = ops.payrollPeriods();
    // Oldest first.
    for (auto period = periods.rbegin(); period != periods.rend(); ++period) {
        if (!period->isLocked()) continue;
        // Days are compared as text, which follows the calendar only while both sides are written
        // year first with padded parts. Periods touching either end day are kept.
        if (!lastDay.isEmpty() && period->periodStart > lastDay) continue;
        if (!firstDay.isEmpty() && period->periodEnd < firstDay) continue;
        // Without an employee there is nothing to calculate yet, so default figures stand as the
        // state before the save.
        watched_.push_back({*period, employeeId ? figuresFor(ops, vault, *period, *employeeId)
                                                : PayrollStaleness::EmployeeFigures{}});
    }
}

LockedMonthWatch LockedMonthWatch::ofLeaveRequest(const OpsDatabase &ops,
                                                  const VaultDatabase &vault,
                                                  const WorkRepository &work, qint64 requestId) {
    const std::optional<LeaveRequest> request = work.leaveRequest(requestId);
    // Nobody to ask about afterwards.
    if (!request) return LockedMonthWatch(ops, vault, std::nullopt);
    // Leave from 2025-03-03 to 2025-03-04 watches 2025-02-24 to 2025-03-11, so a locked period
    // ending on 2025-02-28 is included.
    return LockedMonthWatch(ops, vault, request->employeeId,
                            shifted(request->startDate, -kWeekDays),
                            shifted(request->endDate, kWeekDays));
}

std::vector<PayrollPeriod> LockedMonthWatch::changed(std::optional<qint64> savedAs) const {
    std::vector<PayrollPeriod> changed;
    // An id given here takes precedence over the one from construction. With neither, as after an
    // unknown request, the result is empty even though months were collected.
    const std::optional<qint64> employeeId = savedAs ? savedAs : employeeId_;
    if (!employeeId) return changed;
    for (const auto &[period, before] : watched_) {
        const PayrollStaleness::EmployeeFigures now = figuresFor(ops_, vault_, period, *employeeId);
        // A save that undoes an earlier one brings the figures back to what the month holds.
        if (now != before && differs(ops_, period, *employeeId, now)) changed.push_back(period);
    }
    return changed;
}
