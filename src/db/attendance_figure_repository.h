#pragma once

#include "models/approved_leave_span.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

class SqliteConnection;

// Attendance figures for payroll: one employee over an inclusive "YYYY-MM-DD" range; 0 or empty
// when nothing matches. A holiday day has status "HOLIDAY" or a date in the holidays table; a
// compensated day was taken in lieu (comp_in_lieu 1).
class AttendanceFigureRepository {
public:
    explicit AttendanceFigureRepository(SqliteConnection &db) : db_(db) {}
    AttendanceFigureRepository(const AttendanceFigureRepository &) = delete;
    AttendanceFigureRepository &operator=(const AttendanceFigureRepository &) = delete;

    // Every row, whatever its status.
    qint64 workMinutes(qint64 employeeId, const QString &from, const QString &to);
    qint64 nightMinutes(qint64 employeeId, const QString &from, const QString &to);
    // Neither holiday days nor compensated days.
    qint64 overtimeMinutes(qint64 employeeId, const QString &from, const QString &to);
    // Work minutes of holiday days that were not compensated; per day by date.
    qint64 holidayWorkMinutes(qint64 employeeId, const QString &from, const QString &to);
    QList<int> holidayWorkMinutesByDay(qint64 employeeId, const QString &from, const QString &to);
    // Rows of "NORMAL", "LATE" or "EARLY_LEAVE".
    qint64 attendedDays(qint64 employeeId, const QString &from, const QString &to);
    QSet<QString> attendedDates(qint64 employeeId, const QString &from, const QString &to);
    QSet<QString> absentDates(qint64 employeeId, const QString &from, const QString &to);
    // Approved requests overlapping the range, unclipped, in no particular order.
    std::vector<ApprovedLeaveSpan> approvedLeaveSpans(qint64 employeeId, const QString &from,
                                                      const QString &to);
    // Of all employees.
    QSet<QString> holidayDates(const QString &from, const QString &to);
    // The employee's working weekdays on the date (WorkQueries::workWeekdays).
    QString workWeekdays(qint64 employeeId, const QString &date);
    // Date to the value of one minute column ("work_minutes", "overtime_minutes",
    // "night_minutes" or "late_minutes"; FormatError for any other name).
    std::map<QString, qint64> attendanceMinutesByDate(const QString &column, qint64 employeeId,
                                                      const QString &from, const QString &to);

private:
    SqliteConnection &db_;
};
