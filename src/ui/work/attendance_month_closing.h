#pragma once

#include "models/attendance_month_gaps.h"
#include "ui/components/screen_prompts.h"

#include <QDate>
#include <QStringList>

// What the attendance tab says before it closes a month: the check of the month's gaps, and,
// for a month whose last day is still ahead, which days and which hourly employees the closing
// leaves out of this month's pay.
class AttendanceMonthClosing {
public:
    AttendanceMonthClosing() = delete;

    static constexpr int kShownGaps = 8;

    // "근태 마감 점검": the counts, why it cannot close yet, the first gaps; with no open clock
    // its yes button fills the missing days as absent and closes.
    static QuestionRequest gapCheck(const AttendanceMonthGaps &gaps);
    // What the filling does to pay: the total, then each employee with the days that would become
    // absent, so a worked month is not turned absent unseen.
    static QStringList absenceEffect(const QList<AttendanceGap> &missing);
    // The days from the day after `today` to the month's last day; none once the month is over.
    static QStringList daysAhead(int year, int month, const QDate &today);
    // Asked before a month is closed ahead of its last day.
    static QuestionRequest earlyClose(int year, int month, const QStringList &daysAhead,
                                      const QStringList &hourlyNames);
    // The closed month card's line while the month still has days ahead.
    static QString reopenHint(const QStringList &daysAhead);
};
