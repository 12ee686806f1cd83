#pragma once

#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One pay month with the head count and net total of its payrolls.
struct PayrollPeriod {
    qint64 id = 0;
    qint64 year = 0;
    qint64 month = 0;
    QString periodStart;
    QString periodEnd;
    QString payDate;
    QString status;
    std::optional<QString> closedAt;  // absent while open or calculated
    std::optional<QString> note;
    qint64 employeeCount = 0;
    qint64 netTotal = 0;

    bool isLocked() const { return isPayrollPeriodLocked(status); }
};
