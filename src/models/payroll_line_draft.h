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
    // How the amount follows from hours or days ("3,000,000원 ÷ 209 × 1.5 × 6시간"); empty for an
    // amount that does not depend on them.
    QString basis;

    bool operator==(const PayrollLineDraft &) const = default;
};
