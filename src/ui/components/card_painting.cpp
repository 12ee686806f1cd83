/*
 * Paints a card's surface and its right-hand end straight onto the caller's painter. Neither
 * function saves the painter's state, so the pen is changed on return.
 */
#include "ui/components/card_painting.h"

#include "theme/app_colors.h"
#include "ui/components/status_chip.h"

#include <QPainter>
#include <QPainterPath>

void paintCardSurface(QPainter &painter, const QRectF &card, qreal radius, bool hovered) {
    const AppColors &colors = AppColors::current();
    QPainterPath outline;
    outline.addRoundedRect(card, radius, radius);
    painter.fillPath(outline, hovered ? colors.surfaceMuted : colors.surface);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(outline);
}

QRectF paintChipAndChevron(QPainter &painter, const QRectF &card, const QString &chip,
                           const QColor &tone) {
    // Laid out from the right edge: with a right edge of 400 and a centre at y 40, the chevron box
    // spans x 366 to 386, and a chip 60 wide starts at 298. The two strokes meet at (379, 40).
    const QRectF chevron(card.right() - 34, card.center().y() - 10, 20, 20);
    const QSizeF chipSize = StatusChip::pillSize(chip);
    const QRectF chipBox(chevron.left() - 8 - chipSize.width(),
                         card.center().y() - chipSize.height() / 2, chipSize.width(),
                         chipSize.height());
    StatusChip::paintPill(painter, chipBox, chip, tone);
    painter.setPen(QPen(AppColors::current().textFaint, 2));
    painter.drawLine(QPointF(chevron.left() + 7, chevron.top() + 4),
                     QPointF(chevron.left() + 13, chevron.center().y()));
    painter.drawLine(QPointF(chevron.left() + 13, chevron.center().y()),
                     QPointF(chevron.left() + 7, chevron.bottom() - 4));
    return chipBox;
}
