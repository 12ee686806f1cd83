#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

enum class PayrollChangeKind {
    added,    // paid this month, not in the previous one
    removed,  // paid in the previous month, not this one
    changed,  // both months, different net pay
    same,     // both months, the same net pay
};

// One employee's line of a month-over-month net pay comparison.
struct PayrollChangeRow {
    QString employeeName;
    QString employeeNo;
    PayrollChangeKind kind = PayrollChangeKind::same;
    std::optional<QString> departmentName;
    std::optional<qint64> previousNet;  // absent: no payroll in the previous month
    std::optional<qint64> currentNet;   // absent: no payroll this month

    // Relative change of net pay; absent when there is no previous net pay to compare with.
    std::optional<double> netRatio() const {
        if (!previousNet || *previousNet == 0) {
            return std::nullopt;
        }
        return static_cast<double>(currentNet.value_or(0) - *previousNet) /
               static_cast<double>(*previousNet);
    }
};
