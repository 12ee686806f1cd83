#pragma once

#include "models/approval_draft.h"
#include "models/approval_request.h"
#include "models/attendance_entry.h"
#include "models/attendance_month_gaps.h"
#include "models/attendance_record.h"
#include "models/employment_contract.h"
#include "models/evaluation.h"
#include "models/evaluation_criterion.h"
#include "models/evaluation_cycle.h"
#include "models/evaluation_score.h"
#include "models/holiday.h"
#include "models/leave_balance.h"
#include "models/leave_request.h"
#include "models/work_rule.h"
#include "services/payroll/day_off_work.h"
#include "models/stored_codes.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class SqliteConnection;

// The day-to-day work records on the operations connection: attendance, working-hours rules,
// leave and holidays, and the monthly closing of attendance. The record store owns the
// connection; this class only uses it, runs on the caller's thread and writes no audit rows
// (its callers do). Broken rules raise a StateError with the sentence the user sees.
//
// "Today" and "now" are arguments, the system clock when none, so callers and tests can fix
// them.
class WorkRepository {
public:
    explicit WorkRepository(SqliteConnection &db) : db_(db) {}
    WorkRepository(const WorkRepository &) = delete;
    WorkRepository &operator=(const WorkRepository &) = delete;

    // Writable only: a reader holding the database as const reaches no connection.
    SqliteConnection &db() { return db_; }

    // ---- Attendance (work_repository_attendance.cpp) --------------------------------------------

    // Newest date first, then by employee number.
    std::vector<AttendanceRecord>
    attendanceInRange(const QString &from, const QString &to,
                      std::optional<qint64> employeeId = std::nullopt) const;
    std::optional<AttendanceRecord> attendanceOn(qint64 employeeId, const QString &date) const;
    // By employee number.
    std::vector<AttendanceRecord> attendanceForDate(const QString &date) const;

    // The manual entry of one day: computes status and minutes from the employee's rule unless
    // the status is "LEAVE", "HOLIDAY" or "ABSENT", and moves the "COMP" grant by the change of
    // compensatory days earned in lieu.
    void saveAttendance(const AttendanceEntry &entry);
    // Punches of today, at `now` (the system clock when none).
    AttendanceRecord clockIn(qint64 employeeId, const std::optional<QDateTime> &now);
    // Closes today's clock-in, or, when today has none, yesterday's clock-in that is still open
    // and lies later in the day than now (a shift over midnight).
    AttendanceRecord clockOut(qint64 employeeId, const std::optional<QDateTime> &now);

    bool isAttendanceMonthLocked(int year, int month) const;
    // Throws the closed-month sentence for a date of a closed month.
    void assertAttendanceMonthEditable(const QString &workDate);

    // ---- Work rules (work_repository_attendance.cpp) --------------------------------------------

    // Id 0, 09:00-18:00, 60 break and 5 grace minutes, 40 weekly hours; never stored.
    static WorkRule builtInWorkRule();
    WorkRule workRuleFor(qint64 employeeId) const;
    WorkRule companyWorkRule() const;
    // By employee id.
    std::vector<WorkRule> employeeWorkRules() const;
    // Leaves this rule the only active one of its scope; returns the row id.
    qint64 saveWorkRule(const WorkRule &rule);
    // A company rule is never deleted.
    void deleteEmployeeWorkRule(qint64 id);

    // ---- Leave (work_repository_leave.cpp)
    // -------------------------------------------------------

    // By employee number, then leave type id.
    std::vector<LeaveBalance> leaveBalances(int year,
                                            std::optional<qint64> employeeId = std::nullopt) const;
    std::optional<qint64> annualLeaveTypeId() const;
    void ensureAnnualLeaveBalance(qint64 employeeId, int year);
    // Replaces the granted days of the year's annual balance.
    LeaveBalance grantAnnualLeave(qint64 employeeId, int year, double days);
    // Last year's unused grant carries over; unused carried days of last year expire.
    void applyAnnualCarryover(qint64 employeeId, int year);

    // Newest request first; "ALL" or one status code.
    std::vector<LeaveRequest>
    leaveRequests(const QString &status = QString::fromLatin1(LeaveRequestStatus::filterAll)) const;
    std::optional<LeaveRequest> leaveRequest(qint64 requestId) const;
    // Refuses unreadable dates, an end before the start, a day count that is not above 0 or
    // above the scheduled working days of the dates, and dates that an approved or pending
    // request of the employee already covers.
    qint64 insertLeaveRequest(qint64 employeeId, qint64 leaveTypeId, const QString &startDate,
                              const QString &endDate, double days, const QString &halfDay,
                              const std::optional<QString> &reason = std::nullopt);
    // "APPROVED" or "REJECTED", in one transaction with the balance and the attendance marks.
    void reviewLeave(qint64 requestId, const QString &decision,
                     std::optional<qint64> reviewerId = std::nullopt,
                     const std::optional<QString> &comment = std::nullopt);
    // Gives the days back and removes the leave's attendance marks, in one transaction.
    void cancelLeave(qint64 requestId, std::optional<qint64> reviewerId = std::nullopt,
                     const std::optional<QString> &comment = std::nullopt);
    // Working weekdays of the contract in force on the start date, holidays excluded.
    double scheduledLeaveDays(qint64 employeeId, const QString &startDate,
                              const QString &endDate) const;
    // No absence and no approved unpaid leave from the first day up to, not including, the end.
    bool monthPerfectAttendance(qint64 employeeId, const QDate &firstDay,
                                const QDate &endDay) const;

