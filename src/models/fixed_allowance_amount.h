#pragma once

#include <QString>
#include <QtGlobal>

// An employee's fixed monthly amount of one allowance.
struct FixedAllowanceAmount {
    QString typeCode;
    qint64 monthlyAmount = 0;
};
