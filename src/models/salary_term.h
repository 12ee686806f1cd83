#pragma once

#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// One wage contract period, kept in the vault.
struct SalaryTerm {
    qint64 id = 0;  // 0 for a term not stored yet
    qint64 employeeId = 0;
    QString effectiveFrom;
    std::optional<QString> effectiveTo;  // absent for an open end
    QString payCycle;
    qint64 baseSalary = 0;
    qint64 annualSalary = 0;
    qint64 hourlyRate = 0;
    QString currency;
    std::optional<QString> note;

    // Paid by the hour: an hourly cycle, or an hourly rate with no monthly base.
    bool isHourly() const {
        return payCycle == QLatin1String(PayCycle::hourly) || (hourlyRate >= 1 && baseSalary <= 0);
    }
};
