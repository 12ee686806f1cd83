#pragma once

#include "models/attendance_gap.h"

#include <QList>
#include <QtGlobal>

// What a month's attendance check found before closing.
struct AttendanceMonthGaps {
    qint64 lateCount = 0;
    qint64 absentCount = 0;
    QList<AttendanceGap> missing;    // by employee number, then by day
    QList<AttendanceGap> openClock;  // by employee number, then by day
    // Days after today with no record at all; they never block the closing.
    QList<AttendanceGap> ahead;  // by employee number, then by day

    qint64 missingEmployeeCount() const;
    qint64 openClockEmployeeCount() const;
    // The month cannot be closed while any day is missing or still open.
    bool blocksLock() const { return !missing.isEmpty() || !openClock.isEmpty(); }
};
