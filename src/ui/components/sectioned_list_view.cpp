#include "ui/components/sectioned_list_view.h"

#include "ui/components/guarded_call.h"
#include "ui/components/list_row_delegate.h"
#include "ui/components/sectioned_list_model.h"

#include <QCursor>
#include <QResizeEvent>

SectionedListView::SectionedListView(QList<ListSection> sections, QMargins padding, QWidget *parent)
    : QListView(parent), model_(new SectionedListModel(this)) {
    setModel(model_);
    setItemDelegate(new ListRowDelegate(this, model_));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    setViewportMargins(padding);
    viewport()->setAutoFillBackground(false);
    // Rows are drawn by the delegate on the screen's own background, not in a framed box.
    // No item padding either: the theme's would squeeze every widget row below its height.
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; } "
                                 "QListView::item { padding: 0px; margin: 0px; }"));
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const ListRow *row = model_->builtRow(index.row());
        if (row && row->onTrailingTap) {
            // Generous by a few pixels: the text is small for a pointer to hit.
            const QRect target =
                ListRowDelegate::trailingRect(*row, visualRect(index)).adjusted(-8, 0, 8, 0);
            if (target.contains(viewport()->mapFromGlobal(QCursor::pos()))) {
                const std::function<void()> tap = row->onTrailingTap;
                guardedCall(this, tap);
                return;
            }
        }
        if (row && row->onTap) {
            const std::function<void()> tap = row->onTap;
            guardedCall(this, tap);
        }
    });
    setSections(std::move(sections));
}

void SectionedListView::setSections(QList<ListSection> sections) {
    for (const QPointer<QWidget> &widget : std::as_const(unused_)) {
        delete widget.data();
    }
    unused_.clear();
    for (const ListSection &section : sections) {
        if (section.empty && section.count > 0) {
            section.empty->setParent(viewport());
            section.empty->hide();
            unused_.append(section.empty);
        }
    }
    model_->setSections(std::move(sections));
    adoptWidgets();
}

void SectionedListView::adoptWidgets() {
    const int rows = model_->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (QWidget *widget = model_->widgetAt(row)) {
            setIndexWidget(model_->index(row), widget);
        }
    }
}

void SectionedListView::resizeEvent(QResizeEvent *event) {
    QListView::resizeEvent(event);
    // Widget rows that wrap text change height with the width.
    if (event->oldSize().width() != event->size().width()) {
        scheduleDelayedItemsLayout();
    }
}
