/*
 * Paints the shell's icons with QPainter and keeps one QIcon for each pair of shape and form. On a
 * cache miss icon() wraps draw() in a lambda for lineIcon; draw() sets a solid brush for the
 * filled form and passes the painter to one drawing function. Those functions work with the pen
 * and brush they are given, so they change the brush themselves where a part must be open or
 * solid. pixmap() goes through the same cache and then tints the result.
 */
#include "ui/components/shell_icons.h"

#include "ui/components/component_icons.h"
#include "ui/components/line_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <map>
#include <utility>

namespace {

// Details inside a filled shape are cut out, so the tint leaves them transparent.
void detailPen(QPainter &p, bool filled, double width = 2.0) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Clear erases whatever the stroke covers, regardless of its colour. The mode stays set on the
    // painter after the call, so an icon must draw its main shape first: everything after this is
    // cut out in the filled form.
    p.setCompositionMode(filled ? QPainter::CompositionMode_Clear
                                : QPainter::CompositionMode_SourceOver);
}

void drawDashboard(QPainter &p) {
    // The columns span 3.5 to 11 and 13 to 20.5. In both the tiles are 2 units apart and end at
    // 20.5: on the left 3.5 + 9 = 12.5, then 14.5 + 6.
    p.drawRoundedRect(QRectF(3.5, 3.5, 7.5, 9), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13, 3.5, 7.5, 5.5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(3.5, 14.5, 7.5, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(13, 11, 7.5, 9.5), 1.5, 1.5);
}

void drawBadge(QPainter &p, bool filled) {
    p.drawRoundedRect(QRectF(3, 6, 18, 14), 2.5, 2.5);
    // The clip stays an outline in both forms. It has to come before detailPen, or the filled form
    // would erase it instead of drawing it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9.5, 3, 5, 4));
    detailPen(p, filled, 1.8);
    p.drawEllipse(QPointF(9, 12), 2, 2);
    p.drawLine(QPointF(6, 17), QPointF(12, 17));
    p.drawLine(QPointF(14.5, 11.5), QPointF(18, 11.5));
    p.drawLine(QPointF(14.5, 15), QPointF(18, 15));
}

void drawClock(QPainter &p, bool filled) {
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    detailPen(p, filled);
    p.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(12, 12), QPointF(15.5, 14)}));
}

void drawBanknotes(QPainter &p, bool filled) {
    p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2, 2);
    detailPen(p, filled);
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
    // A point drawn with the round cap of the detail pen comes out as a dot as wide as the pen, 2
    // units.
    p.drawPoint(QPointF(6, 12));
    p.drawPoint(QPointF(18, 12));
}

void drawHistory(QPainter &p) {
    QPainterPath arc;
    // Qt measures angles anticlockwise from three o'clock, so -310 sweeps clockwise from 200 to
    // -110, which is 250 degrees. That leaves a gap of 50 degrees at the lower left, with the
    // arrowhead at its 200-degree end. Without arcMoveTo, arcTo would first draw a line from the
    // origin.
    arc.arcMoveTo(QRectF(4, 4, 16, 16), 200);
    arc.arcTo(QRectF(4, 4, 16, 16), 200, -310);
    // drawPath fills even an open path, so a solid brush would cover the dial. draw() marks the
    // filled form with a centre dot instead.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.drawPolyline(QPolygonF({QPointF(2.5, 11), QPointF(4.6, 14.2), QPointF(7.6, 12)}));
    p.drawPolyline(QPolygonF({QPointF(12, 8), QPointF(12, 12), QPointF(15, 14)}));
}

void drawTree(QPainter &p) {
    p.drawRoundedRect(QRectF(8.5, 3, 7, 5), 1.2, 1.2);
    p.drawRoundedRect(QRectF(3, 16, 7, 5), 1.2, 1.2);
    p.drawRoundedRect(QRectF(14, 16, 7, 5), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(12, 8), QPointF(12, 12), QPointF(6.5, 12), QPointF(6.5, 16)}));
    // Starts at the joint (12, 12), as the first polyline has already drawn the stem down to it.
    p.drawPolyline(QPolygonF({QPointF(12, 12), QPointF(17.5, 12), QPointF(17.5, 16)}));
}

