#pragma once

#include <QString>
#include <QtGlobal>

// One line of the bank transfer list; an employee without an account has four empty bank texts.
struct TransferRow {
    QString employeeNo;
    QString employeeName;
    QString bankName;
    QString bankCode;  // three digits
    QString accountNo;
    QString accountHolder;
    qint64 netPay = 0;
};
