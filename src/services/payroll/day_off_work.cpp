/*
 * Classifies a day as scheduled, rest day or holiday and computes the punch result for work on the
 * latter two. The kind only selects the stored status; the minutes are worked out the same way for
 * both.
 */
#include "services/payroll/day_off_work.h"

#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/work_time.h"

#include <algorithm>

namespace {

constexpr int kSunday = 7;
constexpr int kDay = 1440;

QString statusOf(DayOffWork::Kind kind) {
    return QString::fromLatin1(kind == DayOffWork::Kind::holiday ? AttendanceStatus::holiday
                                                                 : AttendanceStatus::normal);
}

}  // namespace

DayOffWork::Kind DayOffWork::of(const QDate &day, const QSet<int> &workWeekdays,
                                const QSet<QString> &holidays) {
    if (PayPeriodDays::isScheduled(day, workWeekdays, holidays)) return Kind::scheduled;
    // Reached only for unscheduled days, so a Sunday that belongs to the employee's schedule is
    // not turned into holiday work here.
    if (holidays.contains(PayPeriodDays::ymd(day)) || day.dayOfWeek() == kSunday)
        return Kind::holiday;
    return Kind::restDay;
}

PunchResult DayOffWork::clockIn(Kind kind) { return PunchResult{statusOf(kind), 0, 0, 0, 0}; }

PunchResult DayOffWork::clockOut(Kind kind, int breakMinutes, const QString &clockIn,
                                 const QString &clockOut) {
    int span = WorkTime::toMinutes(clockOut) - WorkTime::toMinutes(clockIn);
    // 22:00 to 06:00 gives 360 - 1320 = -960, plus 1440 is 480; a 60-minute break leaves 420
    // worked.
    if (span < 0) span += kDay;  // out after midnight
    const int worked = std::max(0, span - breakMinutes);
    // Equal times count as no work, not as a full day. Night minutes are capped at the worked
    // ones, since the break has been taken off those only.
    const int night =
        span == 0 ? 0 : std::min(WorkTime::nightMinutesBetween(clockIn, clockOut), worked);
    return PunchResult{statusOf(kind), 0, worked, worked, night};
}
