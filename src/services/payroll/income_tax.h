#pragma once

#include "models/payroll_calc_input.h"
#include "models/payroll_rates.h"

#include <QtGlobal>

// Monthly income-tax withholding and the statutory yearly tables that the
// year-end settlement uses as well. All amounts are whole won.
class IncomeTax {
public:
    IncomeTax() = delete;

    // Monthly income tax of the insurable base by the input's tax type.
    static qint64 incomeTax(qint64 base, const PayrollCalcInput &input, const PayrollRates &rates);
    // Monthly tax of earned income by the national withholding table, less the child credit,
    // with the employee's 80 % choice.
    static qint64 simplifiedWithholdingTax(qint64 base, const PayrollCalcInput &input,
                                           const PayrollRates &rates);

    // The yearly tables of the law. The deduction and the basic tax price the withholding table
    // as well; the credit and its cap are the year-end settlement's.
    static qint64 earnedIncomeDeduction(qint64 salary);
    static qint64 basicTax(qint64 taxBase);
    static qint64 earnedIncomeTaxCredit(qint64 tax, qint64 salary);
    static qint64 earnedIncomeCreditCap(qint64 salary);
    // Yearly deduction of a single parent, else of a female householder up to the income cap;
    // the two never both count, and a hidden switch drops its fact.
    static qint64 householdDeduction(qint64 salary, bool singleParent, bool femaleHouseholder,
                                     const PayrollRates &rates);
    // Yearly child tax credit of a child count (a negative count counts as 0).
    static qint64 childCredit(int children, const PayrollRates &rates);
};
