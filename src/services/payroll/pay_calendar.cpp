/*
 * Works out the pay date of a wage month, its Korean label and the wage month still in progress at
 * a given moment.
 */
#include "services/payroll/pay_calendar.h"

#include <algorithm>

QDate PayCalendar::payDate(int year, int month, int payDay, bool nextMonth) {
    QDate first(year, month, 1);
    if (nextMonth) {
        first = first.addMonths(1);
    }
    // Clamped after the move to the next month, so the length of the paying month counts: January
    // wages due on day 31 of the next month fall on 28 or 29 February.
    const int day = std::clamp(payDay, 1, first.daysInMonth());
    return QDate(first.year(), first.month(), day);
}

QString PayCalendar::label(const PaySchedule &schedule) {
    QString text = schedule.nextMonth ? QStringLiteral("익월") : QStringLiteral("당월");
    if (schedule.payDay < 31) {
        text += QStringLiteral(" %1일").arg(schedule.payDay);
    } else {
        text += QStringLiteral(" 말일");
    }
    return text;
}

// With pay on the 10th of the next month, 5 March still gives 1 February, and noon on 10 March
// gives 1 March.
QDate PayCalendar::pipelineMonth(const QDateTime &now, const PaySchedule &schedule) {
    const QDate current(now.date().year(), now.date().month(), 1);
    if (schedule.nextMonth) {
        const QDate previous = current.addMonths(-1);
        const QDate paid =
            payDate(previous.year(), previous.month(), schedule.payDay, schedule.nextMonth);
        // The previous month stays in progress up to and including 00:00 of its pay date.
        if (now <= QDateTime(paid, QTime(0, 0))) {
            return previous;
        }
    }
    return current;
}
