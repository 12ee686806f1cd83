#pragma once

#include "ui/components/list_row.h"

#include <QStyledItemDelegate>

class QListView;
class SectionedListModel;

// Draws built rows from their description and gives widget rows the height their widget needs.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 56;

    ListRowDelegate(QListView *view, SectionedListModel *model);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Where the row's trailing text is drawn inside the row's rectangle; empty without one.
    static QRect trailingRect(const ListRow &row, const QRect &box);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QListView *view_;
    SectionedListModel *model_;
};
