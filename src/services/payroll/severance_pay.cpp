#include "services/payroll/severance_pay.h"

#include "services/payroll/exact_fraction.h"
#include "services/payroll/pay_period_days.h"

#include <algorithm>

qint64 SeverancePay::ordinaryWageDaily(qint64 monthlyBaseSalary) {
    if (monthlyBaseSalary <= 0) {
        return 0;
    }
    return ExactFraction(monthlyBaseSalary * 12, 365).rounded();
}

qint64 SeverancePay::inclusiveDays(const QDate &from, const QDate &to) {
    if (to < from) {
        return 0;
    }
    return from.daysTo(to) + 1;
}

QDate SeverancePay::serviceStart(const QString &hireDate,
                                 const std::optional<QString> &lastInterimAsOf) {
    const QDate hire = PayPeriodDays::parseYmd(hireDate);
    if (!lastInterimAsOf || lastInterimAsOf->trimmed().isEmpty()) {
        return hire;
    }
    const QDate afterInterim = PayPeriodDays::parseYmd(lastInterimAsOf->trimmed()).addDays(1);
    return std::max(hire, afterInterim);
}

std::vector<std::pair<int, int>> SeverancePay::calendarMonthsEndingOn(const QDate &date) {
    std::vector<std::pair<int, int>> months;
    const QDate first(date.year(), date.month(), 1);
    for (int back = 2; back >= 0; --back) {
        const QDate month = first.addMonths(-back);
        months.emplace_back(month.year(), month.month());
    }
    return months;
}

SeveranceCalcResult SeverancePay::calculate(const SeveranceCalcInput &input) {
    const QDate asOf = PayPeriodDays::parseYmd(input.asOfDate);
    const QDate start = serviceStart(input.hireDate, input.lastInterimAsOf);

    SeveranceCalcResult result;
    result.serviceStart = PayPeriodDays::ymd(start);
    result.asOfDate = PayPeriodDays::ymd(asOf);
    result.serviceDays = inclusiveDays(start, asOf);

    const auto months = calendarMonthsEndingOn(asOf);
    QDate wageStart(months.front().first, months.front().second, 1);
    wageStart = std::min(std::max(wageStart, start), asOf);
    result.wagePeriodStart = PayPeriodDays::ymd(wageStart);
    result.wagePeriodEnd = result.asOfDate;
    result.wagePeriodDays = inclusiveDays(wageStart, asOf);

    bool fallback = false;
    qint64 total = 0;
    for (const auto &[year, month] : months) {
        const auto found = std::find_if(
            input.monthWages.cbegin(), input.monthWages.cend(), [&](const SeveranceMonthWage &w) {
                return w.year == year && w.month == month && w.locked;
            });
        // A month whose payroll is not yet read-only counts the base salary instead.
        SeveranceMonthWage wage = found != input.monthWages.cend()
            ? *found
            : SeveranceMonthWage{year, month, input.monthlyBaseSalary, false};
        fallback = fallback || found == input.monthWages.cend();
        total += wage.amount;
        result.monthWages << wage;
    }
    result.wage3mManual = input.wage3mTotal.has_value();
    result.wage3mTotal = input.wage3mTotal.value_or(total);
    result.usedFallbackWages = fallback && !result.wage3mManual;

    result.avgWageDaily = result.wagePeriodDays > 0
        ? ExactFraction(result.wage3mTotal, result.wagePeriodDays).rounded()
        : 0;
    result.ordinaryWageDaily = ordinaryWageDaily(input.monthlyBaseSalary);
    result.usedWageDaily = std::max(result.avgWageDaily, result.ordinaryWageDaily);

    result.serviceYears = static_cast<double>(result.serviceDays) / 365.0;
    result.underOneYear = result.serviceYears < 1.0;
    result.amount = result.serviceDays > 0
        ? (ExactFraction(result.usedWageDaily * 30) * ExactFraction(result.serviceDays, 365))
              .rounded()
        : 0;
    return result;
}
