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
};
