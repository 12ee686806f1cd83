#pragma once

#include "models/severance_month_wage.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SeveranceCalcInput {
    QString hireDate;                        // "YYYY-MM-DD"
    QString asOfDate;                        // the last day of service
    std::optional<QString> lastInterimAsOf;  // as-of date of the last confirmed interim settlement
    qint64 monthlyBaseSalary = 0;
    QList<SeveranceMonthWage> monthWages;  // whatever payroll months the caller found
    std::optional<qint64> wage3mTotal;     // a three-month total typed by the user
    qint64 hourlyRate = 0;    // of the wage term; when set it is the hourly ordinary wage
    double weeklyHours = 40;  // contractual, from the pay profile
};
