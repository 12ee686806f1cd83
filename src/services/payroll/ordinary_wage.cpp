#include "services/payroll/ordinary_wage.h"

#include <algorithm>

namespace {

// Contractual hours above the statutory 40 a week are overtime, not ordinary hours; no hours
// at all is read as the full-time week a missing pay profile stands for.
ExactFraction contractWeek(double weeklyHours) {
    if (!(weeklyHours > 0)) return ExactFraction(40);
    return ExactFraction::fromReal(std::min(weeklyHours, 40.0));
}

}  // namespace

ExactFraction OrdinaryWage::dailyHours(double weeklyHours) {
    // At most 40 hours a week, so at most 8 a day.
    return contractWeek(weeklyHours) / ExactFraction(5);
}

ExactFraction OrdinaryWage::weeklyHolidayHours(double weeklyHours) {
    if (isShortWeek(weeklyHours)) return ExactFraction();
    return dailyHours(weeklyHours);
}

qint64 OrdinaryWage::monthlyHours(double weeklyHours) {
    // The weekly holiday is one fifth of the week on top of it, when there is one.
    const bool holiday = weeklyHolidayHours(weeklyHours).isPositive();
    const ExactFraction paidWeek = contractWeek(weeklyHours) * ExactFraction(holiday ? 6 : 5, 5);
    return (paidWeek * ExactFraction(365, 7 * 12)).rounded();
}

ExactFraction OrdinaryWage::hourly(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours) {
    if (hourlyRate >= 1) return ExactFraction(hourlyRate);
    if (monthlyBase <= 0) return ExactFraction();
    return ExactFraction(monthlyBase, monthlyHours(weeklyHours));
}

qint64 OrdinaryWage::daily(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours) {
    return (hourly(monthlyBase, hourlyRate, weeklyHours) * dailyHours(weeklyHours)).rounded();
}

qint64 OrdinaryWage::monthly(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours) {
    if (monthlyBase > 0) return monthlyBase;
    if (hourlyRate <= 0) return 0;
    return hourlyRate * monthlyHours(weeklyHours);
}
