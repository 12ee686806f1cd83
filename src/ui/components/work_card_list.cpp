/*
 * A list view that draws its rows with its own card delegate. A fitted list sets its height from
 * its cards and does so again after a reset, an insertion or a removal, while a scrolling one
 * leaves the height to the layout.
 */
#include "ui/components/work_card_list.h"

#include "ui/components/work_card_delegate.h"

WorkCardList::WorkCardList(QAbstractItemModel *model, Height height, QWidget *parent)
    : QListView(parent), delegate_(new WorkCardDelegate(this)), height_(height) {
    setModel(model);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    if (height_ == Height::fitsCards) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(model, &QAbstractItemModel::modelReset, this, &WorkCardList::fitHeight);
        connect(model, &QAbstractItemModel::rowsInserted, this, &WorkCardList::fitHeight);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &WorkCardList::fitHeight);
        fitHeight();
    } else {
        // Every card of a long list has one subtitle line, so the view need not measure them all.
        setUniformItemSizes(true);
    }
}

void WorkCardList::fitHeight() {
    int total = 0;
    QStyleOptionViewItem option;
    // The delegate's height depends on the subtitle and not on the width, so this width does not
    // alter the total.
    option.rect = QRect(0, 0, std::max(width(), 400), 0);
    for (int row = 0; row < model()->rowCount(); ++row) {
        total += delegate_->sizeHint(option, model()->index(row, 0)).height();
    }
    // Three cards with one subtitle line each take 3 × 72 = 216 pixels; an empty model takes none.
    setFixedHeight(total);
}
