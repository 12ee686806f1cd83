#pragma once

#include <QString>
#include <QtGlobal>

// A manual "ADJ" line to add to one payroll. The screen, the state holder and the store pass
// this one record, so the payroll id and the amount cannot trade places on the way.
struct PayrollAdjustment {
    qint64 payrollId = 0;
    QString kind;  // "ALLOWANCE" or "DEDUCTION"
    QString name;  // blank: the system's "조정"
    qint64 amount = 0;
};
