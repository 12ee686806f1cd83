/*
 * Draws the icon for a DashboardIcon value and keeps the finished QIcon for the next request. icon
 * looks in its map first and, on a miss, hands lineIcon a lambda that calls draw, whose switch
 * picks the shape and leaves the shared parts to drawPerson and drawCircleMark. Coordinates lie
 * between 0 and 24 with y growing downward, and no pen is set here. A new enum value needs its own
 * case in draw, since without one nothing is painted.
 */
#include "ui/components/dashboard_icons.h"

#include "ui/components/line_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

namespace {

// Draws a head and shoulders centred on cx, 13 units wide and open along the bottom. Callers place
// cx left of 12 to leave room for a second mark: with 9.5 the body spans 3 to 16, and the plus of
// personAdd sits above its right shoulder.
void drawPerson(QPainter &p, double cx) {
    p.drawEllipse(QPointF(cx, 8), 3.5, 3.5);
    QPainterPath body;
    body.moveTo(cx - 6.5, 20);
    body.cubicTo(cx - 6.5, 15, cx - 3.5, 13.5, cx, 13.5);
    // Mirrors the first curve about cx; both run level where they meet at (cx, 13.5), so the join
    // shows no corner.
    body.cubicTo(cx + 3.5, 13.5, cx + 6.5, 15, cx + 6.5, 20);
    p.drawPath(body);
}

// Draws the ring shared by three icons, then the mark inside it. emptyCircle matches neither
// branch and stays a bare ring.
void drawCircleMark(QPainter &p, DashboardIcon which) {
    p.drawEllipse(QPointF(12, 12), 9, 9);
    if (which == DashboardIcon::checkCircle) {
        p.drawPolyline(QPolygonF({QPointF(8, 12.5), QPointF(11, 15.5), QPointF(16.5, 9)}));
    } else if (which == DashboardIcon::playCircle) {
        // The brush comes after the ring; set before it, the whole disc would be filled and the
        // triangle lost in it.
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(10, 8.5), QPointF(16, 12), QPointF(10, 15.5)}));
    }
}

