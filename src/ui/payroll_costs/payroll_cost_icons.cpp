/*
 * Draws each icon as a few strokes in a callback handed to `lineIcon`. The coordinates of all
 * shapes lie between 2 and 22, and a new icon should keep to that range to match in size. The
 * callbacks set no pen or brush and capture nothing, so they draw with the painter as they receive
 * it.
 */
#include "ui/payroll_costs/payroll_cost_icons.h"

#include "ui/components/line_icon.h"

#include <QPainter>
#include <QPainterPath>

QIcon PayrollCostIcons::payments() {
    return lineIcon([](QPainter &p) {
        p.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
        p.drawEllipse(QPointF(12, 12), 3, 3);
    });
}

QIcon PayrollCostIcons::healthAndSafety() {
    return lineIcon([](QPainter &p) {
        QPainterPath shield;
        shield.moveTo(12, 2);
        shield.lineTo(20, 5);
        shield.lineTo(20, 11);
        // The two curves mirror each other about x = 12 and meet in the tip at (12, 22).
        shield.cubicTo(20, 16, 16.5, 20, 12, 22);
        shield.cubicTo(7.5, 20, 4, 16, 4, 11);
        shield.lineTo(4, 5);
        shield.closeSubpath();
        p.drawPath(shield);
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
    });
}

QIcon PayrollCostIcons::building() {
    return lineIcon([](QPainter &p) {
        p.drawRect(QRectF(5, 3, 14, 18));
        // Three rows of two short window strokes, at equal distances from the centre line x = 12.
        for (double y : {7.0, 11.0, 15.0}) {
            p.drawLine(QPointF(9, y), QPointF(10, y));
            p.drawLine(QPointF(14, y), QPointF(15, y));
        }
        p.drawLine(QPointF(3, 21), QPointF(21, 21));
    });
}

QIcon PayrollCostIcons::wallet() {
    return lineIcon([](QPainter &p) {
        p.drawRoundedRect(QRectF(3, 6, 18, 14), 2, 2);
        p.drawLine(QPointF(5, 6), QPointF(16, 3));
        // The clasp ends at x = 21, flush with the right edge of the body.
        p.drawRect(QRectF(15, 11, 6, 4));
    });
}

QIcon PayrollCostIcons::table() {
    return lineIcon([](QPainter &p) {
        p.drawRect(QRectF(3, 4, 18, 16));
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        // Splits the space below the header line, 9 to 20, into two rows of 5.5.
        p.drawLine(QPointF(3, 14.5), QPointF(21, 14.5));
        p.drawLine(QPointF(9, 4), QPointF(9, 20));
    });
}

QIcon PayrollCostIcons::receipt() {
    return lineIcon([](QPainter &p) {
        QPainterPath paper;
        paper.moveTo(5, 2);
        paper.lineTo(19, 2);
        paper.lineTo(19, 22);
        // The lower edge zigzags between 22 and 20 to look like torn paper.
        paper.lineTo(16.5, 20);
        paper.lineTo(14, 22);
        paper.lineTo(12, 20);
        paper.lineTo(10, 22);
        paper.lineTo(7.5, 20);
        paper.lineTo(5, 22);
        paper.closeSubpath();
        p.drawPath(paper);
        p.drawLine(QPointF(8, 7), QPointF(16, 7));
        p.drawLine(QPointF(8, 11), QPointF(16, 11));
        p.drawLine(QPointF(8, 15), QPointF(13, 15));
    });
}
