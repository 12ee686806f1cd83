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
    // Monthly base salary x 12 / 365, to the won.
    static qint64 ordinaryWageDaily(qint64 monthlyBaseSalary);
    static qint64 inclusiveDays(const QDate &from, const QDate &to);
    // The hire date, or the day after the last interim settlement when that is later.
    static QDate serviceStart(const QString &hireDate, const std::optional<QString> &lastInterimAsOf);
    // (year, month) of the three calendar months ending with the date's month, oldest first.
    static std::vector<std::pair<int, int>> calendarMonthsEndingOn(const QDate &date);
};