void drawGear(QPainter &p, bool filled) {
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(10.2, 2.2, 3.6, 4.6), 1, 1);
        QTransform turn;
        // The transform applied last here acts first on a point: move the centre to the origin,
        // rotate, move back. For i = 2 the turn is 90 degrees, which takes the tooth centred at
        // (12, 4.5) to (19.5, 12).
        turn.translate(12, 12);
        turn.rotate(i * 45.0);
        turn.translate(-12, -12);
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath body;
    body.addEllipse(QPointF(12, 12), 7, 7);
    // Uniting the teeth with the disc leaves one outer contour to stroke. Each tooth reaches down
    // to y = 6.8 and the disc starts at y = 5, so they overlap and no seam remains.
    gear = gear.united(body);
    p.drawPath(gear.simplified());
    detailPen(p, filled);
    // detailPen has just switched the brush off. In the filled form the hole needs a brush again,
    // otherwise only a ring would be erased and the middle would stay solid.
    if (filled) {
        p.setBrush(Qt::black);
    }
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
}

void drawSearch(QPainter &p) {
    p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
    p.drawLine(QPointF(15, 15), QPointF(20, 20));
}

void drawSearchOff(QPainter &p) {
    drawSearch(p);
    // The handle already lies on this diagonal, so the stroke reads as a slash through the lens.
    p.drawLine(QPointF(4, 4), QPointF(20, 20));
}

void drawPalette(QPainter &p) {
    QPainterPath shape;
    shape.moveTo(12, 3);
    shape.cubicTo(17.5, 3, 21, 6.8, 21, 11);
    shape.cubicTo(21, 14, 18.5, 15, 16.5, 15);
    shape.cubicTo(14.5, 15, 13.5, 16, 14.2, 17.8);
    shape.cubicTo(15, 20, 13.5, 21, 12, 21);
    shape.cubicTo(7, 21, 3, 17, 3, 12);
    shape.cubicTo(3, 7, 7, 3, 12, 3);
    p.drawPath(shape);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8, 10), 1.2, 1.2);
    p.drawEllipse(QPointF(12, 7.5), 1.2, 1.2);
    p.drawEllipse(QPointF(16, 10), 1.2, 1.2);
}

void drawBook(QPainter &p) {
    QPainterPath left;
    left.moveTo(12, 6);
    left.cubicTo(9.5, 4.5, 6, 4.5, 3, 5.5);
    left.lineTo(3, 19);
    left.cubicTo(6, 18, 9.5, 18, 12, 19.5);
    QPainterPath right;
    // Mirrors the left page about x = 12, so matching x values add up to 24, such as 9.5 and 14.5.
    // Both paths stay open at the spine, which is drawn once as a line.
    right.moveTo(12, 6);
    right.cubicTo(14.5, 4.5, 18, 4.5, 21, 5.5);
    right.lineTo(21, 19);
    right.cubicTo(18, 18, 14.5, 18, 12, 19.5);
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(QPointF(12, 6), QPointF(12, 19.5));
}

void drawInfo(QPainter &p) {
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 7.8), 0.9, 0.9);
}

void drawPerson(QPainter &p) {
    p.drawEllipse(QPointF(12, 8), 4, 4);
    QPainterPath body;
    body.moveTo(4.5, 20.5);
    // The path is left open, so the outline has no base line, while a solid brush fills it as if
    // it were closed.
    body.cubicTo(5, 16, 8, 14, 12, 14);
    body.cubicTo(16, 14, 19, 16, 19.5, 20.5);
    p.drawPath(body);
}

void drawPencil(QPainter &p) {
    QPainterPath pencil;
    pencil.moveTo(4, 20);
    pencil.lineTo(5, 15.5);
    pencil.lineTo(15.5, 5);
    pencil.lineTo(19, 8.5);
    pencil.lineTo(8.5, 19);
    pencil.closeSubpath();
    p.drawPath(pencil);
    p.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
}

void drawWorkspace(QPainter &p) {
    p.drawRoundedRect(QRectF(3, 7, 18, 13), 2, 2);
    p.drawPolyline(
        QPolygonF({QPointF(8.5, 7), QPointF(8.5, 4), QPointF(15.5, 4), QPointF(15.5, 7)}));
    p.drawLine(QPointF(3, 12.5), QPointF(21, 12.5));
}

void drawArrowDown(QPainter &p) {
    p.drawPolyline(QPolygonF({QPointF(6, 9), QPointF(12, 15), QPointF(18, 9)}));
}

void drawNorthEast(QPainter &p) {
    p.drawLine(QPointF(6, 18), QPointF(18, 6));
    p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(18, 6), QPointF(18, 15)}));
}

void drawErrorOutline(QPainter &p) {
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 7), QPointF(12, 13));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 16.6), 0.9, 0.9);
}

