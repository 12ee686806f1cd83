#pragma once

#include "models/attendance_month_gaps.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The dashboard's view of the steps of one pay month.
struct PayrollPipeline {
    qint64 year = 0;
    qint64 month = 0;
    bool attendanceLocked = false;
    AttendanceMonthGaps gaps;
    std::optional<QString> periodStatus;  // absent while the pay month does not exist
    qint64 pendingLeaveCount = 0;
    qint64 probationDueCount = 0;  // probation ends within today .. today + 14 days

    bool calculated() const;
    bool confirmed() const;
    bool paid() const;
};
