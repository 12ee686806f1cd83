#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A working-hours rule, company-wide or for one employee; id 0 is the built-in rule.
struct WorkRule {
    qint64 id = 0;
    std::optional<qint64> employeeId;  // absent for the company rule
    QString startTime;
    QString endTime;
    qint64 breakMinutes = 0;
    qint64 lateGraceMinutes = 0;
    double weeklyHours = 0.0;
};
