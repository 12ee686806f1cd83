#pragma once

#include <QStyledItemDelegate>

// Paints a register row as a month card: the month badge, title, two lines, the status chip
// and a chevron, on the surface colour with a border.
class PayrollMonthCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kCardHeight = 88;
    static constexpr int kGap = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
