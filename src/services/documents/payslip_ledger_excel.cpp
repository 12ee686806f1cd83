#include "services/documents/payslip_export.h"

#include "models/stored_codes.h"
#include "services/documents/excel_paint.h"

namespace {

// Who the worker is and what the month's wage was computed on, as the wage ledger must state.
const QStringList kLeadHeaders{
    QStringLiteral("사번"),     QStringLiteral("성명"),        QStringLiteral("부서"),
    QStringLiteral("담당업무"), QStringLiteral("입사일"),      QStringLiteral("월 기본급"),
    QStringLiteral("시급"),     QStringLiteral("통상시급"),    QStringLiteral("주소정근로시간"),
    QStringLiteral("근로일수"), QStringLiteral("유급휴가일수")};
// The columns that name a row, repeated beside every band of a printed ledger.
constexpr int kNamingColumns = 2;
const int kFirstDays = static_cast<int>(kLeadHeaders.indexOf(QStringLiteral("근로일수")));
const QStringList kHourHeaders{QStringLiteral("근로시간"), QStringLiteral("연장시간"),
                               QStringLiteral("야간시간"), QStringLiteral("휴일시간")};
const QStringList kMoneyHeaders{
    QStringLiteral("지급합계"),   QStringLiteral("공제합계"),   QStringLiteral("실지급액"),
    QStringLiteral("국민연금"),   QStringLiteral("건강보험"),   QStringLiteral("장기요양"),
    QStringLiteral("고용보험"),   QStringLiteral("소득세"),     QStringLiteral("지방소득세"),
    QStringLiteral("국민(회사)"), QStringLiteral("건강(회사)"), QStringLiteral("요양(회사)"),
    QStringLiteral("고용(회사)"), QStringLiteral("고용안정"),   QStringLiteral("산재"),
    QStringLiteral("회사부담합"), QStringLiteral("인건비"),
};

// One earning column: a pay code and the name it is listed under.
struct EarningColumn {
    QString code;
    QString name;
};

// The month's earning codes in one order that keeps each payroll's own order: a code not seen
// before goes right after the code that precedes it in that payroll. The three premiums are
// always listed, as on the payslip.
QList<EarningColumn> earningColumns(const QList<LaborCostEmployeeRow> &rows) {
    QList<EarningColumn> columns;
    const auto indexOf = [&columns](const QString &code) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns[i].code == code) return i;
        }
        return qsizetype(-1);
    };
    for (const LaborCostEmployeeRow &row : rows) {
        qsizetype after = -1;
        for (const PayrollItem &item : row.earnings) {
            qsizetype at = indexOf(item.typeCode);
            if (at < 0) {
                at = after + 1;
                columns.insert(at, {item.typeCode, item.typeName});
            }
            after = at;
        }
    }
    for (const auto &[code, name] : PayslipExport::kListedPremiums) {
        if (indexOf(QString::fromLatin1(code)) < 0)
            columns.append({QString::fromLatin1(code), QString::fromUtf8(name)});
    }
    return columns;
}

qint64 earningOf(const LaborCostEmployeeRow &row, const QString &code) {
    qint64 amount = 0;
    for (const PayrollItem &item : row.earnings) {
        if (item.typeCode == code) amount += item.amount;
    }
    return amount;
}

qint64 employerTotalOf(const LaborCostEmployeeRow &r) {
    return r.npEr + r.hiEr + r.ltcEr + r.eiEr + r.eiStab + r.wc;
}

// The figures of the money columns after the earnings, in header order.
QList<qint64> moneyOf(const LaborCostEmployeeRow &r) {
    const qint64 employer = employerTotalOf(r);
    return {r.grossPay,
            r.totalDeduction,
            r.netPay,
            r.np,
            r.hi,
            r.ltc,
            r.ei,
            r.it,
            r.lit,
            r.npEr,
            r.hiEr,
            r.ltcEr,
            r.eiEr,
            r.eiStab,
            r.wc,
            employer,
            r.grossPay + employer};
}

QList<qint64> minutesOf(const LaborCostEmployeeRow &r) {
    return {r.workMinutes, r.overtimeMinutes, r.nightMinutes, r.holidayMinutes};
}

