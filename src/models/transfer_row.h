#pragma once

#include <QString>
#include <QtGlobal>

// One line of the bank transfer list. Texts are empty where the employee has no number, name
// or pay account, so a payroll without an account still has its line.
struct TransferRow {
    QString employeeNo;
    QString employeeName;
    QString bankName;
    QString bankCode;
    QString accountNo;
    QString accountHolder;
    qint64 netPay = 0;
};
