/*
 * Builds two list workbooks from rows the caller has already gathered: the insurance roster of a
 * period and the withholding list of a month. Both functions work alike: they copy each record
 * into a ListRow in input order, then hand ListWorkbook the rows with a layout of sheet name,
 * title, note and headers. Nothing is filtered or added up here, so an empty list still goes
 * through to ListWorkbook.
 */
#include "services/documents/tax_roster_export.h"

#include "services/documents/list_workbook.h"
#include "models/code_labels.h"

namespace {

// True becomes 공제 and false 제외, so the four insurance columns read as words.
QString deducted(bool yes) { return yes ? QStringLiteral("공제") : QStringLiteral("제외"); }

}  // namespace

QByteArray TaxRosterExport::insuranceExcel(const QString &companyName, const QString &periodStart,
                                           const QString &periodEnd,
                                           const QList<InsuranceRosterRow> &roster) {
    QList<ListRow> rows;
    for (const InsuranceRosterRow &r : roster) {
        // Ten values for ten headers; the order here has to follow the header list below.
        rows.append({r.event, r.employeeNo, r.employeeName, ListWorkbook::text(r.departmentName),
                     r.eventDate, deducted(r.np), deducted(r.hi), deducted(r.ltc), deducted(r.ei),
                     incomeTaxTypeLabel(r.taxType)});
    }
    return ListWorkbook::bytes(
        {QStringLiteral("취득상실"),
         companyName + QStringLiteral("  4대보험 취득·상실 명부"),
         QStringLiteral("기간 ") + periodStart + QStringLiteral(" ~ ") + periodEnd +
             QStringLiteral(". 신고용 EDI 파일이 아닙니다."),
         {QStringLiteral("구분"), QStringLiteral("사번"), QStringLiteral("성명"),
          QStringLiteral("부서"), QStringLiteral("일자"), QStringLiteral("국민연금"),
          QStringLiteral("건강보험"), QStringLiteral("장기요양"), QStringLiteral("고용보험"),
          QStringLiteral("소득세유형")},
         3,
         std::nullopt},
        rows);
}

QByteArray TaxRosterExport::withholdingExcel(const QString &companyName, int year, int month,
                                             const QString &status,
                                             const QList<LaborCostEmployeeRow> &employees) {
    QList<ListRow> rows;
    for (const LaborCostEmployeeRow &r : employees) {
        // Twelve values for twelve headers, in the same order. The deduction total and the net pay
        // come from the record and are not worked out from the other columns.
        rows.append({r.employeeNo, r.employeeName, ListWorkbook::text(r.departmentName), r.grossPay,
                     r.it, r.lit, r.np, r.hi, r.ltc, r.ei, r.totalDeduction, r.netPay});
    }
    return ListWorkbook::bytes(
        {QStringLiteral("원천징수부"),
         companyName + QStringLiteral("  %1년 %2월 갑종근로소득 원천징수부").arg(year).arg(month),
         QStringLiteral(
             "사내 집계입니다. 국세청 신고 파일·법정 원천징수부가 아닙니다. 급여월 상태: ") +
             periodStatusLabel(status),
         {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("부서"),
          QStringLiteral("총지급"), QStringLiteral("소득세"), QStringLiteral("지방소득세"),
          QStringLiteral("국민연금"), QStringLiteral("건강보험"), QStringLiteral("장기요양"),
          QStringLiteral("고용보험"), QStringLiteral("공제합계"), QStringLiteral("실지급")},
         3,
         std::nullopt},
        rows);
}
