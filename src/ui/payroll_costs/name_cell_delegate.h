#pragma once

#include <QStyledItemDelegate>

// A cell holding a name in bold over a small second line (`SubTextRole`, Qt::UserRole + 1);
// cells without a second line are drawn as usual.
class NameCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int SubTextRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The two lines over the cell's background; for delegates that draw other cells too.
    static void paintTwoLines(QPainter *painter, QStyleOptionViewItem option,
                              const QModelIndex &index);
};
