#include "services/payroll/statutory_leave.h"

#include "services/payroll/ordinary_wage.h"

#include <algorithm>
#include <cmath>

QDate StatutoryLeave::addMonths(const QDate &date, int months) {
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    return QDate(first.year(), first.month(), std::min(date.day(), first.daysInMonth()));
}

QDate StatutoryLeave::addYears(const QDate &date, int years) { return addMonths(date, years * 12); }

int StatutoryLeave::completedYears(const QDate &hire, const QDate &date) {
    int years = 0;
    while (addYears(hire, years + 1) <= date) {
        ++years;
    }
    return years;
}

double StatutoryLeave::daysForHire(const QDate &asOf, const QDate &hire,
                                   const MonthAttended &attendedMonth, int year) {
    const QDate cutOff = std::min(QDate(year, 12, 31), asOf);
    if (cutOff < hire) {
        return 0;
    }
    // The monthly days of the first year are granted on each monthly anniversary, in whichever
    // calendar year it falls; the year of the first anniversary holds those of its months
    // before it as well as the 15 days.
    const QDate firstAnniversary = addYears(hire, 1);
    int days = 0;
    for (int i = 1; i <= 11; ++i) {
        const QDate anniversary = addMonths(hire, i);
        if (anniversary.year() != year || anniversary > cutOff || anniversary >= firstAnniversary) {
            continue;
        }
        if (attendedMonth && attendedMonth(addMonths(hire, i - 1), anniversary)) {
            ++days;
        }
    }
    if (cutOff >= firstAnniversary) {
        const int years = completedYears(hire, cutOff);
        days += std::min(25, 15 + (years - 1) / 2);
    }
    return days;
}

double StatutoryLeave::forWeek(double fullTimeDays, double weeklyHours, double weeklyDays) {
    if (weeklyHours >= 40.0) return fullTimeDays;
    if (weeklyHours < OrdinaryWage::kShortWeekHours) return 0;
    // The law prices the shorter week in hours (days x hours / 40 x 8); in days of the
    // employee's own working day that is days x weekly days / 5.
    return std::round(fullTimeDays * weeklyDays / 5.0 * 10.0) / 10.0;
}
