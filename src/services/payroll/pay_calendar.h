#pragma once

#include "models/pay_schedule.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// When the wages of a pay month are paid, and which pay month is in progress.
class PayCalendar {
public:
    PayCalendar() = delete;

    static QDate payDate(int year, int month, int payDay, bool nextMonth);
    // "익월 10일", "당월 말일".
    static QString label(const PaySchedule &schedule);
    // The first day of the pay month in progress at that moment.
    static QDate pipelineMonth(const QDateTime &now, const PaySchedule &schedule);
};
