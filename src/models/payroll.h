#pragma once

#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One employee's payroll in one pay month.
struct Payroll {
    qint64 id = 0;
    qint64 payrollPeriodId = 0;
    qint64 employeeId = 0;
    double workDays = 0.0;
    double paidLeaveDays = 0.0;
    double unpaidLeaveDays = 0.0;
    // Scheduled days recorded absent; 0 in payrolls computed before they were kept.
    double absentDays = 0.0;
    qint64 overtimeMinutes = 0;
    // The month's hours the payroll was computed from; 0 in payrolls computed before they were
    // kept.
    qint64 workMinutes = 0;
    qint64 nightMinutes = 0;
    qint64 holidayMinutes = 0;
    qint64 grossPay = 0;
    qint64 totalDeduction = 0;
    qint64 netPay = 0;
    QString status;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined

    bool isLocked() const { return isPayrollPeriodLocked(status); }
};
