#pragma once

#include <QString>
#include <QtGlobal>

// One pay line before it is stored. `taxable` only steers the calculation and is not stored.
struct PayrollLineDraft {
    QString kind;  // "ALLOWANCE", "DEDUCTION" or "EMPLOYER"
    QString code;
    QString name;
    qint64 amount = 0;
    bool taxable = true;

    bool operator==(const PayrollLineDraft &) const = default;
};
