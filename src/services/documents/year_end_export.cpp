/*
 * Turns a list of settlements into the bytes of a one-sheet Excel file. Each settlement becomes
 * one row of plain values, and the rows go to the shared list workbook together with the titles
 * and headings.
 */
#include "services/documents/year_end_export.h"

#include "services/documents/list_workbook.h"

QByteArray YearEndExport::buildExcel(const QString &companyName, int year,
                                     const QList<YearEndSettlement> &settlements) {
    using L = ListWorkbook;
    QList<ListRow> rows;
    for (const YearEndSettlement &s : settlements) {
        // These sixteen values must stay in the order of the sixteen headings below, since they
        // are matched by position alone. The seventh, 총급여, is worked out here: gross pay
        // 30,000,000 plus other earnings 1,000,000 less tax-free meals 2,400,000 gives 28,600,000.
        rows.append({L::text(s.employeeNo), L::text(s.employeeName), L::text(s.departmentName),
                     s.status, s.payroll.payrollMonths, s.payroll.grossPay,
                     s.payroll.grossPay + s.extras.otherEarned - s.tax.mealTaxFree,
                     s.tax.earnedDeduction, s.tax.incomeDeduction, s.tax.taxBase,
                     s.tax.calculatedTax, s.tax.taxCredit, s.tax.determinedTax,
                     s.payroll.withheldIncomeTax, s.tax.incomeTaxDiff, s.tax.localTaxDiff});
    }
    return L::bytes(
        {QStringLiteral("연말정산"),
         companyName + QStringLiteral("  %1년 연말정산").arg(year),
         QStringLiteral("간이 추계. 국세청 신고 파일·법정 원천징수영수증이 아닙니다."),
         {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("부서"),
          QStringLiteral("상태"), QStringLiteral("급여월수"), QStringLiteral("지급합계"),
          QStringLiteral("총급여"), QStringLiteral("근로소득공제"), QStringLiteral("소득공제"),
          QStringLiteral("과세표준"), QStringLiteral("산출세액"), QStringLiteral("세액공제"),
          QStringLiteral("결정세액"), QStringLiteral("기납부소득세"), QStringLiteral("소득세차감"),
          QStringLiteral("지방세차감")},
         3,
         std::nullopt},
        rows);
}