void draw(QPainter &p, DashboardIcon which) {
    switch (which) {
    case DashboardIcon::chart:
        p.drawLine(QPointF(4, 20), QPointF(20, 20));
        // The bars end at y 16, clear of the base line at 20. A smaller second y means a taller
        // bar, so their heights are 4, 10 and 7.
        p.drawLine(QPointF(7, 16), QPointF(7, 12));
        p.drawLine(QPointF(12, 16), QPointF(12, 6));
        p.drawLine(QPointF(17, 16), QPointF(17, 9));
        break;
    case DashboardIcon::checkCircle:
    case DashboardIcon::playCircle:
    case DashboardIcon::emptyCircle:
        drawCircleMark(p, which);
        break;
    case DashboardIcon::rocket: {
        QPainterPath hull;
        // From the nose the path goes down the right side, across the base and up a left side
        // mirrored about x 12, ending where it began, so it needs no closeSubpath.
        hull.moveTo(12, 2.5);
        hull.cubicTo(16, 5.5, 16.5, 10, 15.5, 16);
        hull.lineTo(8.5, 16);
        hull.cubicTo(7.5, 10, 8, 5.5, 12, 2.5);
        p.drawPath(hull);
        p.drawEllipse(QPointF(12, 9), 1.6, 1.6);
        p.drawPolyline(
            QPolygonF({QPointF(8.5, 12), QPointF(5.5, 15), QPointF(5.5, 18), QPointF(8.5, 16)}));
        p.drawPolyline(QPolygonF(
            {QPointF(15.5, 12), QPointF(18.5, 15), QPointF(18.5, 18), QPointF(15.5, 16)}));
        p.drawLine(QPointF(10.5, 19), QPointF(10.5, 21.5));
        p.drawLine(QPointF(13.5, 19), QPointF(13.5, 21.5));
        break;
    }
    case DashboardIcon::building:
        p.drawRect(QRectF(5, 4, 10, 16.5));
        p.drawPolyline(QPolygonF({QPointF(15, 9), QPointF(19.5, 9), QPointF(19.5, 20.5)}));
        p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
        // A point is drawn at the width of the pen, so two columns by three rows give six window
        // dots.
        for (const double y : {8.0, 12.0, 16.0}) {
            p.drawPoint(QPointF(8.5, y));
            p.drawPoint(QPointF(11.5, y));
        }
        break;
    case DashboardIcon::personAdd:
        drawPerson(p, 9.5);
        p.drawLine(QPointF(19, 7), QPointF(19, 13));
        p.drawLine(QPointF(16, 10), QPointF(22, 10));
        break;
    case DashboardIcon::flask: {
        QPainterPath glass;
        // The outline runs from the left lip around the base to the right lip and stays open at
        // the top. The line at y 3.5 closes it and overhangs the neck by 1.5 on both sides.
        glass.moveTo(9.5, 3.5);
        glass.lineTo(9.5, 9.5);
        glass.lineTo(4.5, 18.5);
        glass.cubicTo(4, 19.8, 4.8, 20.5, 6, 20.5);
        glass.lineTo(18, 20.5);
        glass.cubicTo(19.2, 20.5, 20, 19.8, 19.5, 18.5);
        glass.lineTo(14.5, 9.5);
        glass.lineTo(14.5, 3.5);
        p.drawPath(glass);
        p.drawLine(QPointF(8, 3.5), QPointF(16, 3.5));
        // At y 15 the slanted walls stand near x 6.4 and 17.6, so a level from 7 to 17 stays
        // inside the glass.
        p.drawLine(QPointF(7, 15), QPointF(17, 15));
        break;
    }
    case DashboardIcon::people:
        drawPerson(p, 9);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 270, the bottom, and sweeping 270 ends at the left, so the quarter nearest
        // the front person's shoulder stays open.
        p.drawArc(QRectF(14, 4.5, 6, 6), 270 * 16, 270 * 16);
        p.drawPolyline(QPolygonF({QPointF(17, 13.5), QPointF(20.5, 15), QPointF(21.5, 20)}));
        break;
    case DashboardIcon::personOff:
        drawPerson(p, 10);
        p.drawLine(QPointF(17, 10), QPointF(22, 10));
        break;
    case DashboardIcon::hourglass:
        p.drawLine(QPointF(6, 3.5), QPointF(18, 3.5));
        p.drawLine(QPointF(6, 20.5), QPointF(18, 20.5));
        // One polyline per side wall; the two touch at (12, 12) to form the waist.
        p.drawPolyline(QPolygonF({QPointF(7.5, 3.5), QPointF(7.5, 7), QPointF(12, 12),
                                  QPointF(7.5, 17), QPointF(7.5, 20.5)}));
        p.drawPolyline(QPolygonF({QPointF(16.5, 3.5), QPointF(16.5, 7), QPointF(12, 12),
                                  QPointF(16.5, 17), QPointF(16.5, 20.5)}));
        break;
    case DashboardIcon::leave: {
        QPainterPath canopy;
        canopy.moveTo(3, 11);
        canopy.cubicTo(3.5, 6, 7.5, 3.5, 12, 3.5);
        canopy.cubicTo(16.5, 3.5, 20.5, 6, 21, 11);
        canopy.closeSubpath();
        p.drawPath(canopy);
        p.drawPolyline(QPolygonF({QPointF(12, 11), QPointF(12, 18.5)}));
        // Starts at the left of its box, (12, 18.25), where the pole ends, and sweeps through the
        // bottom to (16, 18.25), which makes the hook of the handle.
        p.drawArc(QRectF(12, 16, 4, 4.5), 180 * 16, 180 * 16);
        break;
    }
    case DashboardIcon::login:
        // The frame is left open on its left side so the arrow, from x 3.5 to 14, enters without
        // crossing a line.
        p.drawPolyline(QPolygonF(
            {QPointF(13, 3.5), QPointF(19.5, 3.5), QPointF(19.5, 20.5), QPointF(13, 20.5)}));
        p.drawLine(QPointF(3.5, 12), QPointF(14, 12));
        p.drawPolyline(QPolygonF({QPointF(10, 8), QPointF(14, 12), QPointF(10, 16)}));
        break;
    case DashboardIcon::alarm:
        p.drawEllipse(QPointF(12, 13), 7.5, 7.5);
        p.drawPolyline(QPolygonF({QPointF(12, 9), QPointF(12, 13), QPointF(14.5, 15)}));
        p.drawLine(QPointF(3, 6), QPointF(6.5, 3));
        p.drawLine(QPointF(21, 6), QPointF(17.5, 3));
        break;
    case DashboardIcon::document:
        // A single stroke draws the sheet and its folded corner: back at (14, 3), it goes down to
        // (14, 7.5) and right to meet the outline at (18.5, 7.5).
        p.drawPolyline(
            QPolygonF({QPointF(14, 3), QPointF(5.5, 3), QPointF(5.5, 21), QPointF(18.5, 21),
                       QPointF(18.5, 7.5), QPointF(14, 3), QPointF(14, 7.5), QPointF(18.5, 7.5)}));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        p.drawLine(QPointF(8.5, 16), QPointF(15.5, 16));
        break;
    case DashboardIcon::star: {
        QPolygonF star;
        // Ten points 36 degrees apart alternate between radius 9 and 4. Starting at -90 puts the
        // first tip on top: i = 0 gives (12, 3.8) and i = 1 gives about (14.35, 9.56). The lower
        // tips reach about y 20.1, so a centre at 12.8 balances the star around 12.
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 9.0 : 4.0;
            const double angle = (-90.0 + i * 36.0) * 3.14159265358979 / 180.0;
            star << QPointF(12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    case DashboardIcon::flag:
        p.drawLine(QPointF(5.5, 21), QPointF(5.5, 3.5));
        p.drawPolygon(QPolygonF({QPointF(5.5, 4), QPointF(18.5, 4), QPointF(15.5, 8.5),
                                 QPointF(18.5, 13), QPointF(5.5, 13)}));
        break;
    case DashboardIcon::calendar:
        // The same strokes as ComponentIcons::calendar, held separately, so a change to one does
        // not reach the other.
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2.5, 2.5);
        p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        break;
    case DashboardIcon::banknotes:
        p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2, 2);
        p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
        break;
    case DashboardIcon::badge:
        p.drawRoundedRect(QRectF(3, 6, 18, 14), 2.5, 2.5);
        p.drawRect(QRectF(9.5, 3, 5, 4));
        p.drawEllipse(QPointF(9, 12), 2, 2);
        p.drawLine(QPointF(6, 17), QPointF(12, 17));
        p.drawLine(QPointF(14.5, 11.5), QPointF(18, 11.5));
        p.drawLine(QPointF(14.5, 15), QPointF(18, 15));
        break;
    }
}

}  // namespace

QIcon DashboardIcons::icon(DashboardIcon which) {
    // Drawn once; the dashboard asks again on every redraw.
    static std::map<DashboardIcon, QIcon> cache;
    if (const auto found = cache.find(which); found != cache.end()) {
        return found->second;
    }
    // which is captured by value, so the lambda stays valid even if it is run after this call
    // returns.
    return cache.emplace(which, lineIcon([which](QPainter &p) { draw(p, which); })).first->second;
}
