/*
 * Gathers what the database holds about one employee's month and hands it to the payroll
 * calculator as a single input. The month's holidays, rates and allowance catalogue are read first
 * into a context, which the calls for single employees then share without changing it. The
 * forEmployee overloads end in the one that takes a context and a salary term. That one has
 * employeeMonthInput narrow the month to the days of employment, and attendance and leave are read
 * for that window, with only the weekly holiday check looking further back.
 */
#include "db/payroll_run.h"

#include "db/ops_database.h"
#include "db/pay_term_gaps.h"
#include "db/vault_database.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/payroll_calculator.h"
#include "utils/app_error.h"

#include <algorithm>
#include <utility>

namespace {

// The days of a paid leave that count as attended: scheduled days inside the window, a half
// day giving its whole date.
void addPaidLeaveDates(QSet<QString> &attended, const ApprovedLeaveSpan &span,
                       const PayPeriodDays::Window &window, const QSet<QString> &holidays,
                       const QSet<int> &weekdays) {
    // The span is cut to the window: leave from the 28th to the 3rd, in a window starting on the
    // 1st, adds only the 1st to the 3rd. A span wholly outside leaves first after last, so the
    // loop does not run. Dates already attended are absorbed by the set.
    const QDate first = std::max(PayPeriodDays::parseYmd(span.start), window.first);
    const QDate last = std::min(PayPeriodDays::parseYmd(span.end), window.second);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (PayPeriodDays::isScheduled(day, weekdays, holidays)) {
            attended.insert(PayPeriodDays::ymd(day));
        }
    }
}

// Dates that fall on a holiday or a day off are passed over. With a Monday to Friday week and no
// holidays, a Friday and a Saturday in the set count as 1.
int scheduledCount(const QSet<QString> &dates, const QSet<int> &weekdays,
                   const QSet<QString> &holidays) {
    int count = 0;
    for (const QString &date : dates) {
        if (PayPeriodDays::isScheduled(PayPeriodDays::parseYmd(date), weekdays, holidays)) {
            ++count;
        }
    }
    return count;
}

// The weeks closing in the window with every scheduled day attended. The first week's days in
// the month before are read from their own attendance and leave.
int weeksEarned(const Employee &employee, const OpsDatabase &ops,
                const PayPeriodDays::Window &window, const QSet<QString> &holidays,
                const QSet<int> &weekdays) {
    const QDate hired = PayPeriodDays::parseYmd(employee.hireDate);
    // Only the reading range is widened backwards, with the hire date passed along as a bound; its
    // end stays that of the window.
    const PayPeriodDays::Window read{PayPeriodDays::weeksReadFrom(window.first, hired),
                                     window.second};
    const QString from = PayPeriodDays::ymd(read.first);
    const QString to = PayPeriodDays::ymd(read.second);
    const AttendanceFigureRepository &figures = ops.attendanceFigures();
    QSet<QString> attended = figures.attendedDates(employee.id, from, to);
    for (const ApprovedLeaveSpan &span : figures.approvedLeaveSpans(employee.id, from, to)) {
        // Unpaid leave is not added, so a scheduled day spent on it stays a gap in the attended
        // dates and its week is not earned.
        if (span.paid) addPaidLeaveDates(attended, span, read, holidays, weekdays);
    }
    // The original window is passed here, not the widened one: the earlier days serve as evidence
    // for the first week and must not bring in weeks that belong to the month before.
    return PayPeriodDays::perfectWeeks(attended, window.first, window.second, hired,
                                       PayPeriodDays::resignation(employee.resignDate), holidays,
                                       weekdays);
}

}  // namespace

// Overwrites only the fields that come from the profile; salary, attendance and allowances in the
// input are left alone, so it can run before or after those are set.
void PayrollRun::takeProfile(PayrollCalcInput &input, const PayProfile &profile) {
    input.weeklyHours = profile.weeklyHours;
    input.weeklyDays = profile.weeklyDays;
    input.deductNp = profile.deductNp;
    input.deductHi = profile.deductHi;
    input.deductLtc = profile.deductLtc;
    input.deductEi = profile.deductEi;
    input.taxType = profile.taxType;
    input.taxFacts = profile.taxFacts;
}

