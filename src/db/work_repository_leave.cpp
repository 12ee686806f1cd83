/*
 * Takes leave requests from pending to approved or rejected, and from approved to cancelled,
 * keeping day balances and attendance records in step. insertLeaveRequest checks dates, day count
 * and overlaps but leaves the balance alone. reviewLeave checks the balance, deducts the days and
 * marks the attendance; cancelLeave undoes both. Leave that consumes a balance needs a balance row
 * for its employee, year and type before it can be approved. For annual leave, grantAnnualLeave
 * creates and fills that row, and applyAnnualCarryover moves unused days from one year to the
 * next.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/work_queries.h"
#include "db/work_row_mapper.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/work_time.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <algorithm>
#include <cmath>

namespace {

// Day counts closer than this are equal: balances are sums of halves and fractions.
constexpr double kDayTolerance = 0.0001;

// Ends in a space and has no WHERE, so each caller appends its own condition on the alias b.
const QString kBalanceSelect = QStringLiteral(
    "SELECT b.*, e.name AS employee_name, t.name AS leave_type_name FROM leave_balances b "
    "JOIN employees e ON e.id = b.employee_id "
    "JOIN leave_types t ON t.id = b.leave_type_id ");

// The request with what its review needs to know of its leave type.
struct PendingReview {
    qint64 employeeId = 0;
    qint64 leaveTypeId = 0;
    QString startDate;
    QString endDate;
    // Working days, not calendar days: Friday to Monday spans four dates but is at most 2 days in
    // a Monday-to-Friday week.
    double days = 0.0;
    QString halfDay;
    QString status;
    bool counted = false;  // consumes days of a balance
};

// Throws when the id has no request, so callers can use the result without a check. Call it inside
// the transaction that acts on the status, so that the check and the change see the same row.
PendingReview readRequest(SqliteConnection &db, qint64 requestId) {
    const auto row = db.queryOne(
        QStringLiteral("SELECT r.employee_id, r.leave_type_id, r.start_date, r.end_date, r.days, "
                       "r.half_day, r.status, t.deducts_annual, t.code FROM leave_requests r "
                       "JOIN leave_types t ON t.id = r.leave_type_id WHERE r.id = ?"),
        {requestId});
    if (!row) throw StateError(QStringLiteral("휴가 신청이 없습니다."));
    PendingReview r;
    r.employeeId = asInt((*row)["employee_id"]);
    r.leaveTypeId = asInt((*row)["leave_type_id"]);
    r.startDate = asString((*row)["start_date"]);
    r.endDate = asString((*row)["end_date"]);
    r.days = asDouble((*row)["days"]);
    // Full is the fallback for a row that has no half-day value.
    r.halfDay = asString((*row)["half_day"], QString::fromLatin1(HalfDay::full));
    r.status = asString((*row)["status"]);
    // Compensatory leave is counted by its code, so it consumes its own balance even when its type
    // is not flagged as deducting annual leave.
    r.counted = asBool((*row)["deducts_annual"]) ||
                asString((*row)["code"]) == QLatin1String(LeaveTypeCode::comp);
    return r;
}

// The balance a request draws on: its employee, the year of its start date, its own type.
SqlParams balanceKey(const PendingReview &r) {
    // The order must match "employee_id, year, leave_type_id" in the queries that bind it.
    // "2026-12-30" gives 2026, so a leave running into January is charged wholly to the year it
    // starts in.
    return {r.employeeId, r.startDate.left(4).toInt(), r.leaveTypeId};
}

// Approval uses the request's days, cancellation gives them back; never below 0.
void changeUsedDays(SqliteConnection &db, const PendingReview &r, double delta) {
    // delta comes first because its placeholder stands in SET, ahead of the three in WHERE. With 1
    // day used, a delta of -2 stores 0, not -1. If no balance row matches, nothing changes and no
    // error is raised, which is why reviewLeave looks for the row beforehand.
    SqlParams params{delta};
    const SqlParams key = balanceKey(r);
    params.insert(params.end(), key.begin(), key.end());
    db.exec(QStringLiteral("UPDATE leave_balances SET used_days = MAX(0, used_days + ?) "
                           "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"),
            params);
}

// Shared by approval, rejection and cancellation. It overwrites the previous reviewer, time and
// comment, so a cancelled request shows who cancelled it and no longer who approved it.
void setReviewed(SqliteConnection &db, qint64 requestId, const QString &status,
                 std::optional<qint64> reviewerId, const std::optional<QString> &comment) {
    db.exec(QStringLiteral("UPDATE leave_requests SET status = ?, reviewed_by = ?, "
                           "reviewed_at = ?, review_comment = ? WHERE id = ?"),
            {status, reviewerId, nowIso(), comment, requestId});
}

// Anything other than the two half codes, including an empty string, becomes full, so later
// comparisons deal with just three values.
QString normalizedHalfDay(const QString &halfDay) {
    if (halfDay == QLatin1String(HalfDay::am) || halfDay == QLatin1String(HalfDay::pm)) {
        return halfDay;
    }
    return QString::fromLatin1(HalfDay::full);
}

// Turns only a FormatError into an empty result, which lets checkedRange answer a bad start or end
// date with one message. Other exceptions pass through.
std::optional<QDate> readDate(const QString &text) {
    try {
        return PayPeriodDays::parseYmd(text);
    } catch (const FormatError &) {
        return std::nullopt;
    }
}

// Both dates readable and in order, or the sentence the request screen shows.
std::pair<QDate, QDate> checkedRange(const QString &startDate, const QString &endDate) {
    const auto start = readDate(startDate);
    const auto end = readDate(endDate);
    if (!start || !end) throw StateError(QStringLiteral("날짜는 YYYY-MM-DD 입니다."));
    // Equal dates pass, as that is a leave of one day.
    if (*end < *start) throw StateError(QStringLiteral("종료일이 시작일보다 앞입니다."));
    return {*start, *end};
}

// A day count as people write it: 3, 2.5.
QString dayCount(double days) { return QString::number(days, 'g', 15); }

// "연차 2026-07-20 ~ 2026-07-22", or one day with its half: "연차 2026-07-20 오전반차".
QString requestText(const QString &typeName, const QString &start, const QString &end,
                    const QString &halfDay) {
    QString text = typeName + QLatin1Char(' ') + start;
    if (end != start) text += QStringLiteral(" ~ ") + end;
    // The label is added only for a half day; a full day is the normal case and goes unmentioned.
    if (halfDay != QLatin1String(HalfDay::full)) text += QLatin1Char(' ') + halfDayLabel(halfDay);
    return text;
}

}  // namespace

// ---- Balances -----------------------------------------------------------------------------------

std::vector<LeaveBalance> WorkRepository::leaveBalances(int year,
                                                        std::optional<qint64> employeeId) const {
    // The year is bound first and the employee second, in the order their conditions are appended.
    // Without an employee the list covers everyone with a balance in that year.
    QString sql = kBalanceSelect + QStringLiteral("WHERE b.year = ? ");
    SqlParams params{year};
    if (employeeId) {
        sql += QStringLiteral("AND b.employee_id = ? ");
        params.push_back(*employeeId);
    }
    sql += QStringLiteral("ORDER BY e.employee_no ASC, b.leave_type_id ASC");
    return mapRows<LeaveBalance>(db_.query(sql, params), WorkRowMapper::leaveBalance);
}

// Looked up by code, so no caller depends on a fixed id. The result is empty when no such type
// exists: grantAnnualLeave treats that as an error, while ensureAnnualLeaveBalance and
// applyAnnualCarryover simply return.
std::optional<qint64> WorkRepository::annualLeaveTypeId() const {
    return WorkQueries::leaveTypeIdByCode(db_, QString::fromLatin1(LeaveTypeCode::annual));
}

void WorkRepository::ensureAnnualLeaveBalance(qint64 employeeId, int year) {
    const auto annual = annualLeaveTypeId();
    if (!annual) return;
    ensureBalanceRow(employeeId, year, *annual);
}

// Inserts a zero balance only when none exists, and leaves an existing row as it is. The three key
// values are bound twice: first as the values to insert, then for the NOT EXISTS test.
void WorkRepository::ensureBalanceRow(qint64 employeeId, int year, qint64 leaveTypeId) {
    // Not ON CONFLICT DO NOTHING: a row left out that way still spends an AUTOINCREMENT id,
    // and every yearly grant asks again for each employee.
    db_.cached(QStringLiteral("INSERT INTO leave_balances (employee_id, year, leave_type_id, "
                              "granted_days, used_days) SELECT ?, ?, ?, 0, 0 "
                              "WHERE NOT EXISTS (SELECT 1 FROM leave_balances "
                              "WHERE employee_id = ? AND year = ? AND leave_type_id = ?)"))
        .exec({employeeId, year, leaveTypeId, employeeId, year, leaveTypeId});
}

// Sets the grant instead of adding to it: granting 15 twice leaves 15. Used, carried and expired
// days are not touched, so a correction during the year keeps what has been taken.
LeaveBalance WorkRepository::grantAnnualLeave(qint64 employeeId, int year, double days) {
    // The finite test is needed because NaN < 0 is false and would otherwise pass.
    if (!std::isfinite(days) || days < 0) {
        throw StateError(QStringLiteral("부여 일수는 0 이상이어야 합니다."));
    }
    const auto annual = annualLeaveTypeId();
    if (!annual) throw StateError(QStringLiteral("연차 종류가 없습니다."));
    // The update below changes nothing if the row is missing, so the row has to be created first.
    ensureAnnualLeaveBalance(employeeId, year);
    // Kept statements here and in the carry-over: the yearly grant runs both per employee.
    db_.cached(QStringLiteral("UPDATE leave_balances SET granted_days = ? "
                              "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"))
        .exec({days, employeeId, year, *annual});
    // Read back through the joined select, because the mapped balance also carries the employee
    // and leave type names.
    const auto row =
        db_.cached(kBalanceSelect + QStringLiteral("WHERE b.employee_id = ? AND b.year = ? "
                                                   "AND b.leave_type_id = ?"))
            .queryOne({employeeId, year, *annual});
    if (!row) throw StateError(QStringLiteral("휴가 잔여가 없습니다."));
    return WorkRowMapper::leaveBalance(*row);
}

// year is the year that receives the days; year - 1 is the one being closed. Running it again
// after last year's usage changes is fine, since both results are set, not added, and are worked
// out only from last year's granted, used and carried days.
void WorkRepository::applyAnnualCarryover(qint64 employeeId, int year) {
    const auto annual = annualLeaveTypeId();
    if (!annual) return;
    ensureAnnualLeaveBalance(employeeId, year);
    const auto last =
        db_.cached(QStringLiteral("SELECT granted_days, used_days, carried_days "
                                  "FROM leave_balances "
                                  "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"))
            .queryOne({employeeId, year - 1, *annual});
    // With no balance last year there is nothing to carry, but the row for the new year has
    // already been created.
    if (!last) return;
    const double granted = asDouble((*last)["granted_days"]);
    const double used = asDouble((*last)["used_days"]);
    const double carried = asDouble((*last)["carried_days"]);
    // Days used last year come out of what was carried into it first.
    const double usedFromCarried = std::min(used, carried);
    // With 15 granted, 3 carried in and 5 used, 3 come from the carried days and 2 from the grant,
    // so 0 expire and 13 move on. With only 1 used, 2 carried days expire and all 15 granted move
    // on. Carried days therefore last one year at most.
    const double usedFromGrant = std::max(0.0, used - usedFromCarried);
    const double expired = std::max(0.0, carried - usedFromCarried);
    const double carriedOn = std::max(0.0, granted - usedFromGrant);
    atomically([&] {
        // Closing the old year and opening the new one belong together; one without the other
        // would leave the two balances disagreeing about the same days.
        db_.cached(QStringLiteral("UPDATE leave_balances SET expired_days = ? "
                                  "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"))
            .exec({expired, employeeId, year - 1, *annual});
        db_.cached(QStringLiteral("UPDATE leave_balances SET carried_days = ? "
                                  "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"))
            .exec({carriedOn, employeeId, year, *annual});
    });
}

// ---- Requests -----------------------------------------------------------------------------------

std::vector<LeaveRequest> WorkRepository::leaveRequests(const QString &status) const {
    // The status condition is left out for the "all" filter. Any other text is compared as it is,
    // so an unknown status gives an empty list. The newest request comes first, with the id
    // deciding between equal times.
    QString sql =
        QStringLiteral("SELECT r.*, e.name AS employee_name, t.name AS leave_type_name, t.is_paid, "
                       "t.deducts_annual FROM leave_requests r "
                       "JOIN employees e ON e.id = r.employee_id "
                       "JOIN leave_types t ON t.id = r.leave_type_id ");
    SqlParams params;
    if (status != QLatin1String(LeaveRequestStatus::filterAll)) {
        sql += QStringLiteral("WHERE r.status = ? ");
        params.push_back(status);
    }
    sql += QStringLiteral("ORDER BY r.requested_at DESC, r.id DESC");
    return mapRows<LeaveRequest>(db_.query(sql, params), WorkRowMapper::leaveRequest);
}

// Selects the same columns as leaveRequests because both feed the same mapper. A missing id gives
// an empty result here, whereas readRequest throws.
std::optional<LeaveRequest> WorkRepository::leaveRequest(qint64 requestId) const {
    const auto row =
        db_.cached(QStringLiteral("SELECT r.*, e.name AS employee_name, "
                                  "t.name AS leave_type_name, t.is_paid, t.deducts_annual "
                                  "FROM leave_requests r JOIN employees e ON e.id = r.employee_id "
                                  "JOIN leave_types t ON t.id = r.leave_type_id WHERE r.id = ?"))
            .queryOne({requestId});
    if (!row) return std::nullopt;
    return WorkRowMapper::leaveRequest(*row);
}

// The checks run from the dates to the day count to other requests, so the first message concerns
// the most basic problem. Whether the balance is large enough is not asked here; reviewLeave
// decides that at approval, when the balance may have changed.
qint64 WorkRepository::insertLeaveRequest(qint64 employeeId, qint64 leaveTypeId,
                                          const QString &startDate, const QString &endDate,
                                          double days, const QString &halfDay,
                                          const std::optional<QString> &reason) {
    // A request that could never be approved or marked sensibly is refused before it is stored.
    checkedRange(startDate, endDate);
    if (!std::isfinite(days) || days <= 0) {
        throw StateError(QStringLiteral("휴가 일수는 0보다 커야 합니다."));
    }
    // More days than the dates hold working days would be deducted for days nobody works.
    const double scheduled = scheduledLeaveDays(employeeId, startDate, endDate);
    const QString range =
        startDate == endDate ? startDate : startDate + QStringLiteral(" ~ ") + endDate;
    // No working day at all gets its own message, since lowering the day count, as the next
    // message advises, could not help.
    if (scheduled < kDayTolerance) {
        throw StateError(QStringLiteral("신청한 날(%1)에는 소정 근로일이 없습니다. 근무하는 날을 "
                                        "고르세요.")
                             .arg(range));
    }
    // Only asking for too much is refused. With 3 scheduled days, 4 is rejected and 2.5 passes, as
    // does 0.5 on a single day.
    if (days - scheduled > kDayTolerance) {
        throw StateError(QStringLiteral("신청한 날(%1)의 소정 근로일은 %2일인데 %3일을 "
                                        "신청했습니다. 일수를 %2일 이하로 고치세요.")
                             .arg(range, dayCount(scheduled), dayCount(days)));
    }
    // A pending request blocks as well, so the same day cannot be asked for twice while the first
    // request waits. The new request has no id yet, so there is none to leave out.
    refuseOverlap(employeeId, startDate, endDate, normalizedHalfDay(halfDay), std::nullopt,
                  {QString::fromLatin1(LeaveRequestStatus::approved),
                   QString::fromLatin1(LeaveRequestStatus::pending)});
    db_.exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                            "end_date, days, half_day, reason, status, requested_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {employeeId, leaveTypeId, startDate, endDate, days, normalizedHalfDay(halfDay), reason,
              LeaveRequestStatus::pending, nowIso()});
    return db_.lastInsertId();
}

// Decides a pending request. Rejection only records the review; approval also checks overlaps,
// deducts the days if the type consumes a balance, and marks the attendance.
void WorkRepository::reviewLeave(qint64 requestId, const QString &decision,
                                 std::optional<qint64> reviewerId,
                                 const std::optional<QString> &comment) {
    const bool approve = decision == QLatin1String(LeaveRequestStatus::approved);
    if (!approve && decision != QLatin1String(LeaveRequestStatus::rejected)) {
        throw StateError(QStringLiteral("허락 또는 반려만 할 수 있습니다."));
    }
    // The status check, the deduction, the review and the attendance marks share one transaction,
    // so a refusal while marking days does not leave days deducted for a leave that was not
    // approved.
    runInTransaction(db_, [&] {
        const PendingReview request = readRequest(db_, requestId);
        // This also stops a repeated approval: the second call finds the request approved and
        // throws before deducting again.
        if (request.status != QLatin1String(LeaveRequestStatus::pending)) {
            throw StateError(QStringLiteral("대기 중인 신청만 처리할 수 있습니다."));
        }
        // Two approved leaves on one day would deduct that day twice.
        if (approve) {
            // Only approved leaves count here. Another pending request on the same day does not
            // block this one; it meets the same check when its own turn comes.
            refuseOverlap(request.employeeId, request.startDate, request.endDate,
                          normalizedHalfDay(request.halfDay), requestId,
                          {QString::fromLatin1(LeaveRequestStatus::approved)});
        }
        if (approve && request.counted) {
            const auto balance = db_.queryOne(
                QStringLiteral("SELECT granted_days, used_days, carried_days, expired_days "
                               "FROM leave_balances WHERE employee_id = ? AND year = ? "
                               "AND leave_type_id = ?"),
                balanceKey(request));
            if (!balance) throw StateError(QStringLiteral("휴가 잔여가 없습니다."));
            // With 15 granted, 3 carried, 5 used and 0 expired, 13 days remain. A sum below zero
            // is treated as 0, so the message does not show a negative balance.
            const double remaining = std::max(
                0.0, asDouble((*balance)["granted_days"]) + asDouble((*balance)["carried_days"]) -
                         asDouble((*balance)["used_days"]) - asDouble((*balance)["expired_days"]));
            // The tolerance lets a request for exactly the remaining days pass even if adding
            // fractions left the balance a hair short.
            if (request.days - remaining > kDayTolerance) {
                throw StateError(QStringLiteral("휴가 잔여가 부족합니다. 잔여 ") +
                                 realText(remaining) + QStringLiteral("일"));
            }
            changeUsedDays(db_, request, request.days);
        }
        setReviewed(db_, requestId, decision, reviewerId, comment);
        if (approve) {
            markLeaveDays(request.employeeId, request.startDate, request.endDate, request.halfDay);
        }
    });
}

// Reverses an approval: it clears the attendance marks, gives the days back and records the
// cancellation. Pending and rejected requests are refused because they never deducted or marked
// anything.
void WorkRepository::cancelLeave(qint64 requestId, std::optional<qint64> reviewerId,
                                 const std::optional<QString> &comment) {
    runInTransaction(db_, [&] {
        const PendingReview request = readRequest(db_, requestId);
        if (request.status != QLatin1String(LeaveRequestStatus::approved)) {
            throw StateError(QStringLiteral("승인된 휴가만 취소할 수 있습니다."));
        }
        // Runs while this request is still stored as approved, so its id is passed along to keep
        // it from counting as another leave covering the same days.
        unmarkLeaveDays(requestId, request.employeeId, request.startDate, request.endDate);
        // Uses the same day count and balance key as the approval, so the days return to the year
        // they were taken from.
        if (request.counted) changeUsedDays(db_, request, -request.days);
        setReviewed(db_, requestId, QString::fromLatin1(LeaveRequestStatus::cancelled), reviewerId,
                    comment.value_or(QStringLiteral("취소")));
    });
}

// Throws for the first stored request in the given statuses that shares a day with the range, and
// returns quietly if there is none. halfDay must already be normalized, because it is compared
// directly with the normalized half of each row.
void WorkRepository::refuseOverlap(qint64 employeeId, const QString &startDate,
                                   const QString &endDate, const QString &halfDay,
                                   std::optional<qint64> exceptId, const QStringList &statuses) {
    QString sql = QStringLiteral(
        "SELECT r.start_date, r.end_date, r.half_day, r.status, t.name AS leave_type_name "
        "FROM leave_requests r JOIN leave_types t ON t.id = r.leave_type_id "
        "WHERE r.employee_id = ? AND r.start_date <= ? AND r.end_date >= ? AND r.id <> ? "
        "AND r.status IN (");
    // Two ranges overlap when each starts no later than the other ends: 20 to 22 July and 22 to 24
    // July share the 22nd. The end date is bound before the start date to fit that test, and 0
    // stands for no request to leave out.
    SqlParams params{employeeId, endDate, startDate, exceptId.value_or(0)};
    // One placeholder is added per status along with its value, keeping the text and the
    // parameters in step.
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        sql += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        params.push_back(statuses.at(i));
    }
    sql += QStringLiteral(") ORDER BY r.start_date ASC, r.id ASC");
    for (const SqlRow &row : db_.query(sql, params)) {
        const QString otherHalf =
            normalizedHalfDay(asString(row["half_day"], QString::fromLatin1(HalfDay::full)));
        // The morning and the afternoon of one day are two halves, not one day twice.
        if (halfDay != QLatin1String(HalfDay::full) && otherHalf != QLatin1String(HalfDay::full) &&
            otherHalf != halfDay) {
            continue;
        }
        const QString other =
            requestText(asString(row["leave_type_name"]), asString(row["start_date"]),
                        asString(row["end_date"]), otherHalf);
        // The messages differ because the way out differs: an approved leave has to be cancelled,
        // a pending one rejected.
        if (asString(row["status"]) == QLatin1String(LeaveRequestStatus::approved)) {
            throw StateError(QStringLiteral("이 날짜에 이미 승인된 휴가가 있습니다: %1. 날짜를 "
                                            "바꾸거나 그 휴가를 먼저 취소하세요.")
                                 .arg(other));
        }
        throw StateError(QStringLiteral("이 날짜에 이미 대기 중인 휴가 신청이 있습니다: %1. "
                                        "날짜를 바꾸거나 그 신청을 먼저 반려하세요.")
                             .arg(other));
    }
}

// Writes a leave record for each scheduled day of the range. Weekends or holidays inside the range
// get none, so the marked days follow the same calendar that scheduledLeaveDays counted.
void WorkRepository::markLeaveDays(qint64 employeeId, const QString &startDate,
                                   const QString &endDate, const QString &halfDay) {
    const QDate start = PayPeriodDays::parseYmd(startDate);
    const QDate end = PayPeriodDays::parseYmd(endDate);
    const WorkRule rule = workRuleFor(employeeId);
    // The working weekdays are looked up once, for the start date, and used for the whole range.
    // scheduledLeaveDays and unmarkLeaveDays do the same, and all three need to stay alike.
    const QSet<int> weekdays = workWeekdays(employeeId, startDate);
    const QSet<QString> holidays = holidayDates(startDate, endDate);
    const QString half = normalizedHalfDay(halfDay);
    const QString note = half == QLatin1String(HalfDay::full) ? QStringLiteral("휴가")
                                                              : QStringLiteral("반차 ") + half;
    // Worked out once before the loop, since the half and the rule's hours are the same for each
    // day of the request.
    const auto [expectedIn, expectedOut] =
        WorkTime::halfRemaining(rule.endTime, half, rule.startTime);

    for (QDate day = start; day <= end; day = day.addDays(1)) {
        if (!PayPeriodDays::isScheduled(day, weekdays, holidays)) continue;
        const QString date = PayPeriodDays::ymd(day);
        const auto existing = attendanceOn(employeeId, date);
        // A day already clocked in was worked; the leave does not overwrite it.
        if (existing && existing->clockIn) continue;
        AttendanceEntry onLeave;
        onLeave.employeeId = employeeId;
        onLeave.workDate = date;
        onLeave.status = QString::fromLatin1(AttendanceStatus::leave);
        onLeave.note = note;
        // The row has to be stored before the update that follows: the expected times are not set
        // on the entry, and the update finds its row by employee and date.
        saveAttendance(onLeave);
        db_.cached(QStringLiteral("UPDATE attendance_records SET expected_clock_in = ?, "
                                  "expected_clock_out = ? WHERE employee_id = ? AND work_date = ?"))
            .exec({expectedIn, expectedOut, employeeId, date});
    }
}

// Walks the same days as markLeaveDays and deletes only records whose status is leave. A day that
// was clocked in, and so skipped when marking, keeps its record.
void WorkRepository::unmarkLeaveDays(qint64 requestId, qint64 employeeId, const QString &startDate,
                                     const QString &endDate) {
    const QDate start = PayPeriodDays::parseYmd(startDate);
    const QDate end = PayPeriodDays::parseYmd(endDate);
    const QSet<int> weekdays = workWeekdays(employeeId, startDate);
    const QSet<QString> holidays = holidayDates(startDate, endDate);
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        if (!PayPeriodDays::isScheduled(day, weekdays, holidays)) continue;
        const QString date = PayPeriodDays::ymd(day);
        // Asked for each day because a leave can cross into another month. It comes before the
        // delete so that a refusal stops the cancellation ahead of any change to that day.
        assertAttendanceMonthEditable(date);
        // A day that another approved leave of the employee still covers stays marked.
        db_.cached(QStringLiteral(
                       "DELETE FROM attendance_records WHERE employee_id = ? AND work_date = ? "
                       "AND status = ? AND NOT EXISTS (SELECT 1 FROM leave_requests o "
                       "WHERE o.employee_id = ? AND o.id <> ? AND o.status = ? "
                       "AND o.start_date <= ? AND o.end_date >= ?)"))
            .exec({employeeId, date, AttendanceStatus::leave, employeeId, requestId,
                   LeaveRequestStatus::approved, date, date});
    }
}

// Counts the working days in the range, both ends included. Friday to Monday gives 2 in a
// Monday-to-Friday week, or 1 if the Monday is a holiday. Unreadable or reversed dates throw, as
// checkedRange is applied here too.
double WorkRepository::scheduledLeaveDays(qint64 employeeId, const QString &startDate,
                                          const QString &endDate) const {
    const auto [start, end] = checkedRange(startDate, endDate);
    return PayPeriodDays::scheduledDays(start, end, holidayDates(startDate, endDate),
                                        workWeekdays(employeeId, startDate));
}

// True when the period has neither an absence nor approved unpaid leave; paid leave does not spoil
// it, and a period without records counts as perfect. endDay itself is excluded, so July is asked
// for as 1 July and 1 August.
bool WorkRepository::monthPerfectAttendance(qint64 employeeId, const QDate &firstDay,
                                            const QDate &endDay) const {
    const QString first = PayPeriodDays::ymd(firstDay);
    const QString end = PayPeriodDays::ymd(endDay);
    const bool absent =
        db_.cached(QStringLiteral("SELECT 1 FROM attendance_records WHERE employee_id = ? "
                                  "AND status = ? AND work_date >= ? AND work_date < ? LIMIT 1"))
            .queryOne({employeeId, AttendanceStatus::absent, first, end})
            .has_value();
    if (absent) return false;
    // A leave that only touches the period is enough: one from 30 June to 1 July counts for July,
    // one starting on 1 August does not. LIMIT 1 suffices because only the existence of a row
    // matters.
    const bool unpaidLeave =
        db_.cached(QStringLiteral("SELECT 1 FROM leave_requests r "
                                  "JOIN leave_types t ON t.id = r.leave_type_id "
                                  "WHERE r.employee_id = ? AND r.status = ? AND t.is_paid = 0 "
                                  "AND r.start_date < ? AND r.end_date >= ? LIMIT 1"))
            .queryOne({employeeId, LeaveRequestStatus::approved, end, first})
            .has_value();
    return !unpaidLeave;
}
