#pragma once

#include <QString>

#include <optional>

// One line of the social-insurance acquisition and loss roster.
struct InsuranceRosterRow {
    QString event;  // "취득" on hire, "상실" on resignation
    QString employeeNo;
    QString employeeName;
    std::optional<QString> departmentName;
    QString eventDate;  // the hire date, or the day after the last working day
    bool np = false;
    bool hi = false;
    bool ltc = false;
    bool ei = false;
    QString taxType;
};
