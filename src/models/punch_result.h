#pragma once

#include <QString>

// What one clock-in or clock-out yields for the attendance record.
struct PunchResult {
    QString status;  // "NORMAL", "LATE" or "EARLY_LEAVE"
    int lateMinutes = 0;
    int workMinutes = 0;
    int overtimeMinutes = 0;
    int nightMinutes = 0;

    bool operator==(const PunchResult &) const = default;
};
