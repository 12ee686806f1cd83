#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One leave request with the requester's and the leave type's names.
struct LeaveRequest {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString startDate;
    QString endDate;
    double days = 0.0;
    std::optional<QString> reason;
    QString halfDay;
    QString status;
    QString requestedAt;
    std::optional<QString> reviewComment;
    std::optional<QString> employeeName;   // joined
    std::optional<QString> leaveTypeName;  // joined
};
