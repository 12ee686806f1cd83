/*
 * Builds the attendance, audit log and employee roster workbooks. Each builder walks its records
 * once in the order given, turns codes into labels and absent texts into empty ones, and passes
 * the rows with a layout to ListWorkbook for painting and encoding. Cells meet their headings by
 * position only, so both lists must change together. No state is kept between calls.
 */
#include "services/documents/ops_export.h"

#include "models/audit_labels.h"
#include "services/documents/list_workbook.h"
#include "models/code_labels.h"

#include <QStringList>

namespace {

using L = ListWorkbook;

// Joins the postal code in brackets and both address parts with single blanks. Code 12345, first
// part "A" and no second part give "(12345) A"; no contact gives an empty text.
QString address(const std::optional<PiiContact> &contact) {
    if (!contact) return QString();
    QStringList parts;
    if (contact->zipCode && !contact->zipCode->isEmpty())
        parts << QLatin1Char('(') + *contact->zipCode + QLatin1Char(')');
    parts << L::text(contact->address1) << L::text(contact->address2);
    // An empty QString equals a null one, so this drops absent and empty parts alike and join
    // leaves no doubled or trailing blank for them.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

}  // namespace

QByteArray OpsExport::attendanceExcel(const QString &companyName, int year, int month,
                                      const QList<AttendanceRecord> &records) {
    QList<ListRow> rows;
    for (const AttendanceRecord &r : records) {
        rows.append({r.workDate, L::text(r.employeeNo), L::text(r.employeeName),
                     L::text(r.departmentName), attendanceStatusLabel(r.status), L::text(r.clockIn),
                     L::text(r.clockOut), r.workMinutes, r.overtimeMinutes, r.nightMinutes,
                     r.lateMinutes, L::text(r.note)});
    }
    // The arguments go into the literal before the company name is joined to it, so a "%1" in the
    // name stays as it is. Without a note the headings move up to row 2.
    return L::bytes(
        {QStringLiteral("월근태"),
         companyName + QStringLiteral("  %1년 %2월 근태").arg(year).arg(month),
         std::nullopt,
         {QStringLiteral("근무일"), QStringLiteral("사번"), QStringLiteral("성명"),
          QStringLiteral("부서"), QStringLiteral("상태"), QStringLiteral("출근"),
          QStringLiteral("퇴근"), QStringLiteral("근무(분)"), QStringLiteral("연장(분)"),
          QStringLiteral("야간(분)"), QStringLiteral("지각(분)"), QStringLiteral("비고")},
         2,
         std::nullopt},
        rows);
}

QByteArray OpsExport::auditExcel(const QList<AuditLog> &entries) {
    QList<ListRow> rows;
    for (const AuditLog &e : entries) {
        // The entity id is written as text so that an entry without one can have an empty cell.
        rows.append({e.createdAt, e.actorLabel(), L::text(e.actorRole), auditActionLabel(e.action),
                     auditEntityLabel(e.entityType),
                     e.entityId ? QString::number(*e.entityId) : QString(), L::text(e.detail)});
    }
    return L::bytes({QStringLiteral("감사로그"),
                     QStringLiteral("감사 로그"),
                     QStringLiteral("%1건 · 민감값은 포함하지 않습니다.").arg(entries.size()),
                     {QStringLiteral("시각"), QStringLiteral("작업자"), QStringLiteral("역할"),
                      QStringLiteral("동작"), QStringLiteral("대상"), QStringLiteral("대상ID"),
                      QStringLiteral("내용")},
                     3,
                     std::nullopt},
                    rows);
}

QByteArray OpsExport::rosterExcel(const CompanyProfile &company, bool personalData,
                                  const QList<RosterRow> &roster) {
    QStringList headers{QStringLiteral("연번"),     QStringLiteral("사번"),
                        QStringLiteral("성명"),     QStringLiteral("부서"),
                        QStringLiteral("직위"),     QStringLiteral("고용형태"),
                        QStringLiteral("재직상태"), QStringLiteral("입사일"),
                        QStringLiteral("퇴사일"),   QStringLiteral("담당업무")};
    // This test and the one in the loop must agree, or the last three columns would lose their
    // headings or their cells.
    if (personalData)
        headers << QStringLiteral("생년월일") << QStringLiteral("연락처") << QStringLiteral("주소");
    QList<ListRow> rows;
    qint64 number = 0;
    for (const RosterRow &r : roster) {
        const Employee &e = r.employee;
        // The number is raised before use, so the first employee is 1. An employment type name on
        // the roster row wins over the label of the employee's code.
        ListRow row{++number,
                    e.employeeNo,
                    e.name,
                    L::text(e.departmentName),
                    L::text(e.positionName),
                    r.employmentTypeName ? *r.employmentTypeName : typeLabel(e.employmentType),
                    employmentStatusLabel(e.employmentStatus),
                    e.hireDate,
                    L::text(e.resignDate),
                    L::text(e.jobTitle)};
        if (personalData) {
            row << (r.identity ? L::text(r.identity->birthDate) : QString())
                << (r.contact ? L::text(r.contact->mobile) : QString()) << address(r.contact);
        }
        rows.append(row);
    }
    QString note = QStringLiteral("사업자 ") + company.businessNo + QStringLiteral("  ·  ") +
                   company.address + QStringLiteral("  ·  ") + company.phone;
    if (!company.representative.isEmpty())
        note += QStringLiteral("  ·  대표 ") + company.representative;
    // Row 1 holds the note and row 2 the head count, so the headings go to row 4 and the first
    // employee to row 5.
    return L::bytes({QStringLiteral("근로자명부"), company.name + QStringLiteral("  근로자 명부"),
                     note, headers, 4, QStringLiteral("명부 %1명").arg(roster.size())},
                    rows);
}
