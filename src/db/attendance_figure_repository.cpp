/*
 * Answers payroll's questions about one employee's days by assembling SQL from shared condition
 * fragments and binding the values by position. The minute totals all go through sumAttendance,
 * the attended figures share one WHERE clause, and the date queries end in dateSet. Because the
 * fragments carry their own placeholders, the order in which they are joined fixes the order of
 * the values each method must pass. Nothing is written to the database and no result is kept
 * between calls.
 */
#include "db/attendance_figure_repository.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/work_queries.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

#include <QStringList>

// The payroll month runs these once or twice per employee, so every statement is kept prepared.

namespace {

// A day counts as a holiday by its status or by its date, and a day taken in lieu pays nothing
// extra: both conditions are shared by the overtime and the holiday-work sums.
const QString kOnHoliday =
    QStringLiteral("(status = ? OR work_date IN (SELECT holiday_date FROM holidays))");
// A NULL comp_in_lieu counts as 0, that is, as not taken in lieu; a bare comparison with NULL
// would drop such rows from the sums.
const QString kNotInLieu = QStringLiteral("COALESCE(comp_in_lieu, 0) = 0");
// Takes three values in the order employee, from, to. BETWEEN includes both ends, and comparing
// the dates as text works because "YYYY-MM-DD" sorts in calendar order.
const QString kEmployeeRange = QStringLiteral("employee_id = ? AND work_date BETWEEN ? AND ?");

SqlParams rangeParams(qint64 employeeId, const QString &from, const QString &to) {
    return {employeeId, from, to};
}

// Six values for the six placeholders of kAttendedWhere: the three of the range first, then the
// statuses for its IN list. A further status needs another placeholder there as well.
SqlParams attendedParams(qint64 employeeId, const QString &from, const QString &to) {
    return {employeeId,
            from,
            to,
            AttendanceStatus::normal,
            AttendanceStatus::late,
            AttendanceStatus::earlyLeave};
}

// Built from kEmployeeRange when the program starts, so it must stay below it: constants of one
// file are initialised in the order they are defined.
const QString kAttendedWhere =
    QStringLiteral(" WHERE ") + kEmployeeRange + QStringLiteral(" AND status IN (?, ?, ?)");

// Reads the first column of each row, so the queries passed here must select the date first.
// Several rows of one date collapse into a single entry.
QSet<QString> dateSet(const SqlRows &rows) {
    QSet<QString> dates;
    dates.reserve(static_cast<qsizetype>(rows.size()));
    for (const SqlRow &row : rows) dates.insert(asString(row.at(0)));
    return dates;
}

// The column's name is spliced into the statement, so it comes from this fixed table alone.
const char *columnOf(AttendanceMinutes minutes) {
    // The cases name every enumerator without a default, which lets the compiler warn when a new
    // one is added; the return after the switch only serves a value outside the enumeration.
    switch (minutes) {
    case AttendanceMinutes::work:
        return "work_minutes";
    case AttendanceMinutes::overtime:
        return "overtime_minutes";
    case AttendanceMinutes::night:
        return "night_minutes";
    case AttendanceMinutes::late:
        return "late_minutes";
    }
    return "work_minutes";
}

// The sum of one fixed minute column over the employee's rows of the range, narrowed by
// `condition` whose own values follow the range in `params`.
qint64 sumAttendance(SqliteConnection &db, const char *column, const QString &condition,
                     const SqlParams &params) {
    // SUM over no rows yields NULL, which COALESCE turns into 0. The column and condition are part
    // of the text, so each combination is its own prepared statement, while employee and dates are
    // bound and let it be reused.
    const auto row =
        db.cached(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM attendance_records WHERE ")
                      .arg(QLatin1String(column)) +
                  kEmployeeRange + condition)
            .queryOne(params);
    return row ? asInt(row->at(0)) : 0;
}

// The status placeholder inside kOnHoliday comes after the three of the range, so callers pass the
// holiday status as the fourth value.
const QString kUncompensatedHoliday =
    QStringLiteral(" AND ") + kOnHoliday + QStringLiteral(" AND ") + kNotInLieu;
// NOT covers both holiday tests thanks to the parentheses in kOnHoliday. Without them it would
// negate the status test alone, and a normal row dated on a holiday would count as a workday.
const QString kUncompensatedWorkday =
    QStringLiteral(" AND NOT ") + kOnHoliday + QStringLiteral(" AND ") + kNotInLieu;

}  // namespace

qint64 AttendanceFigureRepository::workMinutes(qint64 employeeId, const QString &from,
                                               const QString &to) const {
    return sumAttendance(db_, "work_minutes", QString(), rangeParams(employeeId, from, to));
}

qint64 AttendanceFigureRepository::nightMinutes(qint64 employeeId, const QString &from,
                                                const QString &to) const {
    return sumAttendance(db_, "night_minutes", QString(), rangeParams(employeeId, from, to));
}

qint64 AttendanceFigureRepository::overtimeMinutes(qint64 employeeId, const QString &from,
                                                   const QString &to) const {
    // A "NORMAL" row with 540 work and 60 overtime minutes on a date listed in holidays adds
    // nothing here; unless compensated, its 540 minutes go to holidayWorkMinutes instead.
    return sumAttendance(db_, "overtime_minutes", kUncompensatedWorkday,
                         {employeeId, from, to, AttendanceStatus::holiday});
}

