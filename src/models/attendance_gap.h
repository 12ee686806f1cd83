#pragma once

#include <QString>
#include <QtGlobal>

enum class AttendanceGapKind {
    missing,    // a scheduled working day with no usable record
    openClock,  // clocked in, never clocked out
};

// One scheduled working day of one employee that keeps the month from closing.
struct AttendanceGap {
    qint64 employeeId = 0;
    QString employeeName;
    QString workDate;
    AttendanceGapKind kind = AttendanceGapKind::missing;
};