void drawLock(QPainter &p, bool open) {
    p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
    QPainterPath shackle;
    shackle.moveTo(8, 10.5);
    shackle.lineTo(8, 7.5);
    // The arc runs clockwise over the top from (8, 7.5) to (16, 7.5). The closed lock adds the
    // right leg down to the body at 10.5; the open one stops 3 units above it.
    shackle.arcTo(QRectF(8, 3.5, 8, 8), 180, -180);
    if (!open) {
        shackle.lineTo(16, 10.5);
    }
    p.drawPath(shackle);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 15.5), 1.2, 1.2);
}

void drawBackup(QPainter &p) {
    QPainterPath cloud;
    cloud.moveTo(7, 19);
    cloud.cubicTo(3.5, 19, 2.5, 16.5, 2.5, 15);
    cloud.cubicTo(2.5, 12.5, 4.5, 11, 6.5, 11);
    cloud.cubicTo(7, 7.5, 9.5, 5.5, 12.5, 5.5);
    cloud.cubicTo(16, 5.5, 18.5, 8, 18.8, 11);
    cloud.cubicTo(21, 11.3, 22, 13.2, 21.5, 15.3);
    cloud.cubicTo(21, 17.6, 19.5, 19, 17, 19);
    // Closing the path draws the flat base from (17, 19) back to (7, 19).
    cloud.closeSubpath();
    p.drawPath(cloud);
    p.drawLine(QPointF(12, 16.5), QPointF(12, 10.5));
    p.drawPolyline(QPolygonF({QPointF(9.5, 13), QPointF(12, 10.5), QPointF(14.5, 13)}));
}

void drawBack(QPainter &p) {
    p.drawLine(QPointF(19, 12), QPointF(5, 12));
    p.drawPolyline(QPolygonF({QPointF(11, 6), QPointF(5, 12), QPointF(11, 18)}));
}

// Section icons take a filled form: the main shape is painted solid.
void draw(QPainter &p, ShellIcon which, bool filled) {
    if (filled) {
        p.setBrush(Qt::black);
    }
    // Functions that take no filled argument learn of the form only through the brush set above. A
    // value without a case here would give a blank icon.
    switch (which) {
    case ShellIcon::dashboard:
        drawDashboard(p);
        break;
    case ShellIcon::badge:
        drawBadge(p, filled);
        break;
    case ShellIcon::clock:
        drawClock(p, filled);
        break;
    case ShellIcon::banknotes:
        drawBanknotes(p, filled);
        break;
    case ShellIcon::history:
        drawHistory(p);
        if (filled) {
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
        }
        break;
    case ShellIcon::tree:
        drawTree(p);
        break;
    case ShellIcon::gear:
        drawGear(p, filled);
        break;
    case ShellIcon::search:
        drawSearch(p);
        break;
    case ShellIcon::searchOff:
        drawSearchOff(p);
        break;
    case ShellIcon::palette:
        drawPalette(p);
        break;
    case ShellIcon::book:
        drawBook(p);
        break;
    case ShellIcon::info:
        drawInfo(p);
        break;
    case ShellIcon::person:
        drawPerson(p);
        break;
    case ShellIcon::pencil:
        drawPencil(p);
        break;
    case ShellIcon::workspace:
        drawWorkspace(p);
        break;
    case ShellIcon::arrowDown:
        drawArrowDown(p);
        break;
    case ShellIcon::northEast:
        drawNorthEast(p);
        break;
    case ShellIcon::errorOutline:
        drawErrorOutline(p);
        break;
    case ShellIcon::lockClosed:
        drawLock(p, false);
        break;
    case ShellIcon::lockOpen:
        drawLock(p, true);
        break;
    case ShellIcon::backup:
        drawBackup(p);
        break;
    case ShellIcon::back:
        drawBack(p);
        break;
    }
}

}  // namespace

QIcon ShellIcons::icon(ShellIcon which, bool filled) {
    // Drawn once per form; the shell asks for them on every refresh.
    static std::map<std::pair<int, bool>, QIcon> cache;
    // The form is part of the key, so the outlined and filled versions of one shape do not replace
    // each other.
    const auto key = std::make_pair(static_cast<int>(which), filled);
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    // The lambda holds its arguments by value, so it stays valid even if it is run after this
    // call. The map has no lock, so calls belong on the GUI thread.
    return cache.emplace(key, lineIcon([which, filled](QPainter &p) { draw(p, which, filled); }))
        .first->second;
}

QPixmap ShellIcons::pixmap(ShellIcon which, int size, const QColor &color, qreal devicePixelRatio,
                           bool filled) {
    // Only the black icon is cached here; size, colour and pixel ratio are applied on each call.
    return ComponentIcons::tinted(icon(which, filled), size, color, devicePixelRatio);
}
