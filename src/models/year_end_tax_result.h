#pragma once

#include <QtGlobal>

// The settled income tax of one employee and year; the differences are negative for a refund.
struct YearEndTaxResult {
    qint64 mealTaxFree = 0;
    qint64 earnedDeduction = 0;
    qint64 earnedIncome = 0;
    qint64 incomeDeduction = 0;
    qint64 taxBase = 0;
    qint64 calculatedTax = 0;
    qint64 taxCredit = 0;
    qint64 determinedTax = 0;
    qint64 determinedLocalTax = 0;
    qint64 incomeTaxDiff = 0;
    qint64 localTaxDiff = 0;

    bool operator==(const YearEndTaxResult &) const = default;
};
