/*
 * Offers one entry point that turns the year's pay, the employee's profile and the extras into a
 * single result. All of it is static and works from its arguments alone.
 */
#pragma once

#include "models/pay_profile.h"
#include "models/payroll_rates.h"
#include "models/year_end_extras.h"
#include "models/year_end_payroll_snap.h"
#include "models/year_end_tax_result.h"

#include <QtGlobal>

// Settles one employee's income tax for a calendar year against what was withheld.
class YearEndTax {
public:
    YearEndTax() = delete;

    static YearEndTaxResult calculate(const YearEndExtras &extras, const PayProfile &profile,
                                      const PayrollRates &rates, const YearEndPayrollSnap &snap);

private:
    // The salary passed to these helpers is the one calculate derives, with the tax-free meal pay
    // already taken off.
    static qint64 personalDeduction(qint64 salary, const PayProfile &profile,
                                    const PayrollRates &rates);
    static qint64 housingDeduction(qint64 housingLoan);
    static qint64 cardDeduction(qint64 salary, const YearEndExtras &extras);
    static qint64 medicalCredit(qint64 salary, qint64 medical);
    static qint64 educationCredit(qint64 education);
    static qint64 donationCredit(qint64 donation);
    static qint64 pensionSavingsCredit(qint64 salary, qint64 pensionSavings);
};
