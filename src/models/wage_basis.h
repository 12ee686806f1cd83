#pragma once

#include <QtGlobal>

// What a month's wage was computed on: the wage term in force at the month's end, the ordinary
// hourly wage it gives and the weekly contractual hours of the pay profile.
struct WageBasis {
    bool hourly = false;        // paid by the hour: `hourlyRate` is the wage, else `monthlyBase`
    qint64 monthlyBase = 0;     // won a month
    qint64 hourlyRate = 0;      // won an hour
    qint64 ordinaryHourly = 0;  // won an hour, rounded
    double weeklyHours = 0.0;
};
