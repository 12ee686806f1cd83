#pragma once

#include "services/payroll/exact_fraction.h"

#include <QtGlobal>

// The ordinary wage by the hour and by the day, from the wage term and the weekly contractual
// hours, as the Labour Standards Act has it computed. Used alike by the monthly pay lines, the
// unused-leave allowance and the severance floor, so the three can never disagree.
class OrdinaryWage {
public:
    OrdinaryWage() = delete;

    // Under 15 contractual hours a week neither the weekly holiday nor annual leave is due.
    static constexpr double kShortWeekHours = 15.0;
    static bool isShortWeek(double weeklyHours) {
        return weeklyHours > 0 && weeklyHours < kShortWeekHours;
    }

    // One day's contractual hours: the weekly hours over five days, at most 8, whatever the
    // number of working days (24 hours over 4 days is 4.8 hours a day).
    static ExactFraction dailyHours(double weeklyHours);
    // The paid weekly holiday: one day's hours from 15 weekly hours on, else none.
    static ExactFraction weeklyHolidayHours(double weeklyHours);
    // (weekly hours + weekly holiday hours) x 365 / 7 / 12, to the whole hour as the labour
    // ministry states it: 209 at 40 hours, 156 at 30 hours (156.43).
    static qint64 monthlyHours(double weeklyHours);
    // The hourly rate when the term has one; else the monthly base over the monthly hours.
    static ExactFraction hourly(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours);
    // The hourly wage times one day's hours, to the won.
    static qint64 daily(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours);
    // A month's contractual pay: the base, or for an hourly term the rate times the monthly hours.
    static qint64 monthly(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours);
};