PayrollRunContext PayrollRun::monthContext(const OpsDatabase &ops, const QString &periodStart,
                                           const QString &periodEnd) {
    PayrollRunContext month;
    month.periodStart = periodStart;
    month.periodEnd = periodEnd;
    month.start = PayPeriodDays::parseYmd(periodStart);
    month.end = PayPeriodDays::parseYmd(periodEnd);
    // The length is that of the month in which the period starts. A period from 15 January to 14
    // February would be given 31 days.
    month.calendarDaysInMonth =
        PayPeriodDays::calendarDaysInMonth(month.start.year(), month.start.month());
    // From the Monday of the first week: that week is judged on its days before the period too.
    month.holidays = ops.attendanceFigures().holidayDates(
        PayPeriodDays::ymd(PayPeriodDays::weekMonday(month.start)), periodEnd);
    month.rates = ops.payrollRates();
    month.allowanceTypes = allowanceCatalogue(ops);
    return month;
}

std::map<QString, AllowanceType> PayrollRun::allowanceCatalogue(const OpsDatabase &ops) {
    std::map<QString, AllowanceType> types;
    for (AllowanceType &type : ops.allowanceTypes(false)) {
        // The code is copied out first because the record holding it is moved from in the next
        // statement. If a code came twice, the later record would replace the earlier one.
        const QString code = type.code;
        types.insert_or_assign(code, std::move(type));
    }
    return types;
}

// Reads holidays, rates and the catalogue anew on each call, which is why a run over many
// employees should build the context once and use the next overload.
PayrollCalcResult PayrollRun::forEmployee(const Employee &employee, const OpsDatabase &ops,
                                          const QString &periodStart, const QString &periodEnd,
                                          const SalaryTerm &salary,
                                          const QList<FixedAllowanceInput> &fixedAllowances) {
    return forEmployee(employee, ops, monthContext(ops, periodStart, periodEnd), salary,
                       fixedAllowances);
}

PayrollCalcResult PayrollRun::forEmployee(const Employee &employee, const OpsDatabase &ops,
                                          const PayrollRunContext &month, const SalaryTerm &salary,
                                          const QList<FixedAllowanceInput> &fixedAllowances) {
    if (const auto input = employeeMonthInput(employee, ops, month, salary, fixedAllowances)) {
        return PayrollCalculator::calculate(*input, month.rates);
    }
    // Not employed in the period: nothing to pay, no employed day to prorate over, so the
    // calculator gives only the lines that are always present, all at 0.
    PayrollCalcInput idle;
    idle.calendarDaysInMonth = month.calendarDaysInMonth;
    idle.employedCalendarDays = 0;
    return PayrollCalculator::calculate(idle, month.rates);
}

PayrollCalcResult PayrollRun::forEmployee(const Employee &employee, const OpsDatabase &ops,
                                          const VaultDatabase &vault,
                                          const PayrollRunContext &month) {
    // The check must come before refusal(), since the refusal is drawn from the same object that
    // did the checking. Without a salary term the call ends here, before any attendance is read.
    PayTermGaps gaps(month.periodEnd);
    const std::optional<SalaryTerm> salary = gaps.check(employee, vault);
    if (!salary) throw StateError(gaps.refusal());
    return forEmployee(employee, ops, month, *salary,
                       fixedAllowanceInputs(vault, month, employee.id));
}