// The lead cells: text, the wage basis in won and hours, the days; a wage the worker is not paid
// by, or a basis without a wage term, stays an empty cell.
QList<std::pair<ExcelValue, ExcelRole>> leadOf(const LaborCostEmployeeRow &r) {
    const auto wonOrEmpty = [](qint64 amount) {
        return std::pair<ExcelValue, ExcelRole>{
            amount > 0 ? ExcelValue(amount) : ExcelValue(QString()), ExcelRole::text};
    };
    const std::optional<WageBasis> &w = r.wageBasis;
    return {{r.employeeNo, ExcelRole::text},
            {r.employeeName, ExcelRole::text},
            {r.departmentName.value_or(QString()), ExcelRole::text},
            {r.jobTitle.value_or(QString()), ExcelRole::text},
            {r.hireDate, ExcelRole::text},
            wonOrEmpty(w ? w->monthlyBase : 0),
            wonOrEmpty(w ? w->hourlyRate : 0),
            wonOrEmpty(w ? w->ordinaryHourly : 0),
            {w ? ExcelValue(w->weeklyHours) : ExcelValue(QString()), ExcelRole::count},
            {r.daysWorked, ExcelRole::count},
            {r.paidLeaveDays, ExcelRole::count}};
}

}  // namespace

QByteArray PayslipExport::buildLedgerExcel(const QString &companyName, const QString &payDate,
                                           const QString &periodLabel,
                                           const QList<LaborCostEmployeeRow> &rows) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("급여대장"));
    ExcelSheet &sheet = workbook.sheets.front();
    const QList<EarningColumn> earnings = earningColumns(rows);
    QStringList headers = kLeadHeaders + kHourHeaders;
    for (const EarningColumn &column : earnings) headers << column.name;
    headers += kMoneyHeaders;
    const int span = static_cast<int>(headers.size());

    ExcelPaint::title(sheet, companyName + QStringLiteral("  급여대장"), span);
    ExcelPaint::note(sheet, 1, periodLabel + QStringLiteral("  ·  지급일 ") + payDate, span);
    ExcelPaint::section(sheet, 2,
                        QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  ") +
                            QString::number(rows.size()) + QStringLiteral("명"),
                        span);
    ExcelPaint::headers(sheet, 3, headers);
    sheet.markLeadColumns(kNamingColumns);

    // Days and hours as numbers that sum, every figure after them in won; the totals sum them
    // all but the wage basis.
    double daysWorked = 0;
    double paidLeaveDays = 0;
    QList<qint64> minuteTotals(kHourHeaders.size(), 0);
    QList<qint64> earningTotals(earnings.size(), 0);
    QList<qint64> moneyTotals(kMoneyHeaders.size(), 0);
    const int firstHours = static_cast<int>(kLeadHeaders.size());
    const int firstFigure = firstHours + static_cast<int>(kHourHeaders.size());
    int row = 4;
    for (const LaborCostEmployeeRow &r : rows) {
        // Every second data row is striped: the sheet's odd rows.
        const bool striped = row % 2 == 1;
        const auto lead = leadOf(r);
        for (int column = 0; column < lead.size(); ++column)
            ExcelPaint::put(sheet, column, row, lead[column].first, lead[column].second, striped);
        daysWorked += r.daysWorked;
        paidLeaveDays += r.paidLeaveDays;
        const QList<qint64> minutes = minutesOf(r);
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            ExcelPaint::put(sheet, firstHours + static_cast<int>(i), row,
                            ExcelPaint::hours(minutes[i]), ExcelRole::hours, striped);
            minuteTotals[i] += minutes[i];
        }
        QList<qint64> figures;
        for (qsizetype i = 0; i < earnings.size(); ++i) {
            figures << earningOf(r, earnings[i].code);
            earningTotals[i] += figures.last();
        }
        const QList<qint64> money = moneyOf(r);
        for (qsizetype i = 0; i < money.size(); ++i) moneyTotals[i] += money[i];
        figures += money;
        for (qsizetype i = 0; i < figures.size(); ++i) {
            ExcelPaint::put(sheet, firstFigure + static_cast<int>(i), row, figures[i],
                            ExcelRole::text, striped);
        }
        ++row;
    }

    // The styling layer runs the band across the empty cells of the row.
    ExcelPaint::put(sheet, 1, row, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::putTotal(sheet, kFirstDays, row, daysWorked, ExcelRole::count);
    ExcelPaint::putTotal(sheet, kFirstDays + 1, row, paidLeaveDays, ExcelRole::count);
    for (qsizetype i = 0; i < minuteTotals.size(); ++i) {
        ExcelPaint::putTotal(sheet, firstHours + static_cast<int>(i), row,
                             ExcelPaint::hours(minuteTotals[i]), ExcelRole::hours);
    }
    const QList<qint64> figureTotals = earningTotals + moneyTotals;
    for (qsizetype i = 0; i < figureTotals.size(); ++i) {
        ExcelPaint::put(sheet, firstFigure + static_cast<int>(i), row, figureTotals[i],
                        ExcelRole::total);
    }
    return ExcelPaint::bytes(workbook);
}
