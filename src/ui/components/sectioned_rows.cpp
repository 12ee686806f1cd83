/*
 * Maps a flat row number to a section and a position in it, walking the sections in order: fixed
 * items first, then built rows, or one empty row when the count is 0.
 */
#include "ui/components/sectioned_rows.h"

int SectionedRows::rowsOf(const Shape &shape) {
    if (shape.count > 0) {
        return shape.items + shape.count;
    }
    return shape.items + (shape.hasEmpty ? 1 : 0);
}

int SectionedRows::rowCount(const QList<Shape> &shapes) {
    int rows = 0;
    for (const Shape &shape : shapes) {
        rows += rowsOf(shape);
    }
    return rows;
}

SectionedRows::Slot SectionedRows::locate(const QList<Shape> &shapes, int row) {
    if (row < 0) {
        return {};
    }
    // With shapes of 2 items and 3 built rows, then 1 item and an empty widget, row 6 becomes 1
    // after the first section and 0 after the item, so it is the empty row.
    int j = row;
    for (int s = 0; s < shapes.size(); ++s) {
        const Shape &shape = shapes.at(s);
        if (j < shape.items) {
            return {s, Kind::Item, j};
        }
        j -= shape.items;
        if (shape.count > 0) {
            if (j < shape.count) {
                return {s, Kind::Built, j};
            }
            j -= shape.count;
        } else if (shape.hasEmpty) {
            if (j == 0) {
                return {s, Kind::Empty, 0};
            }
            j -= 1;
        }
    }
    return {};
}
