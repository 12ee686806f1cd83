/*
 * Draws small line icons and recolours an icon to a single colour at a given pixel ratio. The icon
 * methods hand lineIcon a lambda with the strokes, whose coordinates lie between 0 and 24 with y
 * growing downward. tinted uses just the alpha of the icon it gets, so the colour the strokes were
 * drawn in does not matter there.
 */
#include "ui/components/component_icons.h"

#include "ui/components/line_icon.h"

#include <QPainter>
#include <QPainterPath>

QIcon ComponentIcons::calendar() {
    return lineIcon([](QPainter &p) {
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2.5, 2.5);
        p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
    });
}

QIcon ComponentIcons::clock() {
    return lineIcon([](QPainter &p) {
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        p.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(12, 12), QPointF(15.5, 14)}));
    });
}

QIcon ComponentIcons::clear() {
    return lineIcon([](QPainter &p) {
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
    });
}

QIcon ComponentIcons::lock() {
    return lineIcon([](QPainter &p) {
        p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
        QPainterPath shackle;
        shackle.moveTo(8, 10.5);
        shackle.lineTo(8, 7.5);
        // The arc starts at the left end (8, 7.5) and sweeps clockwise over the top to (16, 7.5),
        // so it joins both straight legs.
        shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
        shackle.lineTo(16, 10.5);
        p.drawPath(shackle);
        // Set after the body and shackle are drawn, because a brush set earlier would fill them
        // too.
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(12, 15.5), 1.2, 1.2);
    });
}

QIcon ComponentIcons::chevronRight() {
    return lineIcon([](QPainter &p) {
        p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(15, 12), QPointF(9, 18)}));
    });
}

QPixmap ComponentIcons::tinted(const QIcon &icon, int size, const QColor &color,
                               qreal devicePixelRatio) {
    // Work is done in device pixels: size 16 at ratio 1.5 gives 24, and the result is at least 1.
    const int device = std::max(1, qRound(size * devicePixelRatio));
    QPixmap pixmap = icon.pixmap(QSize(device, device));
    if (pixmap.isNull()) {
        return pixmap;
    }
    pixmap = pixmap.scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    // SourceIn lays the colour down in proportion to the alpha already there, so soft edges stay
    // soft and empty pixels stay empty.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    // Makes the 24 device pixels of the example count as 16 logical ones when drawn.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
