/*
 * Turns the date texts of an employment into the day counts of a pay month. Hire date, resignation
 * date and period bounds are cut to one window with both ends included, and scheduled, leave and
 * attended days are counted by stepping through such windows a day at a time. Nothing is kept
 * between calls. Holidays and attended days are looked up by the text ymd builds, so those sets
 * must hold the same zero-padded form.
 */
#include "services/payroll/pay_period_days.h"

#include "utils/app_error.h"

#include <QStringList>

#include <algorithm>

namespace {

FormatError notADate(const QString &text) {
    return FormatError(QStringLiteral("날짜 형식이 아닙니다: ") + text);
}

}  // namespace

QDate PayPeriodDays::parseYmd(const QString &text) {
    // Empty parts are kept by the split, so "2025-03-" still has three parts and fails at the
    // number instead.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        throw notADate(text);
    }
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok) {
            throw notADate(text);
        }
    }
    const QDate date(numbers[0], numbers[1], numbers[2]);
    // A day that the month does not have (2025-02-30) would silently become some other date.
    if (!date.isValid()) {
        throw notADate(text);
    }
    return date;
}

// Month and day are padded to two digits, so 5 March 2025 gives "2025-03-05". Without the padding
// the set lookups would miss.
QString PayPeriodDays::ymd(const QDate &date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> PayPeriodDays::resignation(const std::optional<QString> &resignDate) {
    // Blank text has to be caught here, since parseYmd throws for it.
    if (!resignDate || resignDate->trimmed().isEmpty()) return std::nullopt;
    return parseYmd(resignDate->trimmed());
}

std::optional<PayPeriodDays::Window>
PayPeriodDays::employmentWindow(const QString &hireDate, const QDate &periodStart,
                                const QDate &periodEnd, const std::optional<QString> &resignDate) {
    const QDate start = std::max(parseYmd(hireDate), periodStart);
    QDate end = periodEnd;
    // A resignation only shortens the window; its own day still counts as employed. One after the
    // period changes nothing.
    if (const std::optional<QDate> resigned = resignation(resignDate);
        resigned && *resigned < end) {
        end = *resigned;
    }
    // Hired after the period or resigned before it: no day is left.
    if (end < start) {
        return std::nullopt;
    }
    return Window{start, end};
}

int PayPeriodDays::employedCalendarDays(const QString &hireDate, const QDate &periodStart,
                                        const QDate &periodEnd,
                                        const std::optional<QString> &resignDate) {
    const auto window = employmentWindow(hireDate, periodStart, periodEnd, resignDate);
    if (!window) {
        return 0;
    }
    // daysTo leaves out the first day: 15 to 31 March gives 16, plus 1 is 17.
    return static_cast<int>(window->first.daysTo(window->second)) + 1;
}

PayPeriodDays::Window PayPeriodDays::monthRange(int year, int month) {
    const QDate first(year, month, 1);
    return {first, first.addDays(first.daysInMonth() - 1)};
}

int PayPeriodDays::calendarDaysInMonth(int year, int month) {
    return QDate(year, month, 1).daysInMonth();
}

QSet<int> PayPeriodDays::weekdayCodes(const QString &text) {
    QSet<int> days;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int day = part.trimmed().toInt(&ok);
        // Unusable parts are dropped one by one, so "1, 3,x,9" gives {1, 3}.
        if (ok && day >= 1 && day <= 7) {
            days.insert(day);
        }
    }
    if (days.isEmpty()) {
        return {1, 2, 3, 4, 5};
    }
    return days;
}

bool PayPeriodDays::isScheduled(const QDate &date, const QSet<int> &weekdays,
                                const QSet<QString> &holidays) {
    return weekdays.contains(date.dayOfWeek()) && !holidays.contains(ymd(date));
}

double PayPeriodDays::scheduledDays(const QDate &start, const QDate &end,
                                    const QSet<QString> &holidays, const QSet<int> &weekdays) {
    double count = 0;
    for (QDate d = start; d <= end; d = d.addDays(1)) {
        if (isScheduled(d, weekdays, holidays)) {
            count += 1;
        }
    }
    return count;
}

double PayPeriodDays::leaveOnScheduled(const QSet<QString> &holidays, const QString &leaveStart,
                                       const QString &leaveEnd, const QSet<int> &weekdays,
                                       const QDate &windowStart, const QDate &windowEnd,
                                       double storedDays) {
    const QDate start = std::max(parseYmd(leaveStart), windowStart);
    const QDate end = std::min(parseYmd(leaveEnd), windowEnd);
    if (end < start) {
        return 0;
    }
    // One day is left after clipping, though the request may be longer: stored days of 3 with only
    // 31 March inside the window count as 1.
    if (start == end) {
        if (!isScheduled(start, weekdays, holidays) || storedDays <= 0) {
            return 0;
        }
        // A half day counts as stored; a full or longer figure on one day counts one day.
        return storedDays >= 1 ? 1 : storedDays;
    }
    const double scheduled = scheduledDays(start, end, holidays, weekdays);
    // The stored figure carries half days: Monday to Wednesday stored as 2.5 counts 2.5, not 3. A
    // figure of zero or less sets no cap here.
    if (storedDays > 0 && storedDays < scheduled) {
        return storedDays;
    }
    return scheduled;
}

double PayPeriodDays::workDays(double scheduled, double unpaidLeave, double absent) {
    return std::max(0.0, scheduled - unpaidLeave - absent);
}

// Wednesday is day 3 and goes back two days; Monday stays where it is.
QDate PayPeriodDays::weekMonday(const QDate &date) { return date.addDays(1 - date.dayOfWeek()); }

int PayPeriodDays::perfectWeeks(const QSet<QString> &attended, const QDate &windowStart,
                                const QDate &windowEnd, const QDate &hired,
                                const std::optional<QDate> &resigned, const QSet<QString> &holidays,
                                const QSet<int> &weekdays) {
    int weeks = 0;
    // Starts at the Monday on or before the window. For March 2025 that is 24 February, whose week
    // closes on 2 March and counts; the week of 31 March closes on 6 April and is passed over.
    for (QDate monday = weekMonday(windowStart); monday <= windowEnd; monday = monday.addDays(7)) {
        QDate closes = monday.addDays(6);
        if (resigned && *resigned < closes) closes = *resigned;
        if (closes < windowStart || closes > windowEnd) continue;
        bool required = false;
        bool allAttended = true;
        // Days before the hire are not asked for, so a midweek hire can still complete the first
        // week.
        for (QDate d = std::max(monday, hired); d <= closes; d = d.addDays(1)) {
            if (!isScheduled(d, weekdays, holidays)) continue;
            required = true;
            if (!attended.contains(ymd(d))) {
                allAttended = false;
                break;
            }
        }
        // A week without a scheduled day, such as one made up of holidays, earns nothing.
        if (required && allAttended) {
            ++weeks;
        }
    }
    return weeks;
}

// Attendance handed to perfectWeeks must reach back to this day, or the first week would look
// missed.
QDate PayPeriodDays::weeksReadFrom(const QDate &windowStart, const QDate &hired) {
    return std::max(weekMonday(windowStart), hired);
}
