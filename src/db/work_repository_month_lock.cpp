/*
 * Closes and reopens an attendance month, finds the scheduled days that lack usable attendance and
 * turns missing days into absences. The gap check first loads holidays, employees, work weeks,
 * approved leave and attendance for the whole month, then walks each employee's employment window
 * in memory. Filling runs that same check and saves one absent entry per missing day. Closing does
 * not run the check itself, so a caller that wants gaps to prevent it has to test them first.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/work_queries.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Only the month is checked; the year passes through as given. Filling absences is covered through
// attendanceMonthGaps.
void checkMonth(int month) {
    if (month < 1 || month > 12) throw StateError(QStringLiteral("월이 올바르지 않습니다."));
}

}  // namespace

void WorkRepository::setAttendanceMonthLocked(int year, int month, bool locked) {
    checkMonth(month);
    if (locked) {
        // Year and month are the conflict key, so closing an already closed month updates its one
        // row and refreshes closed_at instead of failing.
        db_.exec(QStringLiteral("INSERT INTO attendance_month_locks (year, month, locked, "
                                "closed_at) VALUES (?, ?, 1, ?) ON CONFLICT (year, month) "
                                "DO UPDATE SET locked = 1, closed_at = excluded.closed_at"),
                 {year, month, nowIso()});
        return;
    }
    const auto period = db_.queryOne(
        QStringLiteral("SELECT id, status FROM payroll_periods WHERE year = ? AND month = ?"),
        {year, month});
    const QString status = period ? asString((*period)["status"]) : QString();
    // Tested before anything is written, so a refusal leaves both the lock and the pay month as
    // they were. A month with no payroll period passes.
    if (period && isPayrollPeriodLocked(status)) {
        throw StateError(QStringLiteral("확정·지급된 급여월의 근태는 다시 열 수 없습니다."));
    }
    // A pay month calculated from the closed attendance must not outlive the reopening.
    atomically([&] {
        if (period && status == QLatin1String(PayrollPeriodStatus::calculated)) {
            db_.exec(QStringLiteral("UPDATE payroll_periods SET status = ? WHERE id = ?"),
                     {PayrollPeriodStatus::open, asInt((*period)["id"])});
        }
        // The lock is the row itself, so reopening a month that was not closed deletes nothing and
        // raises no error.
        db_.exec(QStringLiteral("DELETE FROM attendance_month_locks WHERE year = ? AND month = ?"),
                 {year, month});
    });
}

// Selects by overlap: a request counts when it starts by the last day and ends no earlier than the
// first. Comparing text works because padded year-month-day strings sort by date.
QHash<qint64, WorkRepository::DateRanges>
WorkRepository::approvedLeaveRanges(const QDate &first, const QDate &last) const {
    QHash<qint64, DateRanges> ranges;
    for (const SqlRow &row : db_.query(
             QStringLiteral("SELECT employee_id, start_date, end_date FROM leave_requests "
                            "WHERE status = ? AND start_date <= ? AND end_date >= ?"),
             {LeaveRequestStatus::approved, PayPeriodDays::ymd(last), PayPeriodDays::ymd(first)})) {
        // Only the days inside the month matter, however long the leave runs.
        const QDate from = std::max(PayPeriodDays::parseYmd(asString(row["start_date"])), first);
        // For March, a leave from 27 February to 3 March becomes 1 to 3 March. attendanceMonthGaps
        // relies on this clipping when it indexes its day table.
        const QDate to = std::min(PayPeriodDays::parseYmd(asString(row["end_date"])), last);
        ranges[asInt(row["employee_id"])].append({from, to});
    }
    return ranges;
}

// Builds the map in two passes: pay profiles first, then contracts, whose insert replaces the
// profile's week. An employee found in neither gets no entry, and the caller supplies a default.
QHash<qint64, QSet<int>> WorkRepository::contractWeekdays(const QString &date) const {
    QHash<qint64, QSet<int>> weekdays;
    // Without a contract, the pay profile's week.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT employee_id, weekly_days FROM pay_profiles"))) {
        const QString week = WorkQueries::weekdaysOfDays(asDouble(row["weekly_days"]));
        // An empty week is left out so that the caller's default applies, rather than a set with
        // no working days.
        if (!week.isEmpty())
            weekdays.insert(asInt(row["employee_id"]), PayPeriodDays::weekdayCodes(week));
    }
    QSet<qint64> contracted;
    // The latest contract in force on the date comes first for each employee.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT employee_id, work_days FROM employment_contracts "
                                  "WHERE start_date <= ? AND (end_date IS NULL OR end_date >= ?) "
                                  "ORDER BY employee_id ASC, start_date DESC"),
                   {date, date})) {
        const qint64 employeeId = asInt(row["employee_id"]);
        // Later rows of the same employee are older contracts and are ignored. With contracts
        // starting 1 January and 1 March both in force, the March one wins.
        if (!contracted.contains(employeeId)) {
            contracted.insert(employeeId);
            weekdays.insert(employeeId, PayPeriodDays::weekdayCodes(asString(
                                            row["work_days"], QStringLiteral("1,2,3,4,5"))));
        }
    }
    return weekdays;
}

AttendanceMonthGaps WorkRepository::attendanceMonthGaps(int year, int month,
                                                        const std::optional<QDate> &today) const {
    checkMonth(month);
    const auto [first, last] = PayPeriodDays::monthRange(year, month);
    const QString firstText = PayPeriodDays::ymd(first);
    const QString lastText = PayPeriodDays::ymd(last);
    const QDate todayDate = today.value_or(QDate::currentDate());
    const QSet<QString> holidays = holidayDates(firstText, lastText);

    const SqlRows employees = db_.query(
        QStringLiteral("SELECT id, name, hire_date, resign_date FROM employees "
                       "WHERE hire_date <= ? AND (resign_date IS NULL OR TRIM(resign_date) = '' "
                       "OR resign_date >= ?) ORDER BY employee_no ASC"),
        {lastText, firstText});

    // Three reads for the whole company, not three per employee.
    const QHash<qint64, QSet<int>> contracted = contractWeekdays(lastText);
    const QHash<qint64, DateRanges> leaves = approvedLeaveRanges(first, last);
    QHash<qint64, QHash<QString, AttendanceRecord>> attendance;
    for (AttendanceRecord &record : attendanceInRange(firstText, lastText)) {
        attendance[record.employeeId].insert(record.workDate, std::move(record));
    }
    const QSet<int> standardWeek = PayPeriodDays::weekdayCodes(QStringLiteral("1,2,3,4,5"));
    const QHash<QString, AttendanceRecord> none;
    // The month's days are spelled and checked against the holidays once, not per employee.
    struct MonthDay {
        QString text;
        int weekday = 0;
        bool holiday = false;
    };
    std::vector<MonthDay> days;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const QString text = PayPeriodDays::ymd(day);
        days.push_back({text, day.dayOfWeek(), holidays.contains(text)});
    }
    // The index is the distance from the first: 10 March gives 9. The day has to lie inside the
    // month, as the clipped leave ranges do.
    const auto dayAt = [&](const QDate &day) -> const MonthDay & {
        return days[static_cast<std::size_t>(first.daysTo(day))];
    };

    AttendanceMonthGaps gaps;
    for (const SqlRow &employee : employees) {
        const qint64 employeeId = asInt(employee["id"]);
        const QString name = asString(employee["name"]);
        const auto window = PayPeriodDays::employmentWindow(
            asString(employee["hire_date"]), first, last, asStringOrNull(employee["resign_date"]));
        if (!window) continue;
        const QSet<int> weekdays = contracted.value(employeeId, standardWeek);
        const auto scheduled = [&](const MonthDay &day) {
            return weekdays.contains(day.weekday) && !day.holiday;
        };
        QSet<QString> onLeave;
        for (const auto &[from, to] : leaves.value(employeeId)) {
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                if (scheduled(dayAt(day))) onLeave.insert(dayAt(day).text);
            }
        }
        const auto recorded = attendance.constFind(employeeId);
        const QHash<QString, AttendanceRecord> &byDate =
            recorded != attendance.cend() ? *recorded : none;

        for (QDate day = window->first; day <= window->second; day = day.addDays(1)) {
            const MonthDay &monthDay = dayAt(day);
            const QString &date = monthDay.text;
            // Approved leave takes the day out before its record is looked at, so such a day adds
            // to no list or count.
            if (!scheduled(monthDay) || onLeave.contains(date)) {
                continue;
            }
            const auto found = byDate.constFind(date);
            // With today the 15th, an unrecorded 15th is missing while an unrecorded 16th is only
            // ahead.
            if (found == byDate.cend() && day > todayDate) {
                gaps.ahead.append({employeeId, name, date, AttendanceGapKind::ahead});
                continue;
            }
            if (found != byDate.cend()) {
                const AttendanceRecord &record = *found;
                // An absent status settles the day before the punches are considered, so it is
                // counted but does not block the closing.
                if (record.status == AttendanceStatus::absent) {
                    ++gaps.absentCount;
                    continue;
                }
                if (record.status == AttendanceStatus::leave ||
                    record.status == AttendanceStatus::holiday) {
                    continue;
                }
                // Late and open can both hold: a late arrival without a clock-out raises lateCount
                // and joins openClock. A record with no clock-in and none of the statuses above
                // falls through and is missing once its day has come.
                if (record.clockIn) {
                    if (record.status == AttendanceStatus::late) ++gaps.lateCount;
                    if (!record.clockOut) {
                        gaps.openClock.append(
                            {employeeId, name, date, AttendanceGapKind::openClock});
                    }
                    continue;
                }
            }
            // A day that has not come yet is not missing: closing early must not dock it.
            if (day > todayDate) continue;
            gaps.missing.append({employeeId, name, date, AttendanceGapKind::missing});
        }
    }
    return gaps;
}

int WorkRepository::fillMissingAttendanceAsAbsent(int year, int month,
                                                  const std::optional<QDate> &today) {
    // Only the missing list is filled; open clocks and days ahead stay as they are.
    const AttendanceMonthGaps gaps = attendanceMonthGaps(year, month, today);
    // All days or none, so a failure never leaves a month half filled.
    atomically([&] {
        for (const AttendanceGap &gap : gaps.missing) {
            AttendanceEntry absent;
            absent.employeeId = gap.employeeId;
            absent.workDate = gap.workDate;
            absent.status = QString::fromLatin1(AttendanceStatus::absent);
            absent.note = QStringLiteral("마감 시 미입력 결근");
            saveAttendance(absent);
        }
    });
    return static_cast<int>(gaps.missing.size());
}