qint64 AttendanceFigureRepository::holidayWorkMinutes(qint64 employeeId, const QString &from,
                                                      const QString &to) const {
    return sumAttendance(db_, "work_minutes", kUncompensatedHoliday,
                         {employeeId, from, to, AttendanceStatus::holiday});
}

QList<int> AttendanceFigureRepository::holidayWorkMinutesByDay(qint64 employeeId,
                                                               const QString &from,
                                                               const QString &to) const {
    // Uses the same condition as holidayWorkMinutes, but keeps one entry per row. The list carries
    // no dates, and a holiday row of 0 minutes still takes a place in it.
    const SqlRows rows =
        db_.cached(QStringLiteral("SELECT work_minutes FROM attendance_records WHERE ") +
                   kEmployeeRange + kUncompensatedHoliday + QStringLiteral(" ORDER BY work_date"))
            .query({employeeId, from, to, AttendanceStatus::holiday});
    QList<int> minutes;
    minutes.reserve(static_cast<qsizetype>(rows.size()));
    for (const SqlRow &row : rows) minutes.append(static_cast<int>(asInt(row.at(0))));
    return minutes;
}

qint64 AttendanceFigureRepository::attendedDays(qint64 employeeId, const QString &from,
                                                const QString &to) const {
    // Counts rows, whereas attendedDates holds distinct dates, so the two differ if a date has
    // more than one attended row.
    const auto row =
        db_.cached(QStringLiteral("SELECT COUNT(*) FROM attendance_records") + kAttendedWhere)
            .queryOne(attendedParams(employeeId, from, to));
    return row ? asInt(row->at(0)) : 0;
}

QSet<QString> AttendanceFigureRepository::attendedDates(qint64 employeeId, const QString &from,
                                                        const QString &to) const {
    return dateSet(
        db_.cached(QStringLiteral("SELECT work_date FROM attendance_records") + kAttendedWhere)
            .query(attendedParams(employeeId, from, to)));
}

QSet<QString> AttendanceFigureRepository::absentDates(qint64 employeeId, const QString &from,
                                                      const QString &to) const {
    return dateSet(db_.cached(QStringLiteral("SELECT work_date FROM attendance_records WHERE ") +
                              kEmployeeRange + QStringLiteral(" AND status = ?"))
                       .query({employeeId, from, to, AttendanceStatus::absent}));
}

std::vector<ApprovedLeaveSpan>
AttendanceFigureRepository::approvedLeaveSpans(qint64 employeeId, const QString &from,
                                               const QString &to) const {
    // Two spans overlap when each starts no later than the other ends, hence `to` is bound before
    // `from`. For February 2025, leave from 2025-01-30 to 2025-02-03 matches, and its days value
    // still covers the January part.
    const SqlRows rows =
        db_.cached(QStringLiteral("SELECT r.start_date, r.end_date, r.days, t.is_paid "
                                  "FROM leave_requests r "
                                  "JOIN leave_types t ON t.id = r.leave_type_id "
                                  "WHERE r.employee_id = ? AND r.status = ? "
                                  "AND r.start_date <= ? AND r.end_date >= ?"))
            .query({employeeId, LeaveRequestStatus::approved, to, from});
    std::vector<ApprovedLeaveSpan> spans;
    spans.reserve(rows.size());
    for (const SqlRow &row : rows) {
        spans.push_back(ApprovedLeaveSpan{asString(row.at(0)), asString(row.at(1)),
                                          asDouble(row.at(2)), asInt(row.at(3)) == 1});
    }
    return spans;
}

QSet<QString> AttendanceFigureRepository::holidayDates(const QString &from,
                                                       const QString &to) const {
    return dateSet(db_.cached(QStringLiteral("SELECT holiday_date FROM holidays "
                                             "WHERE holiday_date BETWEEN ? AND ?"))
                       .query({from, to}));
}

QString AttendanceFigureRepository::workWeekdays(qint64 employeeId, const QString &date) const {
    return WorkQueries::workWeekdays(db_, employeeId, date);
}

std::map<QString, qint64>
AttendanceFigureRepository::attendanceMinutesByDate(AttendanceMinutes column, qint64 employeeId,
                                                    const QString &from, const QString &to) const {
    // Ordering by id decides duplicates: the map is overwritten row by row, so the highest id of a
    // date wins and the values are not added up. The alias lets the loop read any chosen column
    // under one name.
    const SqlRows rows =
        db_.cached(QStringLiteral("SELECT work_date, %1 AS minutes FROM attendance_records WHERE ")
                       .arg(QLatin1String(columnOf(column))) +
                   kEmployeeRange + QStringLiteral(" ORDER BY id"))
            .query(rangeParams(employeeId, from, to));
    std::map<QString, qint64> minutes;
    for (const SqlRow &row : rows) {
        const SqlValue &value = row[QStringLiteral("minutes")];
        // Stays 0 for NULL or text. A real value loses its fraction, so 59.9 becomes 59.
        qint64 amount = 0;
        if (value.isInt()) {
            amount = value.toInt();
        } else if (value.isReal()) {
            amount = static_cast<qint64>(value.toReal());
        }
        minutes[asString(row[QStringLiteral("work_date")])] = amount;
    }
    return minutes;
}
