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
    // any status); "1,2,3,4,5" without one.
    static QString workWeekdays(SqliteConnection &db, qint64 employeeId, const QString &date);
};
