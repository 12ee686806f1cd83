/*
 * Paints a cell as the view's normal item background with a pill on top, and sizes the cell from
 * that same pill so the label fits.
 */
#include "ui/payroll/status_cell_delegate.h"

#include "ui/components/status_chip.h"

#include <QApplication>
#include <QPainter>

StatusCellDelegate::StatusCellDelegate(int colorRole, QObject *parent)
    : QStyledItemDelegate(parent), colorRole_(colorRole) {}

void StatusCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    // The row's background (stripes, selection) without the cell's text: the chip is the text.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QWidget *view = option.widget;
    // A view may be absent from the option; the application style then stands in.
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, view);
    const QString label = index.data(Qt::DisplayRole).toString();
    const QSizeF size = StatusChip::pillSize(label);
    // Centred on the row: in a row 25 high starting at 0, a pill 20 high begins at 12 - 10 + 0.5 =
    // 2.5.
    const QRectF box(option.rect.left() + 6, option.rect.center().y() - size.height() / 2 + 0.5,
                     size.width(), size.height());
    StatusChip::paintPill(*painter, box, label, index.data(colorRole_).value<QColor>());
}

QSize StatusCellDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const QSizeF size = StatusChip::pillSize(index.data(Qt::DisplayRole).toString());
    // The 12 covers the 6 pixel inset used in `paint` on both sides.
    return QSize(static_cast<int>(size.width()) + 12,
                 qMax(option.rect.height(), static_cast<int>(size.height()) + 8));
}
