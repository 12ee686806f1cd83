#pragma once

#include "ui/signature/signature_pad_controller.h"

#include <QColor>

class QPainter;

// Draws signature strokes; the pad on screen and the stored PNG both use it, so what was seen is
// kept.
class SignatureStrokePainter {
public:
    SignatureStrokePainter() = delete;

    static QColor ink() { return QColor(0x1C, 0x19, 0x17); }
    static constexpr double kLineWidth = 2.4;
    static constexpr double kDotRadius = 1.4;

    // An empty stroke draws nothing, one point a filled dot, more points one joined line.
    static void paint(QPainter &painter, const QList<SignatureStroke> &strokes);
};
