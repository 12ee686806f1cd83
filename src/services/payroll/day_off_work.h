#pragma once

#include "models/punch_result.h"

#include <QDate>
#include <QSet>
#include <QString>

// Work on a day the employee is not scheduled to work. Sundays (the weekly paid holiday of the
// contracts) and public holidays are holiday work, stored as "HOLIDAY"; any other day off, such as
// the Saturday of a five-day week, is work beyond the schedule. Either way nobody is late on a day
// off and every minute worked is beyond the schedule, so it all counts as overtime.
class DayOffWork {
public:
    DayOffWork() = delete;

    enum class Kind { scheduled, restDay, holiday };

    // Weekdays 1 = Monday to 7 = Sunday; holidays as "YYYY-MM-DD".
    static Kind of(const QDate &day, const QSet<int> &workWeekdays, const QSet<QString> &holidays);
    // Not for `Kind::scheduled`, which the working-hours rule computes.
    static PunchResult clockIn(Kind kind);
    static PunchResult clockOut(Kind kind, int breakMinutes, const QString &clockIn,
                                const QString &clockOut);
};
