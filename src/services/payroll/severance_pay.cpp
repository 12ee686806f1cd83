/*
 * Works out severance pay as thirty days' wage for each 365 days of service and returns the steps
 * along with the amount. The three months up to the last day are split by calendar month, and each
 * gives its share of the locked pay or, failing that, of the contractual wage. Their sum over the
 * days of the period is the average daily wage, which is used unless the ordinary one is higher.
 * Day counts include both ends.
 */
#include "services/payroll/severance_pay.h"

#include "services/payroll/exact_fraction.h"
#include "services/payroll/ordinary_wage.h"
#include "services/payroll/pay_period_days.h"

#include <algorithm>

qint64 SeverancePay::inclusiveDays(const QDate &from, const QDate &to) {
    if (to < from) {
        return 0;
    }
    return from.daysTo(to) + 1;
}

// Service starts again the day after the last interim date, so earlier days are not counted twice.
// An interim date before the hire has no effect.
QDate SeverancePay::serviceStart(const QString &hireDate,
                                 const std::optional<QString> &lastInterimAsOf) {
    const QDate hire = PayPeriodDays::parseYmd(hireDate);
    if (!lastInterimAsOf || lastInterimAsOf->trimmed().isEmpty()) {
        return hire;
    }
    const QDate afterInterim = PayPeriodDays::parseYmd(lastInterimAsOf->trimmed()).addDays(1);
    return std::max(hire, afterInterim);
}

QDate SeverancePay::wagePeriodStart(const QDate &lastDay) {
    // QDate::addMonths holds the day at the end of a shorter month.
    return lastDay.addDays(1).addMonths(-3);
}

std::vector<std::pair<int, int>> SeverancePay::wagePeriodMonths(const QDate &lastDay) {
    std::vector<std::pair<int, int>> months;
    // Steps from first to first. A last day of 15 June starts the period on 16 March and so
    // touches four months.
    for (QDate month(wagePeriodStart(lastDay).year(), wagePeriodStart(lastDay).month(), 1);
         month <= lastDay; month = month.addMonths(1)) {
        months.emplace_back(month.year(), month.month());
    }
    return months;
}

SeveranceCalcResult SeverancePay::calculate(const SeveranceCalcInput &input) {
    const QDate asOf = PayPeriodDays::parseYmd(input.asOfDate);
    const QDate hire = PayPeriodDays::parseYmd(input.hireDate);
    const QDate start = serviceStart(input.hireDate, input.lastInterimAsOf);

    SeveranceCalcResult result;
    result.serviceStart = PayPeriodDays::ymd(start);
    result.asOfDate = PayPeriodDays::ymd(asOf);
    result.serviceDays = inclusiveDays(start, asOf);

    // Never before the service start, and never after the last day, so the period has at least one
    // day to divide by.
    const QDate wageStart = std::min(std::max(wagePeriodStart(asOf), start), asOf);
    result.wagePeriodStart = PayPeriodDays::ymd(wageStart);
    result.wagePeriodEnd = result.asOfDate;
    result.wagePeriodDays = inclusiveDays(wageStart, asOf);

    // What a month without a read-only payroll stands in with: the base, or for an hourly
    // term the rate times the monthly contractual hours.
    const qint64 monthlyWage =
        OrdinaryWage::monthly(input.monthlyBaseSalary, input.hourlyRate, input.weeklyHours);
    bool fallback = false;
    qint64 total = 0;
    for (const auto &[year, month] : wagePeriodMonths(asOf)) {
        const auto [first, last] = PayPeriodDays::monthRange(year, month);
        const qint64 inside = inclusiveDays(std::max(first, wageStart), std::min(last, asOf));
        if (inside == 0) continue;  // before the service began
        const auto found = std::find_if(input.monthWages.cbegin(), input.monthWages.cend(),
                                        [&](const SeveranceMonthWage &w) {
                                            return w.year == year && w.month == month && w.locked;
                                        });
        SeveranceMonthWage wage{year, month, 0, found != input.monthWages.cend()};
        if (wage.locked) {
            // The month's pay covers its employed days up to the last day; the period takes
            // its own days of them.
            const qint64 paid = inclusiveDays(std::max(first, hire), std::min(last, asOf));
            wage.amount = (ExactFraction(found->amount) * ExactFraction(inside, paid)).rounded();
        } else {
            // The contractual wage is for a whole month, so it is spread over all its calendar
            // days.
            wage.amount =
                (ExactFraction(monthlyWage) * ExactFraction(inside, first.daysInMonth())).rounded();
            fallback = true;
        }
        total += wage.amount;
        result.monthWages << wage;
    }
    // A total entered by hand replaces the sum, but the monthly figures are still returned. The
    // fallback flag is then off, as the result does not rest on them.
    result.wage3mManual = input.wage3mTotal.has_value();
    result.wage3mTotal = input.wage3mTotal.value_or(total);
    result.usedFallbackWages = fallback && !result.wage3mManual;

    result.avgWageDaily = result.wagePeriodDays > 0
                              ? ExactFraction(result.wage3mTotal, result.wagePeriodDays).rounded()
                              : 0;
    // The average wage is never below the ordinary wage of a day.
    result.ordinaryWageDaily =
        OrdinaryWage::daily(input.monthlyBaseSalary, input.hourlyRate, input.weeklyHours);
    result.usedWageDaily = std::max(result.avgWageDaily, result.ordinaryWageDaily);

    // The years are for display and the flag; the amount uses the exact days. 730 days at 100,000
    // a day give 3,000,000 × 2 = 6,000,000. Service under a year is flagged, yet its amount is
    // still worked out.
    result.serviceYears = static_cast<double>(result.serviceDays) / 365.0;
    result.underOneYear = result.serviceYears < 1.0;
    result.amount =
        result.serviceDays > 0
            ? (ExactFraction(result.usedWageDaily * 30) * ExactFraction(result.serviceDays, 365))
                  .rounded()
            : 0;
    return result;
}
