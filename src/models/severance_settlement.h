#pragma once

#include "models/severance_calc_result.h"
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
    // The table keeps the figures, not how they were reached: a settlement read back holds no
    // service start, wage period or month wages (worked out afresh where they are shown).
    SeveranceCalcResult result;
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
