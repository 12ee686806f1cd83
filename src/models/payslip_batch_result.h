#pragma once

#include <QStringList>
#include <QtGlobal>

// The outcome of saving every payslip of a pay month into one folder.
struct PayslipBatchResult {
    qint64 savedCount = 0;
    QStringList failures;       // "name (number): error" per payslip not written
    qint64 cancelledCount = 0;  // payslips left unwritten because the batch was cancelled
};
