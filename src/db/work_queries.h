#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class SqliteConnection;

// Lookups that the operations database and the work repository share, so both answer alike.
class WorkQueries {
public:
    WorkQueries() = delete;

    // The id of the leave type with exactly this code.
    static std::optional<qint64> leaveTypeIdByCode(SqliteConnection &db, const QString &code);
    // The `work_days` text of the employee's contract in force on the date (latest start first,
    // any status); without one the pay profile's weekly days from Monday on ("1,2,3,4" for 4,
    // a part day counting whole), and "1,2,3,4,5" without a profile.
    static QString workWeekdays(SqliteConnection &db, qint64 employeeId, const QString &date);
    // The weekdays of a week of `weeklyDays` working days that no contract names; empty when
    // the count is not above 0.
    static QString weekdaysOfDays(double weeklyDays);
};
