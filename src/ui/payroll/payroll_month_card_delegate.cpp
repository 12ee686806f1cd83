/*
 * Draws one pay month of the register as a card, taking its texts and status colour from the
 * model's roles. The horizontal layout works inward from both ends: the badge sits at the left,
 * the chip and chevron at the right, and the three text lines share the width left between them.
 * The row height includes the gap that painting leaves free below the card, so both methods depend
 * on kGap.
 */
#include "ui/payroll/payroll_month_card_delegate.h"

#include "theme/app_colors.h"
#include "ui/components/card_painting.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"
#include "ui/payroll/payroll_month_list_model.h"

#include <QPainter>
#include <QPainterPath>

void PayrollMonthCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const {
    const AppColors &colors = AppColors::current();
    const QColor tone = index.data(PayrollMonthListModel::statusColorRole).value<QColor>();
    // The view goes on using this painter for other rows, so the font, pen and render hint set
    // here must be undone by restore().
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // In a row 98 high the card runs from 0.5 to 87.5, and the rest is the gap to the next card.
    // The half pixels let a 1 px border fill whole pixels instead of straddling two.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -kGap - 0.5);
    paintCardSurface(*painter, card, 14, option.state & QStyle::State_MouseOver);

    // The badge.
    const QRectF badge(card.left() + 16, card.center().y() - 23, 46, 46);
    QPainterPath badgePath;
    badgePath.addRoundedRect(badge, 12, 12);
    painter->fillPath(badgePath, withOpacity(tone, 0.12));
    painter->setPen(QPen(withOpacity(tone, 0.28), 1));
    painter->drawPath(badgePath);
    painter->setFont(UiFonts::sized(13.5, QFont::Black));
    painter->setPen(tone);
    painter->drawText(badge, Qt::AlignCenter,
                      index.data(PayrollMonthListModel::badgeRole).toString());

    // The chip and chevron at the right.
    const QRectF chipBox = paintChipAndChevron(
        *painter, card, index.data(PayrollMonthListModel::chipRole).toString(), tone);

    // The texts between.
    const qreal left = badge.right() + 14;
    // Text starts 76 from the card's left edge (16 + 46 + 14) and ends 12 before the chip, so a
    // longer chip makes the lines elide sooner.
    const qreal width = chipBox.left() - 12 - left;
    painter->setFont(UiFonts::sized(15, QFont::ExtraBold));
    painter->setPen(colors.text);
    const QFontMetricsF titleMetrics(painter->font());
    const QString title =
        titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width);
    painter->drawText(QRectF(left, card.top() + 14, width, 22), Qt::AlignLeft | Qt::AlignVCenter,
                      title);
    painter->setFont(UiFonts::smallBody());
    painter->setPen(colors.textMuted);
    // Taken again after the font change, because eliding with the title's metrics would cut the
    // smaller lines too early.
    const QFontMetricsF lineMetrics(painter->font());
    painter->drawText(
        QRectF(left, card.top() + 38, width, 18), Qt::AlignLeft | Qt::AlignVCenter,
        lineMetrics.elidedText(index.data(PayrollMonthListModel::summaryRole).toString(),
                               Qt::ElideRight, width));
    painter->drawText(
        QRectF(left, card.top() + 56, width, 18), Qt::AlignLeft | Qt::AlignVCenter,
        lineMetrics.elidedText(index.data(PayrollMonthListModel::datesRole).toString(),
                               Qt::ElideRight, width));
    painter->restore();
}

QSize PayrollMonthCardDelegate::sizeHint(const QStyleOptionViewItem &option,
                                         const QModelIndex &) const {
    return {option.rect.width(), kCardHeight + kGap};
}
