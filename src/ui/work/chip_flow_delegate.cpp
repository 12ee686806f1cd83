/*
 * Paints a row's display text as one pill and reports the room it needs. Both methods measure with
 * StatusChip::pillSize and add the same margin, so the painted pill fits the cell the view
 * reserved.
 */
#include "ui/work/chip_flow_delegate.h"

#include "theme/app_colors.h"
#include "ui/components/status_chip.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kMargin = 4;

}  // namespace

void ChipFlowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QSizeF size = StatusChip::pillSize(text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    StatusChip::paintPill(
        *painter, QRectF(QPointF(option.rect.left() + kMargin, option.rect.top() + kMargin), size),
        text, AppColors::current().accent);
    painter->restore();
}

QSize ChipFlowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    const QSizeF size = StatusChip::pillSize(index.data(Qt::DisplayRole).toString());
    // Rounding up before adding both margins keeps fractions from being cut off: a pill of 50.2 by
    // 24 asks for 59 by 32.
    return QSize(static_cast<int>(std::ceil(size.width())) + 2 * kMargin,
                 static_cast<int>(std::ceil(size.height())) + 2 * kMargin);
}
