#pragma once

#include <QStyledItemDelegate>

// Draws the cards of the work lists from the model's roles and turns a click into the action
// it hit or a tap on the card; nothing is a widget, so a month of thousands of rows stays one view.
class WorkCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        subtitleRole = Qt::UserRole + 100,
        chipRole,
        chipColorRole,  // QColor, or invalid for the accent
        actionsRole,    // QStringList of button labels
        tappableRole,
    };
    static constexpr int kGap = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where the card of `rect` draws its action buttons, right to left ending before the chip.
    static QList<QRect> actionBoxes(const QRect &rect, const QModelIndex &index);

Q_SIGNALS:
    void actionClicked(int row, const QString &action);
    void tapped(int row);
};
