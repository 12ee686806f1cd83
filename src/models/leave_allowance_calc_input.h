#pragma once

#include <QtGlobal>

#include <optional>

// What the allowance for unused annual leave is computed from.
struct LeaveAllowanceCalcInput {
    double granted = 0.0;  // granted plus carried days of the year
    double used = 0.0;     // used plus expired days
    qint64 monthlyBaseSalary = 0;
    std::optional<double> remainingManual;  // typed by the user; replaces granted - used
    qint64 hourlyRate = 0;    // of the wage term; when set it is the hourly ordinary wage
    double weeklyHours = 40;  // contractual, from the pay profile
    double weeklyDays = 5;    // contractual working days, from the pay profile
};
