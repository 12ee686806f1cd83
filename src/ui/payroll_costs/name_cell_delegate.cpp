/*
 * Draws a table cell as a bold name over a paler, smaller line when the index supplies
 * `SubTextRole`, and hands other cells to the standard delegate. The static painter needs no
 * delegate object, so other delegates can call it.
 */
#include "ui/payroll_costs/name_cell_delegate.h"

#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QPainter>

void NameCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    if (!index.data(SubTextRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintTwoLines(painter, option, index);
}

void NameCellDelegate::paintTwoLines(QPainter *painter, QStyleOptionViewItem option,
                                     const QModelIndex &index) {
    // `option` is a copy, so these changes do not reach the caller. The text is emptied before the
    // style draws, leaving only the cell's background to it.
    option.text = index.data(Qt::DisplayRole).toString();
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) option.backgroundBrush = background.value<QBrush>();
    const QString name = option.text;
    option.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
    const QRect area = option.rect.adjusted(10, 4, -10, -4);
    painter->save();
    const QColor text = option.palette.color(QPalette::Text);
    painter->setPen(text);
    painter->setFont(UiFonts::body(QFont::Bold));
    painter->drawText(QRect(area.left(), area.top(), area.width(), area.height() / 2),
                      Qt::AlignLeft | Qt::AlignBottom, name);
    painter->setFont(UiFonts::smallBody());
    QColor muted = text;
    muted.setAlphaF(0.65f);
    painter->setPen(muted);
    painter->drawText(
        QRect(area.left(), area.top() + area.height() / 2 + 2, area.width(), area.height() / 2),
        Qt::AlignLeft | Qt::AlignTop, index.data(SubTextRole).toString());
    painter->restore();
}
