/*
 * Draws each stroke on its own, in list order, and restores the painter's state afterwards.
 */
#include "ui/signature/signature_stroke_painter.h"

#include <QPainter>
#include <QPainterPath>

void SignatureStrokePainter::paint(QPainter &painter, const QList<SignatureStroke> &strokes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen line(ink(), kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const SignatureStroke &stroke : strokes) {
        if (stroke.isEmpty()) {
            continue;
        }
        // A path with just a start point has no line to draw, so a click becomes a filled circle
        // 2.8 across.
        if (stroke.size() == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink());
            painter.drawEllipse(stroke.first(), kDotRadius, kDotRadius);
            continue;
        }
        QPainterPath path(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            path.lineTo(stroke.at(i));
        }
        painter.setPen(line);
        // Clears the brush an earlier dot may have set, which would otherwise fill the area the
        // line encloses.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}
