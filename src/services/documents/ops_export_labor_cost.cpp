/*
 * Builds the labor cost workbook in two passes. The first lists the employees and sums gross pay,
 * deductions and net pay, then writes these sums in the row that ListWorkbook::fill returns. The
 * second lists the months on their own sheet and collects their gross and net figures as chart
 * series. The workbook is encoded with the chart picture if there are months, otherwise without
 * it.
 */
#include "services/documents/ops_export.h"

#include "services/documents/excel_chart.h"
#include "services/documents/excel_paint.h"
#include "services/documents/list_workbook.h"

namespace {

// Positions, counted from 0, of cells that employeeRow writes and the headings name; moving a
// column there means changing it here, or the totals land under the wrong heading.
enum Column { kName = 1, kGross = 8, kDeduction = 15, kNet = 16 };

ListRow employeeRow(const LaborCostEmployeeRow &r) {
    // Per employee the employer's share leaves the accident insurance out: it stands beside it.
    const qint64 employer = r.npEr + r.hiEr + r.ltcEr + r.eiEr + r.eiStab;
    return {r.employeeNo,
            r.employeeName,
            ListWorkbook::text(r.departmentName),
            r.workDays,
            r.basePay,
            r.weeklyHoliday,
            r.overtime,
            r.night,
            r.grossPay,
            r.np,
            r.hi,
            r.ltc,
            r.ei,
            r.it,
            r.lit,
            r.totalDeduction,
            r.netPay,
            employer,
            r.wc};
}

}  // namespace

QByteArray OpsExport::laborCostExcel(const QString &companyName, int year, int month,
                                     const QList<LaborCostEmployeeRow> &employees,
                                     const QList<LaborCostPeriod> &months,
                                     const ExcelChartColours &colours, const QColor &grossColour,
                                     const QColor &netColour) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("인건비"));
    QList<ListRow> rows;
    // Only these three amounts are totalled; with no employees they stay 0 and the total row still
    // appears, directly under the headings.
    qint64 gross = 0, deduction = 0, net = 0;
    for (const LaborCostEmployeeRow &r : employees) {
        rows.append(employeeRow(r));
        gross += r.grossPay;
        deduction += r.totalDeduction;
        net += r.netPay;
    }
    ExcelSheet &sheet = workbook.sheets.front();
    // The returned row is the first free one: with 5 employees the data takes rows 4 to 8 and the
    // total goes to row 9.
    const int totalRow = ListWorkbook::fill(
        sheet,
        {QStringLiteral("인건비"),
         companyName + QStringLiteral("  %1년 %2월 인건비").arg(year).arg(month),
         QStringLiteral("사원별 지급·공제·회사부담 · 월별 합계·그래프는 「월별합계」 시트"),
         {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("부서"),
          QStringLiteral("근무일"), QStringLiteral("기본급"), QStringLiteral("주휴"),
          QStringLiteral("연장"), QStringLiteral("야간"), QStringLiteral("총지급"),
          QStringLiteral("국민연금"), QStringLiteral("건강보험"), QStringLiteral("장기요양"),
          QStringLiteral("고용보험"), QStringLiteral("소득세"), QStringLiteral("지방소득세"),
          QStringLiteral("공제합계"), QStringLiteral("실지급"), QStringLiteral("회사부담"),
          QStringLiteral("산재")},
         3,
         std::nullopt},
        rows);
    ExcelPaint::put(sheet, kName, totalRow, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::put(sheet, kGross, totalRow, gross, ExcelRole::total);
    ExcelPaint::put(sheet, kDeduction, totalRow, deduction, ExcelRole::total);
    ExcelPaint::put(sheet, kNet, totalRow, net, ExcelRole::total);

    // The month figures come from the period records and are not added up from the employees
    // above.
    QList<ListRow> monthRows;
    ExcelChartPlan chart{QStringLiteral("%1년 월별 총지급·실지급").arg(year), {}, {}, 960, 420};
    ExcelChartSeries grossSeries{QStringLiteral("총지급"), {}, grossColour};
    ExcelChartSeries netSeries{QStringLiteral("실지급"), {}, netColour};
    for (const LaborCostPeriod &p : months) {
        // Per month the employer's share holds every employer line, the accident insurance too.
        monthRows.append({p.month, p.employeeCount, p.grossPay, p.fourInsurance, p.totalDeduction,
                          p.netPay, p.employerInsurance, p.wc});
        chart.categories << QStringLiteral("%1월").arg(p.month);
        grossSeries.values << double(p.grossPay);
        netSeries.values << double(p.netPay);
    }
    // The series are handed over once both are filled, as the chart gets copies that later
    // additions would not reach.
    chart.series = {grossSeries, netSeries};
    ListWorkbook::fill(
        workbook.sheet(QStringLiteral("월별합계")),
        {QStringLiteral("월별합계"),
         companyName + QStringLiteral("  %1년 인건비 월별").arg(year),
         QStringLiteral("월별 합계 표와 아래에 총지급·실지급 그래프"),
         {QStringLiteral("월"), QStringLiteral("인원"), QStringLiteral("총지급"),
          QStringLiteral("4대보험(근로자)"), QStringLiteral("공제합계"), QStringLiteral("실지급"),
          QStringLiteral("회사부담"), QStringLiteral("산재")},
         3,
         std::nullopt},
        monthRows);
    // Leaving here keeps the month sheet with its headings but draws no chart from empty series.
    if (months.isEmpty()) return ExcelPaint::bytes(workbook);
    // For twelve months the table ends in row 15, so the picture starts in row 18 and its end row
    // is 34.
    const int n = static_cast<int>(months.size());
    // Two empty rows under the table, then the picture over columns A to I and 16 rows.
    return ExcelChart::bytesWithCharts(
        workbook, {{QStringLiteral("월별합계"), ExcelChart::renderLine(colours, chart), 0, n + 6, 9,
                    n + 22}});
}
