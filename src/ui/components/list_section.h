#pragma once

#include "ui/components/list_row.h"

#include <QList>
#include <QWidget>

#include <functional>

// A part of a sectioned list: fixed widgets first (headings, filters, cards), then `count` rows
// that `builder` makes on demand, or the `empty` widget when `count` is 0. A list view that is
// given the section takes the widgets as its children.
struct ListSection {
    QList<QWidget *> items;
    int count = 0;
    std::function<ListRow(int index)> builder;
    QWidget *empty = nullptr;
};
