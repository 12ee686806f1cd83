#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One day's attendance as entered by hand. The state holder and the repository take this one
// record, so the day, the status and the note cannot trade places on the way.
struct AttendanceEntry {
    qint64 employeeId = 0;
    QString workDate;  // "YYYY-MM-DD"
    QString status;    // one of AttendanceStatus; the punches may decide another
    std::optional<QString> note;
    std::optional<QString> clockIn;  // "HH:mm"; blank counts as none
    std::optional<QString> clockOut;
    bool compInLieu = false;  // the day's overtime becomes compensatory leave
};