    // By date.
    std::vector<Holiday> holidays() const;
    // Every holiday date when `firstDate` is empty.
    QSet<QString> holidayDates(const QString &firstDate, const QString &lastDate) const;
    qint64 saveHoliday(const Holiday &holiday);
    void deleteHoliday(qint64 id);
    // Adds the public holidays of the year whose dates are free; returns how many.
    int insertKoreanHolidays(int year);

    // ---- Month closing (work_repository_month_lock.cpp)
    // -------------------------------------------

    // Reopening is refused while the pay month is confirmed, paid or locked, and sends a
    // calculated pay month back to "OPEN".
    void setAttendanceMonthLocked(int year, int month, bool locked);
    // Days after `today` (the system date when none) are not missing yet.
    AttendanceMonthGaps attendanceMonthGaps(int year, int month,
                                            const std::optional<QDate> &today) const;
    // Saves every missing day as "ABSENT", all or none; returns how many.
    int fillMissingAttendanceAsAbsent(int year, int month, const std::optional<QDate> &today);

    // ---- Contracts (work_repository_contracts.cpp)
    // ------------------------------------------------

    // With the employee's name and number, latest start date first.
    std::vector<EmploymentContract>
    contracts(std::optional<qint64> employeeId = std::nullopt) const;
    std::optional<EmploymentContract> contractById(qint64 id) const;
    // "C-YYYY-NNNN": one past the year's highest serial, never a number already in use.
    QString nextContractNumber(int year) const;
    // Stored as given, the number trimmed; an empty number or one another contract uses is
    // refused with a sentence.
    qint64 saveContract(const EmploymentContract &contract);

    // ---- Evaluations (work_repository_evaluations.cpp)
    // -------------------------------------------

    // Latest year first.
    std::vector<EvaluationCycle> cycles() const;
    // An absent (or 0) id adds a cycle. Throws StateError for a blank name.
    qint64 saveEvaluationCycle(std::optional<qint64> id, qint64 year, const QString &name,
                               const QString &startDate, const QString &endDate,
                               const QString &status);
    // The active criteria, by sort order.
    std::vector<EvaluationCriterion> criteria() const;
    // Always adds a criterion; a blank code becomes "C" and the milliseconds of `now` since
    // 1970. Throws StateError for a blank name or a negative weight.
    qint64 saveEvaluationCriterion(const QString &code, const QString &name, qint64 weight,
                                   const std::optional<QDateTime> &now = std::nullopt);
    // By employee number.
    std::vector<Evaluation> evaluations(qint64 cycleId) const;
    // By the criteria's sort order.
    std::vector<EvaluationScore> scores(qint64 evaluationId) const;
    // The one evaluation of the cycle and employee with its weighted score and grade; its score
    // rows are replaced by `scores`, all in one transaction. A score that is not finite or lies
    // outside 0 to its criterion's maximum is refused; a missing one counts 0. Returns the id.
    qint64 upsertEvaluation(qint64 cycleId, qint64 employeeId,
                            std::optional<qint64> evaluatorEmployeeId,
                            const std::map<qint64, double> &scores, const QString &status,
                            const std::optional<QString> &comment = std::nullopt);

    // ---- Approvals (work_repository_approvals.cpp)
    // -----------------------------------------------

    // Newest first, with the author's, reference person's and approver's names.
    std::vector<ApprovalRequest> approvals() const;
    // Numbered "AP-YYYYMMDD-NNN" by the documents already created on the day of `now` (the
    // system clock when none); starts "PENDING". Returns the new id.
    qint64 createApproval(const ApprovalDraft &draft,
                          const std::optional<QDateTime> &now = std::nullopt);
    // Moves a pending or in-progress document to "IN_PROGRESS", "APPROVED" or "REJECTED"; a
    // final decision is never overwritten. A blank comment is stored as none.
    void reviewApproval(qint64 id, const QString &status, const std::optional<QString> &comment);

private:
    // Runs the writes in one transaction, or as one savepoint inside the caller's when one is
    // open, so a failure never leaves half of them behind.
    void atomically(const std::function<void()> &writes);

    // Attendance
    void adjustCompGranted(qint64 employeeId, const QString &date, double delta);
    // Records the clock-out of `record` at `now`.
    void punchOut(const AttendanceRecord &record, const QString &now);
    // Working weekdays on the date: the contract's, else the pay profile's week.
    QSet<int> workWeekdays(qint64 employeeId, const QString &date) const;
    // Whether the employee is scheduled to work on the date, or what kind of day off it is.
    DayOffWork::Kind dayKind(qint64 employeeId, const QString &date) const;

    // Leave
    // The employee's zero balance of the type and year, unless one exists.
    void ensureBalanceRow(qint64 employeeId, int year, qint64 leaveTypeId);
    // Throws a sentence naming the first request of the employee in one of `statuses` that shares
    // a day with the range (the other half of a half day does not).
    void refuseOverlap(qint64 employeeId, const QString &startDate, const QString &endDate,
                       const QString &halfDay, std::optional<qint64> exceptId,
                       const QStringList &statuses);
    void markLeaveDays(qint64 employeeId, const QString &startDate, const QString &endDate,
                       const QString &halfDay);
    void unmarkLeaveDays(qint64 requestId, qint64 employeeId, const QString &startDate,
                         const QString &endDate);

    // Month closing: each reads every employee at once, keyed by employee id.
    using DateRanges = QList<QPair<QDate, QDate>>;
    QHash<qint64, DateRanges> approvedLeaveRanges(const QDate &first, const QDate &last) const;
    // The working weekdays of each employee on the date, as workWeekdays has them; employees
    // with neither a contract nor a pay profile are absent.
    QHash<qint64, QSet<int>> contractWeekdays(const QString &date) const;

    SqliteConnection &db_;
};
