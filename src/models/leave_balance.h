#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One employee's balance of one leave type in one year.
struct LeaveBalance {
    qint64 employeeId = 0;
    qint64 year = 0;
    qint64 leaveTypeId = 0;
    double grantedDays = 0.0;
    double usedDays = 0.0;
    double carriedDays = 0.0;  // carried over from the previous year
    double expiredDays = 0.0;
    std::optional<QString> employeeName;   // joined
    std::optional<QString> leaveTypeName;  // joined
};
