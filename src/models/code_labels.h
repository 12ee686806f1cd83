#pragma once

#include <QString>

// Korean labels of stored codes. Codes compare exactly (case counts, no trimming);
// a code without a label is returned unchanged so it still shows as stored.

QString attendanceStatusLabel(const QString &code);
QString typeLabel(const QString &employmentType);
QString contractTypeLabel(const QString &contractType);
// The title printed on a contract: a custom title wins unless it is empty or the plain default.
QString contractDocumentTitle(const QString &contractType, const QString &customTitle);
// Evaluation and evaluation-cycle statuses share one vocabulary.
QString evaluationStatusLabel(const QString &code);
QString periodStatusLabel(const QString &code);
// "ACTIVE" 재직, "LEAVE" 휴직, "RESIGNED" 퇴직.
QString employmentStatusLabel(const QString &code);
// The income tax type of a pay profile: "EARNED" 근로소득 공제, "NONE" 미공제, ...
QString incomeTaxTypeLabel(const QString &code);
// Severance kinds ("FINAL", "INTERIM") and leave-allowance kinds ("YEAR_END", "RESIGNATION").
QString severanceKindLabel(const QString &code);
QString leaveAllowanceKindLabel(const QString &code);
QString leaveRequestStatusLabel(const QString &code);
// The part of a leave day: "FULL" 종일, "AM" 오전반차, "PM" 오후반차.
QString halfDayLabel(const QString &code);
// "PENDING" 대기중, "IN_PROGRESS" 진행중, "APPROVED" 승인됨, "REJECTED" 반려.
QString approvalStatusLabel(const QString &code);
QString approvalDocTypeLabel(const QString &code);
// "1,2,3" -> "월, 화, 수"; parts that are not 1 to 7 stay as written; nothing left gives "-".
QString workDaysLabel(const QString &workDays);
// A payroll's own status: "DRAFT" until its month is confirmed.
QString payrollStatusLabel(const QString &code);
