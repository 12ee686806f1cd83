#pragma once

#include "models/punch_result.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

// Clock arithmetic of attendance punches. Clock times are "HH:mm"; all sums are whole minutes.
class WorkTime {
public:
    WorkTime() = delete;

    static QString today(const std::optional<QDate> &date = std::nullopt);
    static QString nowHm();
    // Unreadable parts count as 0.
    static int toMinutes(const QString &hm);
    static QString fromMinutes(int minutes);
    // Minutes between 22:00 and 06:00; an end not after the start runs over midnight.
    static int nightMinutesBetween(const QString &start, const QString &end);
    // The part of the day still to be worked on a half day off ("AM" or "PM"): (start, end).
    static std::pair<QString, QString> halfRemaining(const QString &expectedEnd,
                                                     const QString &halfDayCode,
                                                     const QString &expectedStart);
    static PunchResult clockIn(const QString &now, int lateGraceMinutes,
                               const QString &expectedStart);
    static PunchResult clockOut(int breakMinutes, const QString &clockInTime, const QString &now,
                                const QString &expectedEnd, int lateMinutes,
                                const QString &expectedStart);
};
