#pragma once

#include <QtGlobal>

struct LeaveAllowanceCalcResult {
    double granted = 0.0;
    double used = 0.0;
    double remaining = 0.0;
    bool manual = false;  // the typed remaining days were used
    qint64 dailyWage = 0;
    qint64 amount = 0;

    bool operator==(const LeaveAllowanceCalcResult &) const = default;
};
