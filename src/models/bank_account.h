#pragma once

#include <QString>
#include <QtGlobal>

// An employee's primary pay account, kept in the vault.
struct BankAccount {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString bankCode;
    QString bankName;
    QString accountNo;
    QString accountHolder;
};
