#pragma once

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
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QListView *view_;
    SectionedListModel *model_;
};
