/*
 * Carries out changes to approvals, attendance, leave, holidays, careers and certificates. A
 * method hands the write to a repository of the store, records it with writeAudit and then calls
 * reload, so the reload runs after both writes. Ids and records returned by the store are kept in
 * a local first, because the audit row and the caller need them. Reviewing or cancelling leave can
 * also touch locked months, so those two methods set up a LockedMonthWatch before the write and
 * return its notice text.
 */
#include "state/hr_controller.h"

#include "db/locked_month_watch.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/work_repository.h"
#include "models/audit_codes.h"
#include "models/locked_month_notice.h"
#include "db/hr_store.h"

// The audit row is written only after the store call returned, so a refused change leaves
// none; it is a statement of its own, so a failing audit insert leaves the change in place.

qint64 HrController::requestApproval(const ApprovalDraft &draft) {
    // The id exists only once the store has created the approval, and both the audit row and the
    // caller need it.
    const qint64 id = store_->work().createApproval(draft);
    writeAudit(AuditAction::requestApproval, AuditEntity::approval, id, draft.title);
    reload();
    return id;
}

void HrController::reviewApproval(qint64 approvalId, const QString &decision,
                                  const QString &comment) {
    store_->work().reviewApproval(approvalId, decision, comment);
    // The decision text itself becomes the audit detail; the comment goes only to the store.
    writeAudit(AuditAction::reviewApproval, AuditEntity::approval, approvalId, decision);
    reload();
}

void HrController::saveAttendance(const AttendanceEntry &entry) {
    store_->work().saveAttendance(entry);
    // The store call hands back no row id here, so the audit row is identified by employee id plus
    // work date.
    writeAudit(AuditAction::attendanceSave, AuditEntity::attendance, entry.employeeId,
               entry.workDate);
    reload();
}

// `now` is passed on as given, absent or not. The audit row points at the attendance record the
// store returned, unlike saveAttendance, which points at the employee.
AttendanceRecord HrController::clockIn(qint64 employeeId, const std::optional<QDateTime> &now) {
    const AttendanceRecord record = store_->work().clockIn(employeeId, now);
    writeAudit(AuditAction::clockIn, AuditEntity::attendance, record.id, std::nullopt);
    reload();
    return record;
}

AttendanceRecord HrController::clockOut(qint64 employeeId, const std::optional<QDateTime> &now) {
    const AttendanceRecord record = store_->work().clockOut(employeeId, now);
    writeAudit(AuditAction::clockOut, AuditEntity::attendance, record.id, std::nullopt);
    reload();
    return record;
}

void HrController::requestLeave(qint64 employeeId, qint64 leaveTypeId, const QString &startDate,
                                const QString &endDate, double days, const QString &halfDay,
                                const std::optional<QString> &reason) {
    store_->work().insertLeaveRequest(employeeId, leaveTypeId, startDate, endDate, days, halfDay,
                                      reason);
    // The row names the employee, not the new request.
    writeAudit(AuditAction::leaveRequest, AuditEntity::leaveRequest, employeeId, startDate);
    reload();
}

QString HrController::reviewLeave(qint64 requestId, const QString &decision,
                                  const std::optional<QString> &comment) {
    // The watch has to be built before the review is stored, since watch.changed() is asked
    // afterwards and needs the state from before the decision.
    const LockedMonthWatch watch =
        LockedMonthWatch::ofLeaveRequest(store_->ops(), store_->vault(), store_->work(), requestId);
    store_->work().reviewLeave(requestId, decision, store_->ops().sessionActorUserId(), comment);
    writeAudit(AuditAction::leaveReview, AuditEntity::leaveRequest, requestId, decision);
    reload();
    return LockedMonthNotice::text(watch.changed());
}

QString HrController::cancelLeave(qint64 requestId, const std::optional<QString> &comment) {
    const LockedMonthWatch watch =
        LockedMonthWatch::ofLeaveRequest(store_->ops(), store_->vault(), store_->work(), requestId);
    store_->work().cancelLeave(requestId, store_->ops().sessionActorUserId(), comment);
    // The fallback word is for the audit detail only: the store still receives the absent comment
    // as absent, and a comment that is present but empty stays empty in both.
    writeAudit(AuditAction::leaveCancel, AuditEntity::leaveRequest, requestId,
               comment.value_or(QStringLiteral("취소")));
    reload();
    return LockedMonthNotice::text(watch.changed());
}

int HrController::insertKoreanHolidays(int year) {
    const int added = store_->work().insertKoreanHolidays(year);
    // A run that adds nothing leaves no audit row. Otherwise the detail holds the year and the
    // count, so 15 holidays added for 2025 give "2025 15"; the entity id is empty because the row
    // stands for many holidays.
    if (added > 0) {
        writeAudit(AuditAction::holidaySeed, AuditEntity::holiday, std::nullopt,
                   QStringLiteral("%1 %2").arg(year).arg(added));
    }
    reload();
    return added;
}

void HrController::saveCareer(const CareerEntry &entry) {
    store_->org().saveCareer(entry);
    // The audit row carries the employee id with the organisation name as detail, whereas
    // deleteCareer records the id of the career row.
    writeAudit(AuditAction::careerSave, AuditEntity::careerHistory, entry.employeeId,
               entry.orgName);
    reload();
}

void HrController::deleteCareer(qint64 careerId) {
    store_->org().deleteCareer(careerId);
    writeAudit(AuditAction::careerDelete, AuditEntity::careerHistory, careerId, std::nullopt);
    reload();
}

qint64 HrController::issueCertificate(const QString &certType, qint64 employeeId,
                                      const QString &purpose, const QString &submitTo) {
    OrgRepository &org = store_->org();
    // The company profile is read at the moment of issue and handed over with the request.
    const qint64 id = org.issueCertificate(employeeId, certType, purpose, submitTo, org.company());
    QString detail = purpose;
    // Trimming serves only the test. Purpose "loan" with submitTo "bank" is recorded as "loan /
    // bank", while a submitTo of blanks leaves just "loan".
    if (!submitTo.trimmed().isEmpty()) detail += QStringLiteral(" / ") + submitTo;
    writeAudit(AuditAction::issueCertificate, AuditEntity::certificate, id, detail);
    reload();
    return id;
}
