#pragma once

#include <QString>

// One finding of the check that precedes the confirmation of a pay month.
struct PayrollReadinessIssue {
    QString employeeName;
    QString message;
    bool blocking = false;  // false: a warning the operator must acknowledge
    // The net pay is below zero: blocking, and no missing record the operator could add.
    bool negativeNet = false;
    // The net pay is exactly zero: the warning the confirmation names in its own words.
    bool zeroNet = false;
};
