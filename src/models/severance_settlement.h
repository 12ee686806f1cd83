#pragma once

#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One severance pay settlement.
struct SeveranceSettlement {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString kind;
    QString asOfDate;
    QString hireDateSnapshot;
    qint64 serviceDays = 0;
    double serviceYears = 0.0;
    qint64 avgWageDaily = 0;
    qint64 ordinaryWageDaily = 0;
    qint64 usedWageDaily = 0;
    qint64 wage3mTotal = 0;
    bool wage3mManual = false;
    qint64 amount = 0;
    bool usedFallbackWages = false;  // a month without payroll was filled with the base salary
    bool underOneYear = false;
    std::optional<QString> reason;
    QString status;
    std::optional<QString> note;
    std::optional<QString> calculatedAt;
    std::optional<QString> confirmedAt;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
    std::optional<QString> hireDate;        // joined
    std::optional<QString> resignDate;      // joined

    // Settlements lock on confirmation alone, unlike pay months.
    bool isLocked() const { return status == SettlementStatus::confirmed; }
};
