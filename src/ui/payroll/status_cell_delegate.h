#pragma once

#include <QStyledItemDelegate>

// Draws a cell's text as a status chip in the colour of the model's `colorRole`.
class StatusCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    StatusCellDelegate(int colorRole, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int colorRole_;
};
