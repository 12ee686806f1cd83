/*
 * Declares a stateless builder that turns settlements and a company name into encoded workbook
 * bytes, leaving saving to callers.
 */
#pragma once

#include "models/leave_allowance_settlement.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The in-house leave-allowance list, sheet "연차수당".
class LeaveAllowanceExport {
public:
    LeaveAllowanceExport() = delete;

    static QByteArray buildExcel(const QString &companyName,
                                 const QList<LeaveAllowanceSettlement> &settlements);
};
