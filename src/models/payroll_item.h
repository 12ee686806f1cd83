#pragma once

#include <QString>
#include <QtGlobal>

// One line of a payroll.
struct PayrollItem {
    qint64 id = 0;
    qint64 payrollId = 0;
    QString itemKind;
    QString typeCode;
    QString typeName;
    qint64 amount = 0;
    bool isManual = false;  // added or changed by hand; survives a recalculation
    // How a computed amount follows from hours or days ("3,000,000원 ÷ 209 × 1.5 × 6시간"); empty
    // for lines set by hand, statutory lines and amounts that depend on neither.
    QString basis;
};
