#include "services/payroll/work_time.h"

#include "services/payroll/pay_period_days.h"
#include "models/stored_codes.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <algorithm>

namespace {

constexpr int kDay = 1440;
constexpr int kNightStart = 22 * 60;
constexpr int kNightEnd = 6 * 60;

}  // namespace

QString WorkTime::today(const std::optional<QDate> &date) {
    return PayPeriodDays::ymd(date.value_or(QDate::currentDate()));
}

QString WorkTime::nowHm() { return QTime::currentTime().toString(QStringLiteral("HH:mm")); }

int WorkTime::toMinutes(const QString &hm) {
    const QStringList parts = hm.split(QLatin1Char(':'));
    bool ok = false;
    int hours = parts[0].toInt(&ok);
    if (!ok) {
        hours = 0;
    }
    int minutes = 0;
    if (parts.size() > 1) {
        minutes = parts[1].toInt(&ok);
        if (!ok) {
            minutes = 0;
        }
    }
    return hours * 60 + minutes;
}

QString WorkTime::fromMinutes(int minutes) {
    const int m = ((minutes % kDay) + kDay) % kDay;
    return QStringLiteral("%1:%2")
        .arg(m / 60, 2, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

int WorkTime::nightMinutesBetween(const QString &start, const QString &end) {
    const int s = toMinutes(start);
    int e = toMinutes(end);
    if (e <= s) {
        e += kDay;
    }
    int night = 0;
    for (int m = s; m < e; ++m) {
        const int ofDay = ((m % kDay) + kDay) % kDay;
        if (ofDay >= kNightStart || ofDay < kNightEnd) {
            ++night;
        }
    }
    return night;
}

std::pair<QString, QString> WorkTime::halfRemaining(const QString &expectedEnd,
                                                    const QString &halfDayCode,
                                                    const QString &expectedStart) {
    const bool morningOff = halfDayCode == QLatin1String(HalfDay::am);
    const bool afternoonOff = halfDayCode == QLatin1String(HalfDay::pm);
    if (!morningOff && !afternoonOff) {
        return {expectedStart, expectedEnd};
    }
    const int s = toMinutes(expectedStart);
    int e = toMinutes(expectedEnd);
    if (s >= e) {
        e += kDay;
    }
    // Half of a whole number of minutes, halves rounded up (away from zero).
    const int half = (e - s + 1) / 2;
    if (morningOff) {
        return {fromMinutes(s + half), fromMinutes(e)};
    }
    return {expectedStart, fromMinutes(s + half)};
}

PunchResult WorkTime::clockIn(const QString &now, int lateGraceMinutes,
                              const QString &expectedStart) {
    int late = toMinutes(now) - (toMinutes(expectedStart) + lateGraceMinutes);
    if (late < 1) {
        late = 0;
    }
    return PunchResult{late >= 1 ? QString::fromLatin1(AttendanceStatus::late)
                                 : QString::fromLatin1(AttendanceStatus::normal),
                       late, 0, 0, 0};
}

PunchResult WorkTime::clockOut(int breakMinutes, const QString &clockInTime, const QString &now,
                               const QString &expectedEnd, int lateMinutes,
                               const QString &expectedStart) {
    const int in = toMinutes(clockInTime);
    const int out = toMinutes(now);
    const int start = toMinutes(expectedStart);
    int end = toMinutes(expectedEnd);

    // A clock-out earlier in the day than the clock-in is on the next day.
    int span = out - in;
    if (span < 0) {
        span += kDay;
    }
    const int worked = std::max(0, span - breakMinutes);

    // A shift whose end is not after its start runs over midnight (22:00 to 06:00).
    const bool overnight = end <= start;
    if (overnight) {
        end += kDay;
    }
    const int scheduled = std::max(0, end - start - breakMinutes);
    const int overtime = worked > scheduled ? worked - scheduled : 0;

    // Place the clock-out on the shift's own timeline before comparing it with the end.
    int outOnShift = out < in ? out + kDay : out;
    if (overnight && in < end - kDay) {
        outOnShift += kDay;  // clocked in after midnight, so the whole punch lies on the next day
    }
    QString status = QString::fromLatin1(AttendanceStatus::normal);
    if (lateMinutes >= 1) {
        status = QString::fromLatin1(AttendanceStatus::late);
    } else if (outOnShift + 1 < end) {
        status = QString::fromLatin1(AttendanceStatus::earlyLeave);
    }

    // Same minute in and out is an empty punch, not a whole day of night work. A break is not
    // work: night minutes never exceed the minutes worked, so a shift wholly inside 22:00 to
    // 06:00 takes its break out of them.
    const int night = span == 0 ? 0 : std::min(nightMinutesBetween(clockInTime, now), worked);
    return PunchResult{status, lateMinutes, worked, overtime, night};
}
