#pragma once

#include "models/severance_month_wage.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct SeveranceCalcResult {
    QString serviceStart;
    QString asOfDate;
    qint64 serviceDays = 0;
    double serviceYears = 0.0;
    bool underOneYear = false;
    QString wagePeriodStart;
    QString wagePeriodEnd;  // the as-of date
    qint64 wagePeriodDays = 0;
    // The calendar months the wage period touches, oldest first, each with the part of its
    // wage that falls inside the period.
    QList<SeveranceMonthWage> monthWages;
    qint64 wage3mTotal = 0;
    bool usedFallbackWages = false;  // a month without payroll was filled with the base salary
    bool wage3mManual = false;
    qint64 avgWageDaily = 0;
    qint64 ordinaryWageDaily = 0;
    qint64 usedWageDaily = 0;
    qint64 amount = 0;

    bool operator==(const SeveranceCalcResult &) const = default;
};
