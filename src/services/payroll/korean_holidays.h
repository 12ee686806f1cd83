#pragma once

#include "models/korean_holiday.h"

#include <QDate>
#include <QList>
#include <QString>

// The Korean public holidays of one year, substitute holidays included.
class KoreanHolidays {
public:
    KoreanHolidays() = delete;

    static constexpr int kFirstYear = 2020;
    static constexpr int kLastYear = 2036;

    // Sorted by date, one entry per date. Raises StateError for a year outside 2020..2036.
    static QList<KoreanHoliday> forYear(int year);
    static QDate parseYmd(const QString &text);
};
