#pragma once

#include "ui/components/sectioned_list_view.h"

// A list with fixed widgets on top (filters, summaries) followed by rows built on demand.
class HeaderListView : public SectionedListView {
    Q_OBJECT

public:
    HeaderListView(QList<QWidget *> headers, int count, std::function<ListRow(int)> builder,
                   QWidget *empty = nullptr, QMargins padding = {}, QWidget *parent = nullptr);
};
