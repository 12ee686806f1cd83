#pragma once

#include "models/payroll_item.h"
#include "models/wage_basis.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One employee's labour cost in one pay month, amounts in won.
struct LaborCostEmployeeRow {
    qint64 employeeId = 0;
    QString employeeNo;
    QString employeeName;
    std::optional<QString> departmentName;
    QString hireDate;
    std::optional<QString> jobTitle;
    // The paid days of the month, paid leave among them, and those leave days.
    double workDays = 0.0;
    double paidLeaveDays = 0.0;
    // The wage ledger's own, filled by the record store from the vault: the days attended
    // (paid leave not among them) and the wage they were paid on; absent without a wage term.
    double daysWorked = 0.0;
    std::optional<WageBasis> wageBasis;
    // The hours of the month, as the wage ledger lists them.
    qint64 workMinutes = 0;
    qint64 overtimeMinutes = 0;
    qint64 nightMinutes = 0;
    qint64 holidayMinutes = 0;
    qint64 basePay = 0;
    qint64 weeklyHoliday = 0;
    qint64 overtime = 0;
    qint64 night = 0;
    qint64 grossPay = 0;
    qint64 np = 0;
    qint64 hi = 0;
    qint64 ltc = 0;
    qint64 ei = 0;
    qint64 it = 0;
    qint64 lit = 0;
    qint64 totalDeduction = 0;
    qint64 netPay = 0;
    qint64 npEr = 0;
    qint64 hiEr = 0;
    qint64 ltcEr = 0;
    qint64 eiEr = 0;
    qint64 eiStab = 0;
    qint64 wc = 0;
    // Every earning line of the payroll in stored order, manual ones included.
    QList<PayrollItem> earnings;
};
