/*
 * Draws small line icons with QPainter on a 24-unit grid and returns them as a QIcon. The icon
 * function sets up the pixmap, the scale and the pen, and the helpers above it only add strokes in
 * grid units, so they depend on that setup.
 */
#include "ui/components/settings_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

void drawEye(QPainter &p) {
    QPainterPath outline;
    outline.moveTo(2, 12);
    // A quadratic curve goes only halfway to its control point: with the control at y 2 and the
    // ends at y 12, the lid peaks at y 7.
    outline.quadTo(12, 2, 22, 12);
    outline.quadTo(12, 22, 2, 12);
    p.drawPath(outline);
    p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
}

void drawKey(QPainter &p) {
    p.drawEllipse(QPointF(7.5, 12), 4.5, 4.5);
    p.drawLine(QPointF(12, 12), QPointF(22, 12));
    p.drawLine(QPointF(18, 12), QPointF(18, 16));
    p.drawLine(QPointF(21, 12), QPointF(21, 15));
}

// A circular arrow; `clockwise` decides the head's side.
void drawCircularArrow(QPainter &p, bool clockwise) {
    const QRectF ring(4, 4, 16, 16);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. Both
    // directions leave the 60 degrees at the top open.
    p.drawArc(ring, clockwise ? 60 * 16 : 120 * 16, clockwise ? -300 * 16 : 300 * 16);
    const double angle = (clockwise ? 60.0 : 120.0) * M_PI / 180.0;
    // The sine is subtracted because y grows downwards. At 60 degrees the tip is at about (16,
    // 5.1), at 120 degrees at about (8, 5.1).
    const QPointF tip(12 + 8 * std::cos(angle), 12 - 8 * std::sin(angle));
    const double side = clockwise ? 1.0 : -1.0;
    p.drawLine(tip, tip + QPointF(side * 4.5, -0.5));
    p.drawLine(tip, tip + QPointF(side * 0.5, 4.5));
}

void drawRestore(QPainter &p) {
    drawCircularArrow(p, false);
    p.drawLine(QPointF(12, 8), QPointF(12, 12.5));
    p.drawLine(QPointF(12, 12.5), QPointF(15, 14.5));
}

}  // namespace

QIcon SettingsIcons::icon(SettingsIcon which, const QColor &color, int size,
                          qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 20 at ratio 2 the pixmap is 40 pixels wide, and the 1.8-unit pen comes out 3 pixels
    // thick.
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case SettingsIcon::eye:
        drawEye(p);
        break;
    case SettingsIcon::eyeOff:
        drawEye(p);
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    case SettingsIcon::key:
        drawKey(p);
        break;
    case SettingsIcon::restore:
        drawRestore(p);
        break;
    case SettingsIcon::restart:
        drawCircularArrow(p, true);
        break;
    }
    p.end();
    return QIcon(pixmap);
}
