#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One earlier or current job of an employee.
struct CareerEntry {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString orgName;
    std::optional<QString> departmentName;
    std::optional<QString> positionName;
    std::optional<QString> jobDescription;
    QString startDate;
    std::optional<QString> endDate;  // absent while current
    std::optional<QString> note;
};
