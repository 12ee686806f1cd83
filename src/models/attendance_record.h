/*
 * Carries one attendance row in memory: WorkRowMapper::attendance fills it and attendanceMonthGaps
 * reads its status and punches.
 */
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One employee's attendance on one day.
struct AttendanceRecord {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString workDate;
    // A clock-in without a clock-out marks a day still open.
    std::optional<QString> clockIn;
    std::optional<QString> clockOut;
    qint64 workMinutes = 0;
    qint64 overtimeMinutes = 0;
    qint64 nightMinutes = 0;
    qint64 lateMinutes = 0;
    QString status;
    std::optional<QString> note;
    bool compInLieu = false;
    double compDays = 0.0;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
};
