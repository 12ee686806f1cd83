#pragma once

#include "services/payroll/exact_fraction.h"

#include <QString>
#include <QtGlobal>

// The working of a pay line whose amount follows from hours or days, in the words the payslip
// prints beside the amount ("연장 6시간 × 14,354원 × 1.5"). The hourly wage reads to the won; the
// amount itself is computed from the exact wage, so it may differ from the shown product by the
// fraction of a won.
class PayLineBasis {
public:
    PayLineBasis() = delete;

    // A premium on hours worked: "연장 6시간 × 14,354원 × 1.5". Empty for no minutes.
    static QString premium(const QString &kind, qint64 minutes, const ExactFraction &wage,
                           const QString &factor);
    // Holiday work: the hours up to eight a day at 1.5, those beyond at 2. Empty for no minutes.
    static QString holidayWork(qint64 upToEightMinutes, qint64 beyondEightMinutes,
                               const ExactFraction &wage);
    // "주휴 8시간 × 4주 × 10,030원".
    static QString weeklyHoliday(qint64 minutesPerWeek, double weeks, const ExactFraction &wage);
    // An hourly base over the hours worked: "근로 160시간 × 10,030원".
    static QString hoursWorked(qint64 minutes, const ExactFraction &wage);
    // An hourly base over the days worked: "8시간 × 21일 × 10,030원".
    static QString daysWorked(qint64 minutesPerDay, double days, const ExactFraction &wage);
    // A monthly amount cut to the employed part of the month and to the days worked of the
    // scheduled ones: "월 3,000,000원 × 재직 17일 ÷ 31일 × 근무 10일 ÷ 소정 12일". Only the
    // factors that apply are named; empty when neither does.
    static QString prorated(qint64 monthlyAmount, bool byCalendar, int employedDays,
                            int calendarDays, bool byWorkDays, double workDays,
                            double scheduledDays);
};
