#pragma once

#include "models/family_tax_facts.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The settings a PayProfile::copyWith replaces; an absent member keeps the old value.
struct PayProfileChanges {
    std::optional<double> weeklyHours;
    std::optional<double> weeklyDays;
    std::optional<bool> deductNp;
    std::optional<bool> deductHi;
    std::optional<bool> deductLtc;
    std::optional<bool> deductEi;
    std::optional<QString> taxType;
    std::optional<FamilyTaxFacts> taxFacts;  // all ten together
};

// Which of a profile's insurance switches and tax type the clerk set by hand in the insurance
// settings: the part-time defaults leave those as set.
struct PayProfileHandSet {
    bool deductNp = false;
    bool deductHi = false;
    bool deductLtc = false;
    bool deductEi = false;
    bool taxType = false;

    bool operator==(const PayProfileHandSet &) const = default;
};

// An employee's payroll settings with the employee's names and employment type.
struct PayProfile {
    qint64 employeeId = 0;
    double weeklyHours = 0.0;
    double weeklyDays = 0.0;
    bool deductNp = false;
    bool deductHi = false;
    bool deductLtc = false;
    bool deductEi = false;
    QString taxType;
    FamilyTaxFacts taxFacts;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
    std::optional<QString> employmentType;  // joined

    // profile.copyWith({.taxType = "NONE"}); the employee and joined names always carry over.
    PayProfile copyWith(const PayProfileChanges &changes) const;
};
