#pragma once

#include <QDate>

#include <functional>

// Statutory annual leave days by the hire date.
class StatutoryLeave {
public:
    StatutoryLeave() = delete;

    // Whether every working day from one monthly anniversary of the hire date to the next
    // was attended.
    using MonthAttended = std::function<bool(const QDate &start, const QDate &end)>;

    // The days of the calendar year as of the given day: monthly days in the first year of
    // service, then 15 rising by one every two years to 25.
    static double daysForHire(const QDate &asOf, const QDate &hire,
                              const MonthAttended &attendedMonth, int year);
    // A full-timer's days for someone of a shorter week, in days of that employee's own
    // working day: below 40 hours the days shrink with the weekly days (to a tenth), and below
    // 15 hours there are none.
    static double forWeek(double fullTimeDays, double weeklyHours, double weeklyDays);
    // The day is held at the end of the target month (31 January + 1 month is 28/29 February).
    static QDate addMonths(const QDate &date, int months);
    static QDate addYears(const QDate &date, int years);
    static int completedYears(const QDate &hire, const QDate &date);
};
