#include "services/documents/payslip_export.h"

#include "services/documents/excel_paint.h"

namespace {

const QStringList kHeaders{
    QStringLiteral("사번"),       QStringLiteral("성명"),       QStringLiteral("부서"),
    QStringLiteral("근무일"),     QStringLiteral("지급합계"),   QStringLiteral("공제합계"),
    QStringLiteral("실지급액"),   QStringLiteral("국민연금"),   QStringLiteral("건강보험"),
    QStringLiteral("장기요양"),   QStringLiteral("고용보험"),   QStringLiteral("소득세"),
    QStringLiteral("지방소득세"), QStringLiteral("국민(회사)"), QStringLiteral("건강(회사)"),
    QStringLiteral("요양(회사)"), QStringLiteral("고용(회사)"), QStringLiteral("고용안정"),
    QStringLiteral("산재"),       QStringLiteral("회사부담합"), QStringLiteral("인건비"),
};

// The columns of the figures the total row sums.
enum Column { kGross = 4, kDeduction = 5, kNet = 6, kEmployerTotal = 19, kLaborCost = 20 };

qint64 employerTotalOf(const LaborCostEmployeeRow &r) {
    return r.npEr + r.hiEr + r.ltcEr + r.eiEr + r.eiStab + r.wc;
}

}  // namespace

QByteArray PayslipExport::buildLedgerExcel(const QString &companyName, const QString &payDate,
                                           const QString &periodLabel,
                                           const QList<LaborCostEmployeeRow> &rows) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("급여대장"));
    ExcelSheet &sheet = workbook.sheets.front();
    const int span = static_cast<int>(kHeaders.size());

    ExcelPaint::title(sheet, companyName + QStringLiteral("  급여대장"), span);
    ExcelPaint::note(sheet, 1, periodLabel + QStringLiteral("  ·  지급일 ") + payDate, span);
    ExcelPaint::section(sheet, 2,
                        QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  ") +
                            QString::number(rows.size()) + QStringLiteral("명"),
                        span);
    ExcelPaint::headers(sheet, 3, kHeaders);

    qint64 gross = 0, deduction = 0, net = 0, employer = 0, laborCost = 0;
    int row = 4;
    for (const LaborCostEmployeeRow &r : rows) {
        const qint64 employerTotal = employerTotalOf(r);
        const QList<ExcelValue> values{
            r.employeeNo, r.employeeName, r.departmentName.value_or(QString()),
            r.workDays,   r.grossPay,     r.totalDeduction,
            r.netPay,     r.np,           r.hi,
            r.ltc,        r.ei,           r.it,
            r.lit,        r.npEr,         r.hiEr,
            r.ltcEr,      r.eiEr,         r.eiStab,
            r.wc,         employerTotal,  r.grossPay + employerTotal,
        };
        // Every second data row is striped: the sheet's odd rows.
        const bool striped = row % 2 == 1;
        for (int column = 0; column < values.size(); ++column) {
            ExcelPaint::put(sheet, column, row, values[column], ExcelRole::text, striped);
        }
        gross += r.grossPay;
        deduction += r.totalDeduction;
        net += r.netPay;
        employer += employerTotal;
        laborCost += r.grossPay + employerTotal;
        ++row;
    }

    ExcelPaint::put(sheet, 1, row, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::put(sheet, kGross, row, gross, ExcelRole::total);
    ExcelPaint::put(sheet, kDeduction, row, deduction, ExcelRole::total);
    ExcelPaint::put(sheet, kNet, row, net, ExcelRole::total);
    ExcelPaint::put(sheet, kEmployerTotal, row, employer, ExcelRole::total);
    ExcelPaint::put(sheet, kLaborCost, row, laborCost, ExcelRole::total);
    return ExcelPaint::bytes(workbook);
}
