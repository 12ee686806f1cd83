#pragma once

#include "models/payroll_item.h"

#include <QtGlobal>

#include <map>
#include <vector>

// The month's insurance summary: the employees' four insurances by line code, the accident
// insurance and every employer line, summed over all lines of the month.
struct InsuranceTotals {
    qint64 pension = 0;       // "NP"
    qint64 health = 0;        // "HI"
    qint64 longTermCare = 0;  // "LTC"
    qint64 employment = 0;    // "EI"
    qint64 accident = 0;      // "WC"
    qint64 employerTotal = 0;

    qint64 employeeFour() const { return pension + health + longTermCare + employment; }

    static InsuranceTotals of(const std::map<qint64, std::vector<PayrollItem>> &linesByPayroll);
};
