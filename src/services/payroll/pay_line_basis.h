#pragma once

#include "services/payroll/exact_fraction.h"

#include <QString>
#include <QtGlobal>

// The working of a pay line whose amount follows from hours or days, in the words the payslip
// prints beside the amount ("3,000,000원 ÷ 209 × 1.5 × 6시간"). The hourly wage is written as it
// is used, the monthly base over the monthly hours where there is no hourly rate, so the working
// multiplies out to the amount.
class PayLineBasis {
public:
    PayLineBasis() = delete;

    // "10,320원" for an hourly rate, else "3,000,000원 ÷ 209"; empty for no wage.
    static QString hourlyWage(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours);
    // A premium on hours worked: "3,000,000원 ÷ 209 × 1.5 × 6시간". Empty for no minutes.
    static QString premium(qint64 minutes, const QString &wage, const QString &factor);
    // Holiday work: the hours up to eight a day at 1.5, those beyond at 2, as
    // "10,320원 × (1.5 × 8시간 + 2 × 2시간)". `byDay` says the days were rounded one by one to
    // an amount the whole product does not give. Empty for no minutes.
    static QString holidayWork(qint64 upToEightMinutes, qint64 beyondEightMinutes,
                               const QString &wage, bool byDay);
    // "주휴 8시간 × 4주 × 10,030원".
    static QString weeklyHoliday(qint64 minutesPerWeek, double weeks, const QString &wage);
    // An hourly base over the hours worked: "근로 160시간 × 10,030원".
    static QString hoursWorked(qint64 minutes, const QString &wage);
    // An hourly base over the days worked: "8시간 × 21일 × 10,030원".
    static QString daysWorked(qint64 minutesPerDay, double days, const QString &wage);
    // A monthly amount cut to the employed part of the month and to the days worked of the
    // scheduled ones: "월 3,000,000원 × 재직 17일 ÷ 31일 × 근무 10일 ÷ 소정 12일", the days not
    // worked named after it ("(결근 1일)"). Only the factors that apply are named; empty when
    // neither does.
    static QString prorated(qint64 monthlyAmount, bool byCalendar, int employedDays,
                            int calendarDays, bool byWorkDays, double workDays,
                            double scheduledDays, double absentDays, double unpaidLeaveDays);
};
