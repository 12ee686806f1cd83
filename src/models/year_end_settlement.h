#pragma once

#include "models/year_end_extras.h"
#include "models/year_end_payroll_snap.h"
#include "models/year_end_tax_result.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The year-end tax settlement of one employee and year, amounts in won: the year's payroll
// totals and the employee's extras it was worked out from, and what it settled.
struct YearEndSettlement {
    qint64 id = 0;
    qint64 year = 0;
    qint64 employeeId = 0;
    QString status;
    YearEndPayrollSnap payroll;
    YearEndExtras extras;  // an empty note is stored as none
    YearEndTaxResult tax;
    std::optional<QString> calculatedAt;
    std::optional<QString> confirmedAt;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
};
