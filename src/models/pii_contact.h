#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The contact part of an employee's personal data, kept in the vault.
struct PiiContact {
    qint64 employeeId = 0;
    std::optional<QString> mobile;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> zipCode;
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> emergencyName;
    std::optional<QString> emergencyPhone;
    std::optional<QString> emergencyRelation;
};
