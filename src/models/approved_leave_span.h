#pragma once

#include <QString>

// One approved leave request as the payroll month counts it: its dates whole, not clipped to
// the month, its stored days and whether its leave type is paid.
struct ApprovedLeaveSpan {
    QString start;
    QString end;
    double days = 0;  // 0 when none is stored
    bool paid = false;

    bool operator==(const ApprovedLeaveSpan &) const = default;
};
