#pragma once

#include <QString>
#include <QtGlobal>

// One fixed monthly allowance of an employee, as the calculator receives it.
struct FixedAllowanceInput {
    QString code;
    QString name;
    qint64 monthlyAmount = 0;
    bool taxable = true;

    bool operator==(const FixedAllowanceInput &) const = default;
};
