#pragma once

#include <QtGlobal>

// The year's payroll totals of one employee.
struct YearEndPayrollSnap {
    int payrollMonths = 0;
    bool usedDraftPayrolls =
        false;  // no confirmed payroll existed, so unconfirmed ones were summed
    qint64 grossPay = 0;
    qint64 meal = 0;
    qint64 nationalPension = 0;
    qint64 health = 0;
    qint64 longTermCare = 0;
    qint64 employment = 0;
    qint64 withheldIncomeTax = 0;
    qint64 withheldLocalTax = 0;

    bool operator==(const YearEndPayrollSnap &) const = default;
};
