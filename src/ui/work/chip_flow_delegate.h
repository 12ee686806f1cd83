#pragma once

#include <QStyledItemDelegate>

// Draws each row's text as an accent pill, for a wrapping list of chips (one per employee's
// balance) that stays one view however many employees there are.
class ChipFlowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
