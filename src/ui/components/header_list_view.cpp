/*
 * Packs headers, row count, builder and empty widget into a single ListSection and leaves
 * everything else to SectionedListView.
 */
#include "ui/components/header_list_view.h"

HeaderListView::HeaderListView(QList<QWidget *> headers, int count,
                               std::function<ListRow(int)> builder, QWidget *empty,
                               QMargins padding, QWidget *parent)
    : SectionedListView({ListSection{std::move(headers), count, std::move(builder), empty}},
                        padding, parent) {}
