#pragma once

#include <QColor>

// The colour with its opacity multiplied by the fraction (0.12 for "at 12 %").
inline QColor withOpacity(const QColor &color, double fraction) {
    QColor result = color;
    result.setAlphaF(color.alphaF() * fraction);
    return result;
}
