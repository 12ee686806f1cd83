#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// An employee's operations record with the names of its department and position.
struct Employee {
    qint64 id = 0;
    QString employeeNo;
    QString name;
    std::optional<QString> nameEn;
    qint64 departmentId = 0;
    qint64 positionId = 0;
    QString hireDate;
    std::optional<QString> probationEndDate;
    std::optional<QString> resignDate;  // absent while employed
    QString employmentType;
    QString employmentStatus;
    std::optional<QString> jobTitle;
    std::optional<QString> workLocation;
    double weeklyWorkHours = 0.0;
    std::optional<QString> memo;
    bool isActive = false;
    std::optional<QString> departmentName;  // joined
    std::optional<QString> positionName;    // joined
};
