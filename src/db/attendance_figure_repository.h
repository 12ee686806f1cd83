#pragma once

#include "models/approved_leave_span.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

class SqliteConnection;

// The minute columns of an attendance row that a caller may read day by day.
enum class AttendanceMinutes { work, overtime, night, late };

// Attendance figures for payroll: one employee over an inclusive "YYYY-MM-DD" range; 0 or empty
// when nothing matches. A holiday day has status "HOLIDAY" or a date in the holidays table; a
// compensated day was taken in lieu (comp_in_lieu 1).
class AttendanceFigureRepository {
public:
    explicit AttendanceFigureRepository(SqliteConnection &db) : db_(db) {}
    AttendanceFigureRepository(const AttendanceFigureRepository &) = delete;
    AttendanceFigureRepository &operator=(const AttendanceFigureRepository &) = delete;

    // Every row, whatever its status.
    qint64 workMinutes(qint64 employeeId, const QString &from, const QString &to) const;
    qint64 nightMinutes(qint64 employeeId, const QString &from, const QString &to) const;
    // Neither holiday days nor compensated days.
    qint64 overtimeMinutes(qint64 employeeId, const QString &from, const QString &to) const;
    // Work minutes of holiday days that were not compensated; per day by date.
    qint64 holidayWorkMinutes(qint64 employeeId, const QString &from, const QString &to) const;
    QList<int> holidayWorkMinutesByDay(qint64 employeeId, const QString &from,
                                       const QString &to) const;
    // Rows of "NORMAL", "LATE" or "EARLY_LEAVE".
    qint64 attendedDays(qint64 employeeId, const QString &from, const QString &to) const;
    QSet<QString> attendedDates(qint64 employeeId, const QString &from, const QString &to) const;
    QSet<QString> absentDates(qint64 employeeId, const QString &from, const QString &to) const;
    // Approved requests overlapping the range, unclipped, in no particular order.
    std::vector<ApprovedLeaveSpan> approvedLeaveSpans(qint64 employeeId, const QString &from,
                                                      const QString &to) const;
    // Of all employees.
    QSet<QString> holidayDates(const QString &from, const QString &to) const;
    // The employee's working weekdays on the date (WorkQueries::workWeekdays).
    QString workWeekdays(qint64 employeeId, const QString &date) const;
    // Date to the value of one minute column.
    std::map<QString, qint64> attendanceMinutesByDate(AttendanceMinutes column, qint64 employeeId,
                                                      const QString &from, const QString &to) const;

private:
    SqliteConnection &db_;
};
