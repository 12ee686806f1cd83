#pragma once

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
    std::optional<bool> deductSelf;
    std::optional<bool> hasSpouse;
    std::optional<qint64> dependents;
    std::optional<qint64> childCount;
    std::optional<bool> disabledSelf;
    std::optional<qint64> disabledDependents;
    std::optional<qint64> elderlyDependents;
    std::optional<bool> isSingleParent;
    std::optional<bool> isFemaleHouseholder;
    std::optional<bool> taxWithhold80;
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
    bool deductSelf = false;
    bool hasSpouse = false;
    qint64 dependents = 0;
    qint64 childCount = 0;
    bool disabledSelf = false;
    qint64 disabledDependents = 0;
    qint64 elderlyDependents = 0;
    bool isSingleParent = false;
    bool isFemaleHouseholder = false;
    bool taxWithhold80 = false;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
    std::optional<QString> employmentType;  // joined

    // profile.copyWith({.taxType = "NONE"}); the employee and joined names always carry over.
    PayProfile copyWith(const PayProfileChanges &changes) const;
};
