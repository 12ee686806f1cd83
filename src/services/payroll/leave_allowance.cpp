#include "services/payroll/leave_allowance.h"

#include "services/payroll/exact_fraction.h"
#include "services/payroll/ordinary_wage.h"

#include <algorithm>

LeaveAllowanceCalcResult LeaveAllowance::calculate(const LeaveAllowanceCalcInput &input) {
    LeaveAllowanceCalcResult result;
    result.granted = input.granted;
    result.used = input.used;
    result.manual = input.remainingManual.has_value();
    result.remaining = std::max(0.0, input.remainingManual.value_or(input.granted - input.used));
    // The ordinary wage of a day: an hourly worker's too, at the rate times one day's hours.
    // Below 40 hours a week the grant is counted in the employee's own working days, so a day
    // is the week over its days (20 hours over 4 days: 5 hours).
    if (input.weeklyHours > 0 && input.weeklyHours < 40 && input.weeklyDays > 0) {
        const ExactFraction ownDay =
            ExactFraction::fromReal(input.weeklyHours) / ExactFraction::fromReal(input.weeklyDays);
        result.dailyWage =
            (OrdinaryWage::hourly(input.monthlyBaseSalary, input.hourlyRate, input.weeklyHours) *
             ownDay)
                .rounded();
    } else {
        result.dailyWage =
            OrdinaryWage::daily(input.monthlyBaseSalary, input.hourlyRate, input.weeklyHours);
    }
    // Day counts such as 7.5 enter by their decimal value, so a half won rounds up reliably.
    result.amount =
        (ExactFraction(result.dailyWage) * ExactFraction::fromReal(result.remaining)).rounded();
    return result;
}
