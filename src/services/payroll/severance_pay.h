#pragma once

#include "models/severance_calc_input.h"
#include "models/severance_calc_result.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// Severance pay: 30 days of the higher of the average and the ordinary daily wage per year
// of service.
class SeverancePay {
public:
    SeverancePay() = delete;

    // Raises FormatError for a malformed date text.
    static SeveranceCalcResult calculate(const SeveranceCalcInput &input);
    static qint64 inclusiveDays(const QDate &from, const QDate &to);
    // The hire date, or the day after the last interim settlement when that is later.
    static QDate serviceStart(const QString &hireDate,
                              const std::optional<QString> &lastInterimAsOf);
    // The first day of the three calendar months before the day after the last working day
    // (a last day of 05-20 takes 02-21 to 05-20).
    static QDate wagePeriodStart(const QDate &lastDay);
    // (year, month) of the calendar months that period touches, oldest first: three, or four
    // when it begins inside a month.
    static std::vector<std::pair<int, int>> wagePeriodMonths(const QDate &lastDay);
};
