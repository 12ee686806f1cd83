#pragma once

#include <QList>

// Where a row of a sectioned list comes from; the arithmetic behind the list views.
class SectionedRows {
public:
    SectionedRows() = delete;

    struct Shape {
        int items = 0;
        int count = 0;
        bool hasEmpty = false;
    };

    enum class Kind { Item, Built, Empty };

    struct Slot {
        int section = -1;
        Kind kind = Kind::Item;
        int index = 0;  // item number, or builder index within the section; 0 for the empty row

        bool operator==(const Slot &) const = default;
    };

    static int rowsOf(const Shape &shape);
    static int rowCount(const QList<Shape> &shapes);
    // The slot of row `row`; section -1 when the row lies past the end.
    static Slot locate(const QList<Shape> &shapes, int row);
};
