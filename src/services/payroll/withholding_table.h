#pragma once

#include "models/payroll_rates.h"

#include <QtGlobal>

// The national withholding table for earned income (근로소득 간이세액표): the monthly tax of a
// month's taxable pay for a number of counted persons, computed cell by cell the way the table
// itself is made. All amounts are whole won.
class WithholdingTable {
public:
    WithholdingTable() = delete;

    // The table's amount before child credits and the 80 % choice. With nobody counted there
    // is no personal deduction, and the special deduction is the one-person column's.
    static qint64 monthlyTax(qint64 pay, qint64 persons, qint64 personalDeduction);

    // The middle of the pay band the table prices a month's pay by; 0 below the first band.
    // Meaningful below 10,000,000, where the table's bands end.
    static qint64 representativePay(qint64 pay);

    // The table's yearly lump sum for special deductions of a yearly pay.
    static qint64 specialDeduction(qint64 yearlyPay, int persons);

    // The monthly child credit: each yearly amount divided by 12 and cut below 10 won, as the
    // table's child columns show them.
    static qint64 monthlyChildCredit(int children, const PayrollRates &rates);
};
