/*
 * Turns leave allowance settlements into a one-sheet workbook, with one row per settlement in the
 * order given. Each settlement and its calculation result are flattened into thirteen cells, which
 * ListWorkbook lays out under thirteen headings and encodes. No amount is computed here; the
 * figures are taken from the result as they stand.
 */
#include "services/documents/leave_allowance_export.h"

#include "services/documents/list_workbook.h"
#include "models/code_labels.h"

QByteArray LeaveAllowanceExport::buildExcel(const QString &companyName,
                                            const QList<LeaveAllowanceSettlement> &settlements) {
    using L = ListWorkbook;
    QList<ListRow> rows;
    for (const LeaveAllowanceSettlement &s : settlements) {
        const LeaveAllowanceCalcResult &r = s.result;
        rows.append({L::text(s.employeeNo), L::text(s.employeeName), L::text(s.departmentName),
                     leaveAllowanceKindLabel(s.kind), s.status, s.year, s.asOfDate, r.granted,
                     r.used, r.remaining, r.manual ? QStringLiteral("Y") : QString(), r.dailyWage,
                     r.amount});
    }
    // Cells and headings are matched by position alone, so a new column has to go into both lists
    // at the same place.
    return L::bytes({QStringLiteral("연차수당"),
                     companyName + QStringLiteral("  연차수당 산정"),
                     QStringLiteral("사내 산정. 법정 자문이 아니며, 급여대장에 자동으로 넣지 "
                                    "않습니다. 확정 후 급여월을 골라 넣을 수 "
                                    "있습니다."),
                     {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("부서"),
                      QStringLiteral("종류"), QStringLiteral("상태"), QStringLiteral("귀속연도"),
                      QStringLiteral("기준일"), QStringLiteral("부여"), QStringLiteral("사용"),
                      QStringLiteral("잔여"), QStringLiteral("수동잔여"),
                      QStringLiteral("통상일액"), QStringLiteral("수당")},
                     3,
                     std::nullopt},
                    rows);
}
