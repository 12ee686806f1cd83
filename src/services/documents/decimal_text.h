#pragma once

#include <QLocale>
#include <QString>

#include <cmath>

// A count as documents print it: whole values without decimals (21), others in their
// shortest decimal form (20.5, 37.5).
inline QString decimalText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
