#pragma once

#include <QStyledItemDelegate>

// Draws a table cell's text as a text button and reports a click on it, so a column of a long
// table holds one action per row without a widget per row.
class CellButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the button of a cell is drawn.
    static QRect buttonBox(const QRect &cell, const QString &text);

Q_SIGNALS:
    void clicked(int row);
};
