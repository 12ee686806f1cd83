#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

// Date arithmetic of a pay month: employment window, scheduled days, leave and perfect weeks.
// Weekdays are numbered 1 = Monday to 7 = Sunday; holidays and attended days are "YYYY-MM-DD".
class PayPeriodDays {
public:
    PayPeriodDays() = delete;

    using Window = std::pair<QDate, QDate>;

    // Raises FormatError for a text that is not three whole numbers joined by "-".
    static QDate parseYmd(const QString &text);
    static QString ymd(const QDate &date);

    // The resignation date; none for none or blanks.
    static std::optional<QDate> resignation(const std::optional<QString> &resignDate);
    static std::optional<Window> employmentWindow(const QString &hireDate, const QDate &periodStart,
                                                  const QDate &periodEnd,
                                                  const std::optional<QString> &resignDate);
    static int employedCalendarDays(const QString &hireDate, const QDate &periodStart,
                                    const QDate &periodEnd,
                                    const std::optional<QString> &resignDate);
    static int calendarDaysInMonth(int year, int month);
    // The first and the last day of a calendar month.
    static Window monthRange(int year, int month);

    // "1,2,3,4,5" to a weekday set; nothing usable means Monday to Friday.
    static QSet<int> weekdayCodes(const QString &text);
    static bool isScheduled(const QDate &date, const QSet<int> &weekdays,
                            const QSet<QString> &holidays);
    static double scheduledDays(const QDate &start, const QDate &end, const QSet<QString> &holidays,
                                const QSet<int> &weekdays);
    // Days of one leave request that fall on scheduled days inside the window, capped by its
    // stored days.
    static double leaveOnScheduled(const QSet<QString> &holidays, const QString &leaveStart,
                                   const QString &leaveEnd, const QSet<int> &weekdays,
                                   const QDate &windowStart, const QDate &windowEnd,
                                   double storedDays);
    static double workDays(double scheduled, double unpaidLeave, double absent);
    static QDate weekMonday(const QDate &date);
    // Weeks, Monday to Sunday, that close inside the window and in which every scheduled day of
    // the employment was attended. A week closes on its Sunday, or on the resignation date when
    // that comes first, so each week belongs to exactly one pay month: a week that starts in the
    // month before is judged here on all its days, those of that month included, and one that
    // runs into the next month is left to it.
    static int perfectWeeks(const QSet<QString> &attended, const QDate &windowStart,
                            const QDate &windowEnd, const QDate &hired,
                            const std::optional<QDate> &resigned, const QSet<QString> &holidays,
                            const QSet<int> &weekdays);
    // The first day whose attendance the window's weeks read: the Monday of the window start's
    // week, not before the hire.
    static QDate weeksReadFrom(const QDate &windowStart, const QDate &hired);
};
