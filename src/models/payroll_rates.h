#pragma once

#include <QtGlobal>

// The company's payroll settings (the single payroll settings row). The member
// initialisers are the built-in rates used when the row is missing. Change a
// field by copying the record and assigning the field.
struct PayrollRates {
    double pensionRate = 0.0475;
    qint64 pensionMin = 410000;
    qint64 pensionMax = 6590000;
    double healthRate = 0.03595;
    // 0.9448 % of pay over the 7.19 % health rate, unrounded (0.13140472...).
    double ltcOfHealth = 9448.0 / 71900.0;
    double employmentRate = 0.009;
    double pensionEmployerRate = 0.0475;
    double healthEmployerRate = 0.03595;
    double employmentEmployerRate = 0.009;
    double employmentStabilityRate = 0.0025;
    double accidentRate = 0.007;
    qint64 mealAllowance = 200000;
    qint64 mealTaxFreeCap = 200000;
    qint64 transportAllowance = 0;
    double otherIncomeRate = 0.08;
    double businessIncomeRate = 0.03;
    qint64 personalDeduction = 1500000;
    qint64 disabledDeduction = 2000000;
    qint64 elderlyDeduction = 1000000;
    qint64 femaleHouseholderDeduction = 500000;
    qint64 femaleHouseholderIncomeCap = 30000000;
    qint64 singleParentDeduction = 1000000;
    // Yearly child credits for pay from 2026-03-01; a stored row keeps its own amounts.
    qint64 childCredit1 = 250000;
    qint64 childCredit2 = 550000;
    qint64 childCreditExtra = 400000;
    // Which family facts of a pay profile are shown and used by the monthly withholding.
    bool showDeductSelf = true;
    bool showHasSpouse = true;
    bool showDependents = true;
    bool showDisabledSelf = true;
    bool showDisabledDependents = true;
    bool showElderlyDependents = true;
    bool showSingleParent = true;
    bool showChildCount = true;
    bool showFemaleHouseholder = false;

    bool operator==(const PayrollRates &) const = default;
};
