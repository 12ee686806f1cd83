#pragma once

#include <QString>
#include <QtGlobal>

enum class AttendanceGapKind {
    missing,    // a scheduled working day with no usable record
    openClock,  // clocked in, never clocked out
    ahead,      // a scheduled working day still to come, nothing entered yet
};

// One scheduled working day of one employee that keeps the month from closing, or that an early
// closing leaves out of the month's pay.
struct AttendanceGap {
    qint64 employeeId = 0;
    QString employeeName;
    QString workDate;
    AttendanceGapKind kind = AttendanceGapKind::missing;
};
