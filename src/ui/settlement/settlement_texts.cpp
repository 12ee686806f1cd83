/*
 * Turns stored settlements and calculation results into the Korean lines shown on tiles and cards.
 * The functions keep no state here and recalculate neither severance nor leave figures; they
 * format the fields they are given. Absent names, numbers and departments become empty text while
 * the separator stays. Optional suffixes tell the reader where a figure came from, such as a
 * manual entry or an unconfirmed payroll.
 */
#include "ui/settlement/settlement_texts.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "utils/format.h"

#include <QtMath>

namespace SettlementTexts {

QString statusChip(const QString &status) {
    return status == QLatin1String(SettlementStatus::confirmed) ? QStringLiteral("확정 · 읽기 전용")
                                                                : QStringLiteral("계산됨");
}

// The 'f' format keeps trailing zeros and avoids exponents, so 2 with four decimals reads
// "2.0000".
QString years(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString severanceTileTitle(const SeveranceSettlement &s) {
    return s.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
           severanceKindLabel(s.kind);
}

// Years are rounded to two decimals here, against four in the preview: 400 days and 1.0959 years
// read "400일 (1.10년)".
QString severanceTileSubtitle(const SeveranceSettlement &s) {
    return s.asOfDate + QStringLiteral("  ·  근속 ") + QString::number(s.result.serviceDays) +
           QStringLiteral("일 (") + years(s.result.serviceYears, 2) + QStringLiteral("년)  ·  ") +
           won(s.result.amount) +
           (s.result.underOneYear ? QStringLiteral("  ·  1년 미만") : QString());
}

// The notices come first and the month lines vary in number, so a line's index from the top is not
// fixed. The last five lines are, ending with the severance amount.
QStringList severancePreviewLines(const SeveranceCalcResult &r) {
    QStringList lines;
    if (r.underOneYear)
        lines << QStringLiteral(
            "근속 1년 미만입니다. 금액은 계산하지만 지급 요건은 별도로 확인하세요.");
    if (r.usedFallbackWages)
        lines << QStringLiteral("확정 급여가 없는 달은 월 기본급으로 채웠습니다.");
    lines << QStringLiteral("근속 ") + r.serviceStart + QStringLiteral(" ~ ") + r.asOfDate +
                 QStringLiteral("  ·  ") + QString::number(r.serviceDays) + QStringLiteral("일 (") +
                 years(r.serviceYears, 4) + QStringLiteral("년)");
    lines << QStringLiteral("평균임금 기간 ") + r.wagePeriodStart + QStringLiteral(" ~ ") +
                 r.wagePeriodEnd + QStringLiteral("  ·  ") + QString::number(r.wagePeriodDays) +
                 QStringLiteral("일");
    for (const SeveranceMonthWage &m : r.monthWages) {
        lines << yearMonth(m.year, m.month) + QStringLiteral("  ") + won(m.amount) +
                     (m.locked ? QStringLiteral("  (확정 급여)") : QStringLiteral("  (기본급)"));
    }
    // A total marked manual was entered by hand, so it need not equal the sum of the months listed
    // above it.
    lines << QStringLiteral("3개월 임금 ") + won(r.wage3mTotal) +
                 (r.wage3mManual ? QStringLiteral("  (수동)") : QString());
    lines << QStringLiteral("평균임금 일액 ") + won(r.avgWageDaily);
    lines << QStringLiteral("통상임금 일액 ") + won(r.ordinaryWageDaily);
    lines << QStringLiteral("적용 일액 ") + won(r.usedWageDaily);
    lines << QStringLiteral("퇴직금 ") + won(r.amount);
    return lines;
}

QString leaveTileTitle(const LeaveAllowanceSettlement &s) {
    return s.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
           leaveAllowanceKindLabel(s.kind);
}

QString leaveTileSubtitle(const LeaveAllowanceSettlement &s) {
    return s.asOfDate + QStringLiteral("  ·  잔여 ") + realText(s.result.remaining) +
           QStringLiteral("일  ·  ") + won(s.result.amount);
}

// Gives four lines in every case. The manual mark belongs to the remaining days, which then need
// not equal granted less used.
QStringList leavePreviewLines(const LeaveAllowanceCalcResult &r) {
    return {QStringLiteral("부여 ") + realText(r.granted) + QStringLiteral("일  ·  사용 ") +
                realText(r.used) + QStringLiteral("일"),
            QStringLiteral("잔여 ") + realText(r.remaining) + QStringLiteral("일") +
                (r.manual ? QStringLiteral("  (수동)") : QString()),
            QStringLiteral("통상임금 일액 ") + won(r.dailyWage),
            QStringLiteral("연차수당 ") + won(r.amount)};
}

// For example, 40,000,000 gross plus 1,000,000 other income less 2,400,000 meal allowance gives
// 38,600,000.
qint64 yearEndTotalPay(const YearEndSettlement &s) {
    return s.payroll.grossPay + s.extras.otherEarned - s.tax.mealTaxFree;
}

QString yearEndDifference(qint64 incomeTaxDiff) {
    if (incomeTaxDiff == 0) return QStringLiteral("차감 없음");
    // The word carries the direction, so the sign is dropped: -150,000 is shown as a refund of
    // 150,000.
    if (incomeTaxDiff < 0) return QStringLiteral("환급 ") + won(-incomeTaxDiff);
    return QStringLiteral("추가납부 ") + won(incomeTaxDiff);
}

QString yearEndTileTitle(const YearEndSettlement &s) {
    return s.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
           s.employeeNo.value_or(QString());
}

// The difference shown is the stored incomeTaxDiff, not one worked out here from the withheld and
// determined tax beside it.
QStringList yearEndTileLines(const YearEndSettlement &s) {
    return {
        s.departmentName.value_or(QString()) + QStringLiteral("  ·  급여 ") +
            QString::number(s.payroll.payrollMonths) + QStringLiteral("개월  ·  총급여 ") +
            won(yearEndTotalPay(s)),
        QStringLiteral("기납부 ") + won(s.payroll.withheldIncomeTax) +
            QStringLiteral("  ·  결정 ") + won(s.tax.determinedTax) + QStringLiteral("  ·  ") +
            yearEndDifference(s.tax.incomeTaxDiff) +
            (s.payroll.usedDraftPayrolls ? QStringLiteral("  ·  미확정 급여 포함") : QString())};
}

}  // namespace SettlementTexts
