/*
 * Turns a list of severance settlements into the bytes of a list workbook. Each settlement becomes
 * one row, with identity and dates taken from the settlement and the day counts and amounts from
 * its calculation result; ListWorkbook then gets the title, note, headers and rows together.
 */
#include "services/documents/severance_export.h"

#include "services/documents/list_workbook.h"
#include "models/code_labels.h"

QByteArray SeveranceExport::buildExcel(const QString &companyName,
                                       const QList<SeveranceSettlement> &settlements) {
    using L = ListWorkbook;
    QList<ListRow> rows;
    for (const SeveranceSettlement &s : settlements) {
        const SeveranceCalcResult &r = s.result;
        // The fifteen values stand in the order of the fifteen headers below; a value added or
        // moved here needs the same change there.
        rows.append({L::text(s.employeeNo), L::text(s.employeeName), L::text(s.departmentName),
                     severanceKindLabel(s.kind), s.status, s.asOfDate, s.hireDateSnapshot,
                     r.serviceDays, r.serviceYears, r.wage3mTotal, r.avgWageDaily,
                     r.ordinaryWageDaily, r.usedWageDaily, r.amount, L::text(s.reason)});
    }
    return L::bytes(
        {QStringLiteral("퇴직금"),
         companyName + QStringLiteral("  퇴직금 산정"),
         QStringLiteral("사내 산정. 법정 자문이 아니며, DB/DC 이전·IRP 파일이 아닙니다."),
         {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("부서"),
          QStringLiteral("종류"), QStringLiteral("상태"), QStringLiteral("기준일"),
          QStringLiteral("입사일"), QStringLiteral("근속일"), QStringLiteral("근속연수"),
          QStringLiteral("3개월임금"), QStringLiteral("평균일액"), QStringLiteral("통상일액"),
          QStringLiteral("적용일액"), QStringLiteral("퇴직금"), QStringLiteral("사유")},
         3,
         std::nullopt},
        rows);
}
