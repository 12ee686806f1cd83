#pragma once

#include <QStringList>
#include <QtGlobal>

// The outcome of saving every payslip of a pay month into one folder.
struct PayslipBatchResult {
    qint64 savedCount = 0;
    QStringList failures;  // "name (number): error" per payslip not written
};
