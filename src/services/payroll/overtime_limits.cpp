/*
 * Adds daily minutes of overtime and work up into weeks that start on Monday, then returns a
 * Korean warning text for each limit a week exceeds. Both maps feed one set of weekly totals, and
 * a focus date narrows the report only after all the weeks are summed.
 */
#include "services/payroll/overtime_limits.h"

#include "services/payroll/pay_period_days.h"

namespace {

// In minutes, like the map values: 720 and 3120. A week of exactly 720 overtime minutes gives no
// warning, one of 721 does.
constexpr int kWeeklyOvertimeLimit = 12 * 60;
constexpr int kWeeklyWorkLimit = 52 * 60;

struct WeekTotals {
    int overtime = 0;
    int work = 0;
};

// Days of one week share a key even across a year's end: 2025-01-01, a Wednesday, goes to
// "2024-12-30".
QString weekKey(const QString &date) {
    return PayPeriodDays::ymd(PayPeriodDays::weekMonday(PayPeriodDays::parseYmd(date)));
}

}  // namespace

QStringList OvertimeLimits::warnings(const QMap<QString, int> &overtimeByDate,
                                     const QMap<QString, int> &workByDate,
                                     const std::optional<QDate> &focusDate) {
    QStringList texts;
    if (focusDate) {
        const int today = overtimeByDate.value(PayPeriodDays::ymd(*focusDate), 0);
        if (today > 0) {
            texts << QStringLiteral("오늘 연장 %1분입니다. 주 12시간·주 52시간을 넘기지 않는지 "
                                    "확인하세요.")
                         .arg(today);
        }
    }

    // QMap keeps the Monday keys sorted, which is the order the weeks are reported in.
    QMap<QString, WeekTotals> weeks;
    for (auto it = workByDate.cbegin(); it != workByDate.cend(); ++it) {
        WeekTotals &week = weeks[weekKey(it.key())];
        week.work += it.value();
        week.overtime += overtimeByDate.value(it.key(), 0);
    }
    // Adds the days that have overtime but no work entry; the loop above already took the others,
    // so no overtime counts twice.
    for (auto it = overtimeByDate.cbegin(); it != overtimeByDate.cend(); ++it) {
        if (!workByDate.contains(it.key())) {
            weeks[weekKey(it.key())].overtime += it.value();
        }
    }

    for (auto it = weeks.cbegin(); it != weeks.cend(); ++it) {
        const QDate monday = PayPeriodDays::parseYmd(it.key());
        if (focusDate && (monday > *focusDate || monday.addDays(6) < *focusDate)) {
            continue;
        }
        if (it->overtime > kWeeklyOvertimeLimit) {
            texts << QStringLiteral("%1 주 연장이 %2분으로 12시간을 넘었습니다.")
                         .arg(it.key())
                         .arg(it->overtime);
        }
        if (it->work > kWeeklyWorkLimit) {
            texts << QStringLiteral("%1 주 근로가 %2분으로 52시간을 넘었습니다.")
                         .arg(it.key())
                         .arg(it->work);
        }
    }
    return texts;
}
