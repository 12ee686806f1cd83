#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <QHash>

#include <algorithm>

namespace {

void checkMonth(int month) {
    if (month < 1 || month > 12) throw StateError(QStringLiteral("월이 올바르지 않습니다."));
}

}  // namespace

void WorkRepository::setAttendanceMonthLocked(int year, int month, bool locked) {
    checkMonth(month);
    if (locked) {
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
    if (period && isPayrollPeriodLocked(status)) {
        throw StateError(QStringLiteral("확정·지급된 급여월의 근태는 다시 열 수 없습니다."));
    }
    // A pay month calculated from the closed attendance must not outlive the reopening.
    atomically([&] {
        if (period && status == QLatin1String(PayrollPeriodStatus::calculated)) {
            db_.exec(QStringLiteral("UPDATE payroll_periods SET status = ? WHERE id = ?"),
                     {PayrollPeriodStatus::open, asInt((*period)["id"])});
        }
        db_.exec(QStringLiteral("DELETE FROM attendance_month_locks WHERE year = ? AND month = ?"),
                 {year, month});
    });
}

QSet<QString> WorkRepository::approvedLeaveDates(qint64 employeeId, const QDate &first,
                                                 const QDate &last, const QSet<QString> &holidays,
                                                 const QSet<int> &weekdays) {
    const SqlRows rows =
        db_.cached(QStringLiteral("SELECT start_date, end_date FROM leave_requests "
                                  "WHERE employee_id = ? AND status = ? AND start_date <= ? "
                                  "AND end_date >= ?"))
            .query({employeeId, LeaveRequestStatus::approved, PayPeriodDays::ymd(last),
                    PayPeriodDays::ymd(first)});
    QSet<QString> dates;
    for (const SqlRow &row : rows) {
        // Only the days inside the month matter, however long the leave runs.
        const QDate from = std::max(PayPeriodDays::parseYmd(asString(row["start_date"])), first);
        const QDate to = std::min(PayPeriodDays::parseYmd(asString(row["end_date"])), last);
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            if (PayPeriodDays::isScheduled(day, weekdays, holidays)) {
                dates.insert(PayPeriodDays::ymd(day));
            }
        }
    }
    return dates;
}

AttendanceMonthGaps WorkRepository::attendanceMonthGaps(int year, int month,
                                                        const std::optional<QDate> &today) {
    checkMonth(month);
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    const QString firstText = PayPeriodDays::ymd(first);
    const QString lastText = PayPeriodDays::ymd(last);
    const QDate todayDate = today.value_or(QDate::currentDate());
    const QSet<QString> holidays = holidayDates(firstText, lastText);

    const SqlRows employees = db_.query(
        QStringLiteral("SELECT id, name, hire_date, resign_date FROM employees "
                       "WHERE hire_date <= ? AND (resign_date IS NULL OR TRIM(resign_date) = '' "
                       "OR resign_date >= ?) ORDER BY employee_no ASC"),
        {lastText, firstText});

    AttendanceMonthGaps gaps;
    for (const SqlRow &employee : employees) {
        const qint64 employeeId = asInt(employee["id"]);
        const QString name = asString(employee["name"]);
        const auto window =
            PayPeriodDays::employmentWindow(asString(employee["hire_date"]), first, last,
                                            asStringOrNull(employee["resign_date"]));
        if (!window) continue;
        const QSet<int> weekdays = workWeekdays(employeeId, lastText);
        const QSet<QString> onLeave =
            approvedLeaveDates(employeeId, first, last, holidays, weekdays);
        QHash<QString, AttendanceRecord> byDate;
        for (AttendanceRecord &record : attendanceInRange(firstText, lastText, employeeId)) {
            byDate.insert(record.workDate, std::move(record));
        }

        for (QDate day = window->first; day <= window->second; day = day.addDays(1)) {
            const QString date = PayPeriodDays::ymd(day);
            if (!PayPeriodDays::isScheduled(day, weekdays, holidays) || onLeave.contains(date)) {
                continue;
            }
            const auto found = byDate.constFind(date);
            if (found != byDate.cend()) {
                const AttendanceRecord &record = *found;
                if (record.status == AttendanceStatus::absent) {
                    ++gaps.absentCount;
                    continue;
                }
                if (record.status == AttendanceStatus::leave
                    || record.status == AttendanceStatus::holiday) {
                    continue;
                }
                if (record.clockIn) {
                    if (record.status == AttendanceStatus::late) ++gaps.lateCount;
                    if (!record.clockOut) {
                        gaps.openClock.append({employeeId, name, date, AttendanceGapKind::openClock});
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
