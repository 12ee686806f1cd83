#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The identity part of an employee's personal data, kept in the vault.
struct PiiIdentity {
    qint64 employeeId = 0;
    std::optional<QString> nationalId;
    std::optional<QString> alienRegNo;
    std::optional<QString> passportNo;
    QString nationality;
    std::optional<QString> gender;
    std::optional<QString> birthDate;
};
