/*
 * Records working days, either typed in by hand or punched in and out, and keeps the work rules
 * those days are measured against. Each write first checks that the month is not locked, then
 * picks the employee's rule and asks what kind of day it is: scheduled days go to the WorkTime
 * calculator, other days to DayOffWork. Manual entries can also turn overtime into compensatory
 * leave, which is carried to the year's leave balance in the same transaction as the record.
 * Punches read a half-day leave back from the record's note, so the note must survive between
 * clock-in and clock-out.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/nested_transaction.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/work_queries.h"
#include "db/work_row_mapper.h"
#include "models/stored_codes.h"
#include "services/payroll/day_off_work.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/work_time.h"
#include "utils/app_error.h"

#include <cmath>

namespace {

// Every attendance read carries the employee number and the employee's and department's names.
const QString kAttendanceSelect =
    QStringLiteral("SELECT a.*, e.employee_no, e.name AS employee_name, d.name AS department_name "
                   "FROM attendance_records a "
                   "JOIN employees e ON e.id = a.employee_id "
                   "JOIN departments d ON d.id = e.department_id ");

// Compensatory-day changes below this are rounding noise, not a change of the grant.
constexpr double kDayTolerance = 0.0001;

// These statuses keep saveAttendance from calculating minutes even when a clock-in is present; a
// holiday with both times is the exception made there.
bool isNoWorkStatus(const QString &status) {
    return status == AttendanceStatus::leave || status == AttendanceStatus::holiday ||
           status == AttendanceStatus::absent;
}

// An empty string counts as no time at all, the same as a missing value.
bool given(const std::optional<QString> &clock) { return clock && !clock->isEmpty(); }

// The day part a leave marking wrote into the note.
QString halfDayFromNote(const std::optional<QString> &note) {
    // The morning markers are tested first, so a note holding both kinds counts as a morning half.
    // A missing note or one without a marker yields the full day, which is also the answer for
    // ordinary working days.
    if (note) {
        if (note->contains(QStringLiteral("반차 AM")) ||
            note->contains(QStringLiteral("반차 오전")))
            return QString::fromLatin1(HalfDay::am);
        if (note->contains(QStringLiteral("반차 PM")) ||
            note->contains(QStringLiteral("반차 오후")))
            return QString::fromLatin1(HalfDay::pm);
    }
    return QString::fromLatin1(HalfDay::full);
}

// Net minutes of one scheduled day: 09:00 to 18:00 with a 60-minute break is 1080 - 540 - 60 =
// 480. The result can be zero or negative for odd rules, so callers must check it before dividing.
int dayMinutes(const WorkRule &rule) {
    return WorkTime::toMinutes(rule.endTime) - WorkTime::toMinutes(rule.startTime) -
           static_cast<int>(rule.breakMinutes);
}

QDateTime nowOr(const std::optional<QDateTime> &now) {
    return now.value_or(QDateTime::currentDateTime());
}

QString hm(const QDateTime &at) { return at.time().toString(QStringLiteral("HH:mm")); }

}  // namespace

// saveAttendance, saveWorkRule and reviewApproval put their dependent statements through here, so
// that they take effect together.
void WorkRepository::atomically(const std::function<void()> &writes) {
    runNestedTransaction(db_, writes);
}

// ---- Reading ------------------------------------------------------------------------------------

std::vector<AttendanceRecord>
WorkRepository::attendanceInRange(const QString &from, const QString &to,
                                  std::optional<qint64> employeeId) const {
    // Both ends of the range are included. Dates are compared as text, which gives calendar order
    // as long as they are written year first with padded months and days.
    QString sql =
        kAttendanceSelect + QStringLiteral("WHERE a.work_date >= ? AND a.work_date <= ? ");
    SqlParams params{from, to};
    if (employeeId) {
        sql += QStringLiteral("AND a.employee_id = ? ");
        params.push_back(*employeeId);
    }
    sql += QStringLiteral("ORDER BY a.work_date DESC, e.employee_no ASC");
    // One text with and one without the employee: the month's gaps read it per employee.
    return mapRows<AttendanceRecord>(db_.cached(sql).query(params), WorkRowMapper::attendance);
}

std::optional<AttendanceRecord> WorkRepository::attendanceOn(qint64 employeeId,
                                                             const QString &date) const {
    const auto row = db_.cached(kAttendanceSelect +
                                QStringLiteral("WHERE a.employee_id = ? AND a.work_date = ?"))
                         .queryOne({employeeId, date});
    if (!row) return std::nullopt;
    return WorkRowMapper::attendance(*row);
}

std::vector<AttendanceRecord> WorkRepository::attendanceForDate(const QString &date) const {
    return mapRows<AttendanceRecord>(
        db_.query(kAttendanceSelect +
                      QStringLiteral("WHERE a.work_date = ? ORDER BY e.employee_no ASC"),
                  {date}),
        WorkRowMapper::attendance);
}

// ---- Month guard --------------------------------------------------------------------------------

bool WorkRepository::isAttendanceMonthLocked(int year, int month) const {
    // A month without a lock row, or with locked set to something other than 1, is open for
    // editing.
    return db_
        .cached(QStringLiteral("SELECT 1 FROM attendance_month_locks "
                               "WHERE year = ? AND month = ? AND locked = 1"))
        .queryOne({year, month})
        .has_value();
}

void WorkRepository::assertAttendanceMonthEditable(const QString &workDate) {
    // Year and month are cut out by position: 2025-03-14 gives 2025 and 03. An unpadded 2025-3-14
    // is refused because the month slice is "3-", which is no number.
    bool yearOk = false;
    bool monthOk = false;
    const int year = workDate.mid(0, 4).toInt(&yearOk);
    const int month = workDate.mid(5, 2).toInt(&monthOk);
    if (workDate.size() <= 6 || !yearOk || !monthOk) {
        throw StateError(QStringLiteral("근무일 형식이 올바르지 않습니다."));
    }
    // Throwing rather than returning a flag lets callers place this check ahead of their writes
    // and stop there.
    if (isAttendanceMonthLocked(year, month)) {
        throw StateError(
            QStringLiteral("%1년 %2월 근태가 마감되어 수정할 수 없습니다.").arg(year).arg(month));
    }
}

// ---- Manual entry -------------------------------------------------------------------------------

void WorkRepository::saveAttendance(const AttendanceEntry &entry) {
    // Creates or overwrites the record of one employee and day. The minutes are worked out first,
    // then the compensation, and last the record and the leave balance are written together.
    const qint64 employeeId = entry.employeeId;
    const QString &workDate = entry.workDate;
    const QString &status = entry.status;
    const std::optional<QString> &clockIn = entry.clockIn;
    const std::optional<QString> &clockOut = entry.clockOut;
    assertAttendanceMonthEditable(workDate);
    const WorkRule rule = workRuleFor(employeeId);

    QString finalStatus = status;
    // The starting point for days that are not calculated: the entered status with zero minutes. A
    // leave day, an absence or an entry without a clock-in is stored this way.
    PunchResult minutes{status, 0, 0, 0, 0};
    // A day marked as holiday with both times was worked as holiday work; storing it without
    // its minutes would drop them when such a day is opened and saved again.
    const bool holidayWorked =
        status == AttendanceStatus::holiday && given(clockIn) && given(clockOut);
    // A holiday with just one of its two times is not calculated and keeps its entered status. For
    // leave and absence the times are stored but add no minutes.
    if (given(clockIn) && (!isNoWorkStatus(status) || holidayWorked)) {
        // Only a day with times asks what kind of day it is: a month's filling saves none.
        const DayOffWork::Kind kind =
            holidayWorked ? DayOffWork::Kind::holiday : dayKind(employeeId, workDate);
        if (kind != DayOffWork::Kind::scheduled) {
            minutes = given(clockOut)
                          ? DayOffWork::clockOut(kind, static_cast<int>(rule.breakMinutes),
                                                 *clockIn, *clockOut)
                          : DayOffWork::clockIn(kind);
        } else {
            // Clock-in is evaluated first because it yields the late minutes, which clockOut takes
            // as input; its result then replaces the whole set. Without a clock-out, the clock-in
            // result is what gets stored.
            minutes = WorkTime::clockIn(*clockIn, static_cast<int>(rule.lateGraceMinutes),
                                        rule.startTime);
            if (given(clockOut)) {
                minutes =
                    WorkTime::clockOut(static_cast<int>(rule.breakMinutes), *clockIn, *clockOut,
                                       rule.endTime, minutes.lateMinutes, rule.startTime);
            }
        }
        // The calculated status replaces the entered one once times have been evaluated.
        finalStatus = minutes.status;
    }

    // Kept statements: a month's filling saves every missing day of every employee.
    const auto existing = db_.cached(QStringLiteral("SELECT id, comp_days FROM attendance_records "
                                                    "WHERE employee_id = ? AND work_date = ?"))
                              .queryOne({employeeId, workDate});
    // The old compensation has to be read before the update overwrites it, since the balance is
    // moved by the difference and not by the full amount.
    const double previousComp = existing ? asDouble((*existing)["comp_days"]) : 0.0;

    double comp = 0.0;
    const int perDay = dayMinutes(rule);
    // Overtime is converted into days of the employee's own length: 240 minutes against a
    // 480-minute day give 0.5. A rule whose net day is below one minute grants nothing, which also
    // keeps the division away from zero.
    if (entry.compInLieu && perDay >= 1 && minutes.overtimeMinutes >= 1) {
        comp = static_cast<double>(minutes.overtimeMinutes) / perDay;
    }

    // Empty times become NULL in the table, in line with how given treats them.
    const SqlValue in = given(clockIn) ? SqlValue(*clockIn) : SqlValue();
    const SqlValue out = given(clockOut) ? SqlValue(*clockOut) : SqlValue();
    atomically([&] {
        // The update leaves the expected times as first stored, so a later change of the work rule
        // does not alter them here. The insert takes them from the current rule.
        if (existing) {
            db_.cached(QStringLiteral(
                           "UPDATE attendance_records SET clock_in = ?, clock_out = ?, "
                           "work_minutes = ?, overtime_minutes = ?, night_minutes = ?, "
                           "late_minutes = ?, status = ?, note = ?, source = ?, comp_in_lieu = ?, "
                           "comp_days = ? WHERE id = ?"))
                .exec({in, out, minutes.workMinutes, minutes.overtimeMinutes, minutes.nightMinutes,
                       minutes.lateMinutes, finalStatus, entry.note, AttendanceSource::manual,
                       entry.compInLieu, comp, asInt((*existing)["id"])});
        } else {
            db_.cached(QStringLiteral(
                           "INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                           "clock_out, work_minutes, overtime_minutes, night_minutes, "
                           "late_minutes, status, note, expected_clock_in, expected_clock_out, "
                           "source, comp_in_lieu, comp_days) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                .exec({employeeId, workDate, in, out, minutes.workMinutes, minutes.overtimeMinutes,
                       minutes.nightMinutes, minutes.lateMinutes, finalStatus, entry.note,
                       rule.startTime, rule.endTime, AttendanceSource::manual, entry.compInLieu,
                       comp});
        }
        // Saving the same entry twice moves the balance once: 0.5 days after 0 adds 0.5, and the
        // second save has a difference of 0. Dropping the compensation later gives -0.5 and takes
        // it back.
        adjustCompGranted(employeeId, workDate, comp - previousComp);
    });
}

void WorkRepository::adjustCompGranted(qint64 employeeId, const QString &date, double delta) {
    // Most saves leave the compensation alone, and returning here spares them the lookup and the
    // creation of a balance row.
    if (std::abs(delta) < kDayTolerance) return;
    const auto compType =
        WorkQueries::leaveTypeIdByCode(db_, QString::fromLatin1(LeaveTypeCode::comp));
    if (!compType) return;
    // The grant belongs to the year of the working day, not to the year in which the entry is
    // saved.
    const int year = date.left(4).toInt();
    // The UPDATE below changes nothing if the row does not exist, so the row has to be ensured
    // first.
    ensureBalanceRow(employeeId, year, *compType);
    // Taking compensation back never leaves fewer granted days than were already used.
    db_.cached(QStringLiteral("UPDATE leave_balances SET granted_days = MAX(used_days, "
                              "granted_days + ?) WHERE employee_id = ? AND year = ? "
                              "AND leave_type_id = ?"))
        .exec({delta, employeeId, year, *compType});
}

// ---- Punches ------------------------------------------------------------------------------------

AttendanceRecord WorkRepository::clockIn(qint64 employeeId, const std::optional<QDateTime> &now) {
    // Day and time both come from this single reading; two readings around midnight could pair one
    // day's date with the other day's time.
    const QDateTime at = nowOr(now);
    const QString today = WorkTime::today(at.date());
    assertAttendanceMonthEditable(today);
    const QString time = hm(at);

    const auto existing = attendanceOn(employeeId, today);
    // A record without a clock-in does not count as clocked in. Leave markings create such
    // records, and a half-day one is completed by this punch.
    if (existing && given(existing->clockIn)) {
        throw StateError(QStringLiteral("이미 출근 처리되었습니다."));
    }
    const QString half = halfDayFromNote(existing ? existing->note : std::nullopt);
    // A half day of leave still allows the punch, since the other half is worked. A full day of
    // leave and a marked holiday do not.
    if (existing && (existing->status == AttendanceStatus::holiday ||
                     (existing->status == AttendanceStatus::leave && half == HalfDay::full))) {
        throw StateError(QStringLiteral("휴가/휴일에는 출근할 수 없습니다."));
    }

    const WorkRule rule = workRuleFor(employeeId);
    // On a half day, lateness is measured against the start of the part still to be worked instead
    // of the rule's normal start. Both expected times are stored with the record.
    const auto [expectedIn, expectedOut] =
        WorkTime::halfRemaining(rule.endTime, half, rule.startTime);
    // Nobody is late on a day off: the day is work beyond the schedule.
    const DayOffWork::Kind kind = dayKind(employeeId, today);
    const PunchResult punch =
        kind == DayOffWork::Kind::scheduled
            ? WorkTime::clockIn(time, static_cast<int>(rule.lateGraceMinutes), expectedIn)
            : DayOffWork::clockIn(kind);

    // The note is deliberately absent from the columns set here: punchOut reads the half day from
    // it again. A newly inserted record has a NULL note and so counts as a full day.
    if (existing) {
        db_.exec(QStringLiteral("UPDATE attendance_records SET clock_in = ?, late_minutes = ?, "
                                "status = ?, expected_clock_in = ?, expected_clock_out = ?, "
                                "source = ? WHERE id = ?"),
                 {time, punch.lateMinutes, punch.status, expectedIn, expectedOut,
                  AttendanceSource::punch, existing->id});
    } else {
        db_.exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                                "work_minutes, overtime_minutes, late_minutes, status, note, "
                                "expected_clock_in, expected_clock_out, source) "
                                "VALUES (?, ?, ?, 0, 0, ?, ?, NULL, ?, ?, ?)"),
                 {employeeId, today, time, punch.lateMinutes, punch.status, expectedIn, expectedOut,
                  AttendanceSource::punch});
    }
    // Read back from the table because the returned record also carries the employee and
    // department names from the join.
    return attendanceOn(employeeId, today).value();
}

AttendanceRecord WorkRepository::clockOut(qint64 employeeId, const std::optional<QDateTime> &now) {
    const QDateTime at = nowOr(now);
    const QString today = WorkTime::today(at.date());
    const QString time = hm(at);

    // The day being closed: today's clock-in, else a shift begun yesterday and still open. Only
    // a clock-out earlier in the day than that clock-in can belong to it, so the span stays
    // within the calculator's one-midnight rule.
    std::optional<AttendanceRecord> target = attendanceOn(employeeId, today);
    if (!target || !given(target->clockIn)) {
        const QString yesterday = WorkTime::today(at.date().addDays(-1));
        const auto open = attendanceOn(employeeId, yesterday);
        // A record of today without a clock-in, such as a leave marking, must not be closed, so it
        // is dropped before yesterday is considered.
        target.reset();
        // A punch at 02:00 closes a shift begun yesterday at 18:00, because 120 is less than 1080.
        // A punch at 19:00 does not, and ends in the error for a missing clock-in.
        if (open && given(open->clockIn) && !given(open->clockOut) &&
            WorkTime::toMinutes(time) < WorkTime::toMinutes(*open->clockIn)) {
            target = open;
        }
    }
    // The lock is checked for the month the shift began in: a shift from 31 January closed on 1
    // February needs January to be open. With nothing to close, today's month is checked, and a
    // lock is reported ahead of the missing clock-in.
    assertAttendanceMonthEditable(target ? target->workDate : today);
    if (!target) {
        throw StateError(QStringLiteral("출근 기록이 없습니다."));
    }
    if (given(target->clockOut)) {
        throw StateError(QStringLiteral("이미 퇴근 처리되었습니다."));
    }
    punchOut(*target, time);
    return attendanceOn(employeeId, target->workDate).value();
}

// Writes the end of a shift whose clock-in is known. The caller must have made sure that the
// record has a clock-in, because it is dereferenced here without a check.
void WorkRepository::punchOut(const AttendanceRecord &record, const QString &now) {
    const WorkRule rule = workRuleFor(record.employeeId);
    const QString half = halfDayFromNote(record.note);
    const auto [expectedIn, expectedOut] =
        WorkTime::halfRemaining(rule.endTime, half, rule.startTime);
    // Half a day carries half the break, rounded to whole minutes with halves going up: 60 becomes
    // 30 and 45 becomes 23.
    const int breakMinutes = half == HalfDay::full
                                 ? static_cast<int>(rule.breakMinutes)
                                 : static_cast<int>(std::lround(rule.breakMinutes / 2.0));
    // The kind is taken from the day the shift began, so a night shift running into a holiday is
    // still judged by its first day.
    const DayOffWork::Kind kind = dayKind(record.employeeId, record.workDate);
    const PunchResult punch =
        kind == DayOffWork::Kind::scheduled
            ? WorkTime::clockOut(breakMinutes, *record.clockIn, now, expectedOut,
                                 static_cast<int>(record.lateMinutes), expectedIn)
            : DayOffWork::clockOut(kind, breakMinutes, *record.clockIn, now);
    // Late minutes are not written again; they were fixed at clock-in and serve here as input to
    // the calculation.
    db_.exec(QStringLiteral("UPDATE attendance_records SET clock_out = ?, work_minutes = ?, "
                            "overtime_minutes = ?, night_minutes = ?, status = ?, source = ? "
                            "WHERE id = ?"),
             {now, punch.workMinutes, punch.overtimeMinutes, punch.nightMinutes, punch.status,
              AttendanceSource::punch, record.id});
}

QSet<int> WorkRepository::workWeekdays(qint64 employeeId, const QString &date) const {
    return PayPeriodDays::weekdayCodes(WorkQueries::workWeekdays(db_, employeeId, date));
}

DayOffWork::Kind WorkRepository::dayKind(qint64 employeeId, const QString &date) const {
    QDate day;
    try {
        day = PayPeriodDays::parseYmd(date);
    } catch (const FormatError &) {
        return DayOffWork::Kind::scheduled;  // the month guard has named the bad date already
    }
    // The range of holidays starts and ends on the same date, so the lookup covers just the day in
    // question.
    return DayOffWork::of(day, workWeekdays(employeeId, date), holidayDates(date, date));
}

// ---- Work rules ---------------------------------------------------------------------------------

WorkRule WorkRepository::builtInWorkRule() {
    // The last fallback, used when no active company rule is stored. Its day comes to 540 - 60 =
    // 480 net minutes.
    WorkRule rule;
    rule.startTime = QStringLiteral("09:00");
    rule.endTime = QStringLiteral("18:00");
    rule.breakMinutes = 60;
    rule.lateGraceMinutes = 5;
    rule.weeklyHours = 40.0;
    return rule;
}

// Looks for the employee's own active rule, then the company's, then the built-in one, so callers
// always get a rule to calculate with. LIMIT 1 has no ordering and relies on saveWorkRule leaving
// one active rule per scope.
WorkRule WorkRepository::workRuleFor(qint64 employeeId) const {
    const auto own = db_.cached(QStringLiteral("SELECT * FROM work_rules "
                                               "WHERE is_active = 1 AND employee_id = ? LIMIT 1"))
                         .queryOne({employeeId});
    if (own) return WorkRowMapper::workRule(*own);
    return companyWorkRule();
}

WorkRule WorkRepository::companyWorkRule() const {
    const auto row = db_.cached(QStringLiteral("SELECT * FROM work_rules "
                                               "WHERE is_active = 1 AND employee_id IS NULL "
                                               "LIMIT 1"))
                         .queryOne();
    if (row) return WorkRowMapper::workRule(*row);
    return builtInWorkRule();
}

std::vector<WorkRule> WorkRepository::employeeWorkRules() const {
    return mapRows<WorkRule>(
        db_.query(QStringLiteral("SELECT * FROM work_rules WHERE is_active = 1 "
                                 "AND employee_id IS NOT NULL ORDER BY employee_id ASC")),
        WorkRowMapper::workRule);
}

qint64 WorkRepository::saveWorkRule(const WorkRule &rule) {
    // Lateness, overtime and the hourly wage divide by or subtract these numbers.
    if (rule.breakMinutes < 0)
        throw StateError(QStringLiteral("휴게시간은 0분 이상이어야 합니다."));
    if (rule.lateGraceMinutes < 0)
        throw StateError(QStringLiteral("지각 유예는 0분 이상이어야 합니다."));
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!(rule.weeklyHours > 0))
        throw StateError(QStringLiteral("주 소정시간은 0보다 커야 합니다."));
    qint64 id = rule.id;
    // Deactivating first and saving second would leave the scope without an active rule if the
    // save failed.
    atomically([&] {
        // An employee's rule replaces that employee's others and leaves the company rule alone.
        // For a new rule the id is 0, so all of the employee's stored rules are switched off.
        if (rule.employeeId) {
            db_.exec(QStringLiteral("UPDATE work_rules SET is_active = 0 "
                                    "WHERE employee_id = ? AND id <> ?"),
                     {*rule.employeeId, rule.id});
        } else {
            // This also switches off the rule being saved if it is already stored; the update
            // below sets it active again.
            db_.exec(
                QStringLiteral("UPDATE work_rules SET is_active = 0 WHERE employee_id IS NULL"));
        }
        // The order of these values must match the columns of both statements below. The update
        // appends the id for its WHERE clause.
        const SqlParams values{rule.employeeId,   rule.startTime.trimmed(), rule.endTime.trimmed(),
                               rule.breakMinutes, rule.lateGraceMinutes,    rule.weeklyHours};
        if (rule.id == 0) {
            db_.exec(QStringLiteral("INSERT INTO work_rules (employee_id, start_time, end_time, "
                                    "break_minutes, late_grace_minutes, weekly_hours, is_active) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 1)"),
                     values);
            id = db_.lastInsertId();
        } else {
            SqlParams update = values;
            update.push_back(rule.id);
            db_.exec(QStringLiteral("UPDATE work_rules SET employee_id = ?, start_time = ?, "
                                    "end_time = ?, break_minutes = ?, late_grace_minutes = ?, "
                                    "weekly_hours = ?, is_active = 1 WHERE id = ?"),
                     update);
        }
    });
    return id;
}

void WorkRepository::deleteEmployeeWorkRule(qint64 id) {
    // The company rule cannot be removed this way, because its employee_id is NULL. Once an
    // employee's active rule is gone, workRuleFor falls back to the company rule; older inactive
    // rules are not revived.
    db_.exec(QStringLiteral("DELETE FROM work_rules WHERE id = ? AND employee_id IS NOT NULL"),
             {id});
}