std::optional<PayrollCalcInput>
PayrollRun::employeeMonthInput(const Employee &employee, const OpsDatabase &ops,
                               const PayrollRunContext &month, const SalaryTerm &salary,
                               const QList<FixedAllowanceInput> &fixedAllowances) {
    // Everything below uses this window instead of the full month, so days before hiring or after
    // leaving add neither work nor absence.
    const auto window = PayPeriodDays::employmentWindow(employee.hireDate, month.start, month.end,
                                                        employee.resignDate);
    if (!window) return std::nullopt;

    const qint64 id = employee.id;
    const AttendanceFigureRepository &figures = ops.attendanceFigures();
    const QString from = PayPeriodDays::ymd(window->first);
    const QString to = PayPeriodDays::ymd(window->second);
    const QSet<QString> &holidays = month.holidays;
    // One set of weekdays, looked up for the last day of the window, is applied to the whole
    // window.
    const QSet<int> weekdays = PayPeriodDays::weekdayCodes(ops.workWeekdays(id, to));
    const double scheduled =
        PayPeriodDays::scheduledDays(window->first, window->second, holidays, weekdays);

    // One attendance row per employee and date, so the attended dates also count the rows.
    const auto attendedRows = figures.attendedDates(id, from, to).size();

    double paidLeave = 0;
    double unpaidLeave = 0;
    // Leave is measured on scheduled days within the window, so a span that runs over the month's
    // edge gives this month only its own share. Paid and unpaid days are kept apart because only
    // the unpaid ones go into the work day figure below.
    for (const ApprovedLeaveSpan &span : figures.approvedLeaveSpans(id, from, to)) {
        const double days = PayPeriodDays::leaveOnScheduled(
            holidays, span.start, span.end, weekdays, window->first, window->second, span.days);
        if (span.paid) {
            paidLeave += days;
        } else {
            unpaidLeave += days;
        }
    }
    // An absence recorded on a holiday or day off is not counted, which keeps it from lowering the
    // work days.
    const int absent = scheduledCount(figures.absentDates(id, from, to), weekdays, holidays);
    const bool hourly = salary.isHourly();
    const PayProfile profile = ops.payProfile(id);

    PayrollCalcInput input;
    input.baseSalary = salary.baseSalary;
    input.hourlyRate = salary.hourlyRate;
    input.payCycle = salary.payCycle;
    // Hourly staff are credited with the dates they attended, on days off too. For others the
    // figure starts from the schedule, and paid leave is not passed in, so it does not reduce it.
    input.workDays = hourly ? static_cast<double>(attendedRows)
                            : PayPeriodDays::workDays(scheduled, unpaidLeave, absent);
    input.paidLeaveDays = paidLeave;
    input.unpaidLeaveDays = unpaidLeave;
    input.absentDays = absent;
    // Narrowing to int leaves ample room: even 31 days worked around the clock are 31 × 1440 =
    // 44,640 minutes.
    input.overtimeMinutes = static_cast<int>(figures.overtimeMinutes(id, from, to));
    input.workMinutes = static_cast<int>(figures.workMinutes(id, from, to));
    input.nightMinutes = static_cast<int>(figures.nightMinutes(id, from, to));
    // The total is over the same rows as the list.
    input.holidayWorkMinutesByDay = figures.holidayWorkMinutesByDay(id, from, to);
    input.holidayWorkMinutes = 0;
    // The const view keeps the loop from detaching the Qt container and copying its data. Days of
    // 480 and 600 minutes give a total of 1080.
    for (int minutes : std::as_const(input.holidayWorkMinutesByDay)) {
        input.holidayWorkMinutes += minutes;
    }
    takeProfile(input, profile);
    // The proration figures are set only for pay that is not hourly; for hourly pay they keep the
    // defaults of the input.
    if (!hourly) {
        input.calendarDaysInMonth = month.calendarDaysInMonth;
        // Both end dates count, hence the 1: from the 10th to the 31st daysTo gives 21, but 22
        // days were employed.
        input.employedCalendarDays = static_cast<int>(window->first.daysTo(window->second)) + 1;
        input.scheduledDays = scheduled;
    }
    // Full-time monthly pay already holds the weekly holiday, so its weeks are not counted.
    if (hourly || profile.weeklyHours < 40) {
        // Hourly staff get here whatever their weekly hours, others only below 40: 39 hours are
        // counted, 40 are not and perfectWeeks keeps its default.
        input.perfectWeeks = weeksEarned(employee, ops, *window, holidays, weekdays);
    }
    input.fixedAllowances = fixedAllowances;
    return input;
}

QList<FixedAllowanceInput> PayrollRun::fixedAllowanceInputs(const VaultDatabase &vault,
                                                            const PayrollRunContext &month,
                                                            qint64 employeeId) {
    return fixedAllowanceInputs(vault, month.allowanceTypes, employeeId);
}

QList<FixedAllowanceInput>
PayrollRun::fixedAllowanceInputs(const VaultDatabase &vault,
                                 const std::map<QString, AllowanceType> &allowanceTypes,
                                 qint64 employeeId) {
    QList<FixedAllowanceInput> inputs;
    for (const FixedAllowanceAmount &amount : vault.fixedAllowances(employeeId)) {
        const auto type = allowanceTypes.find(amount.typeCode);
        // An amount whose type code is not in the catalogue is passed over without an error.
        if (type == allowanceTypes.end()) continue;
        const AllowanceType &t = type->second;
        // The catalogue also holds inactive types, so they have to be dropped here. A type that is
        // not fixed, or an amount of 0 or less, gives no entry either.
        if (!t.isActive || !t.isFixed || amount.monthlyAmount <= 0) continue;
        // Only the amount comes from the vault; name and taxability are the catalogue's current
        // ones, and the entries keep the vault's order.
        inputs.append(FixedAllowanceInput{t.code, t.name, amount.monthlyAmount, t.isTaxable});
    }
    return inputs;
}
