#pragma once

#include "models/leave_allowance_calc_result.h"
#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The allowance for unused annual leave of one employee.
struct LeaveAllowanceSettlement {
    qint64 id = 0;
    qint64 employeeId = 0;
    qint64 year = 0;
    QString kind;
    QString asOfDate;
    LeaveAllowanceCalcResult result;
    QString status;
    std::optional<QString> note;
    std::optional<QString> calculatedAt;
    std::optional<QString> confirmedAt;
    std::optional<qint64> payrollId;  // payroll the allowance was posted into
    std::optional<QString> postedAt;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
    std::optional<QString> resignDate;      // joined

    // Settlements lock on confirmation alone, unlike pay months.
    bool isLocked() const { return status == SettlementStatus::confirmed; }
};
