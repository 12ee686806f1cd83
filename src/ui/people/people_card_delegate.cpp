/*
 * Paints each row as a card from the values its model returns for the roles, working inwards from
 * both edges. The badge moves the left edge of the text and the chip moves the right one, and the
 * title and lines are cut to the width between them. The line count given at construction sets the
 * row height in sizeHint() and caps the lines drawn in paint(), so rows of one view are equally
 * tall.
 */
#include "ui/people/people_card_delegate.h"

#include "theme/app_colors.h"
#include "ui/components/card_painting.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QPainter>

PeopleCardDelegate::PeopleCardDelegate(int lines, QObject *parent)
    : QStyledItemDelegate(parent), lines_(lines) {}

void PeopleCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    const AppColors &colors = AppColors::current();
    // The painter is shared with the view's other rows, so its pen, brush, font and hints are put
    // back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixels centre a one-pixel border on the pixel grid, and the gap is taken from the
    // bottom. With one line the row is 62 + 8 = 70 high and the card runs from 0.5 to 61.5.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -kGap - 0.5);
    paintCardSurface(*painter, card, 12, option.state & QStyle::State_MouseOver);

    qreal left = card.left() + 16;
    const QVariant badge = index.data(badgeRole);
    if (badge.isValid()) {
        const QRectF disc(left, card.center().y() - 20, 40, 40);
        painter->setPen(Qt::NoPen);
        painter->setBrush(withOpacity(colors.accent, 0.14));
        painter->drawEllipse(disc);
        painter->setFont(UiFonts::sized(15, QFont::Bold));
        painter->setPen(colors.accent);
        painter->drawText(disc, Qt::AlignCenter, badge.toString());
        // With a badge the text starts 16 + 40 + 14 = 70 pixels from the card's left edge, without
        // one at 16.
        left = disc.right() + 14;
    }

    qreal right = card.right() - 16;
    const QVariant chip = index.data(chipRole);
    if (chip.isValid()) {
        // The chip's width depends on its text, so the text area ends 12 pixels before the left
        // edge of the painted rectangle.
        right = paintChipAndChevron(*painter, card, chip.toString(),
                                    index.data(chipColorRole).value<QColor>())
                    .left() -
                12;
    }

    // In a very narrow view the two edges can cross; a width of 0 keeps the rectangles valid.
    const qreal width = qMax<qreal>(0, right - left);
    painter->setFont(UiFonts::sized(14.5, QFont::Bold));
    painter->setPen(colors.text);
    const QFontMetricsF titleMetrics(painter->font());
    painter->drawText(
        QRectF(left, card.top() + 13, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    painter->setFont(UiFonts::smallBody());
    painter->setPen(colors.textMuted);
    const QFontMetricsF lineMetrics(painter->font());
    const QStringList lines = index.data(linesRole).toStringList();
    // Lines beyond the room reserved are dropped, and missing ones leave their space blank.
    for (int i = 0; i < qMin(lines_, static_cast<int>(lines.size())); ++i) {
        painter->drawText(QRectF(left, card.top() + 35 + 18 * i, width, 18),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          lineMetrics.elidedText(lines.at(i), Qt::ElideRight, width));
    }
    painter->restore();
}

QSize PeopleCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width(), cardHeight(lines_) + kGap};
}
