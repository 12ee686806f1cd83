/*
 * Stores a worksheet sparsely: cells sit in a map keyed (row, column), merges in a plain list, and
 * sizes only for the columns and rows that were given one. Lookups answer from these containers
 * with a null pointer, -1 or a default size when nothing is stored. The print layout adds up the
 * pixel sizes and last-used indexes found here, so they decide paper and page breaks.
 */
#include "services/documents/excel_sheet.h"

#include <algorithm>
#include <cmath>

void ExcelSheet::setCell(int column, int row, ExcelValue value, ExcelCellStyle style) {
    cells_[{row, column}] = ExcelCell{std::move(value), std::move(style)};
}

const ExcelCell *ExcelSheet::cell(int column, int row) const {
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

// The erased cells lose their style as well as their value. A cell set inside the range afterwards
// is stored again, so fill first and merge last.
void ExcelSheet::merge(int firstColumn, int firstRow, int lastColumn, int lastRow) {
    for (auto it = cells_.begin(); it != cells_.end();) {
        const auto [row, column] = it->first;
        const bool inside =
            row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
        const bool first = row == firstRow && column == firstColumn;
        it = inside && !first ? cells_.erase(it) : std::next(it);
    }
    merges_.push_back({firstColumn, firstRow, lastColumn, lastRow});
}

const ExcelMerge *ExcelSheet::mergeStartingAt(int column, int row) const {
    for (const ExcelMerge &m : merges_) {
        if (m.firstColumn == column && m.firstRow == row) return &m;
    }
    return nullptr;
}

bool ExcelSheet::insideMerge(int column, int row) const {
    return std::any_of(merges_.begin(), merges_.end(), [column, row](const ExcelMerge &m) {
        return row >= m.firstRow && row <= m.lastRow && column >= m.firstColumn &&
               column <= m.lastColumn;
    });
}

// Widths from 1 up take 7 pixels a character plus 5: the default 8.43 gives 59 + 5 = 64. Narrower
// ones take 12 a character, and both formulas give 12 at width 1.
double ExcelSheet::columnPixels(int column) const {
    const auto found = columnWidths_.find(column);
    const double width = found == columnWidths_.end() ? 8.43 : found->second;
    if (width <= 0) return 0;
    if (width < 1) return std::floor(width * 12 + 0.5);
    return std::floor(width * 7 + 0.5) + 5;
}

double ExcelSheet::rowPixels(int row) const {
    const auto found = rowHeights_.find(row);
    return std::floor(4.0 / 3.0 * (found == rowHeights_.end() ? 15.0 : found->second));
}

int ExcelSheet::lastUsedColumn() const {
    int last = -1;
    for (const auto &[key, cell] : cells_) last = std::max(last, key.second);
    for (const ExcelMerge &m : merges_) last = std::max(last, m.lastColumn);
    return last;
}

// The map is ordered by row first, so its last key holds the highest row; the highest column needs
// the full scan above.
int ExcelSheet::lastUsedRow() const {
    int last = cells_.empty() ? -1 : cells_.rbegin()->first.first;
    for (const ExcelMerge &m : merges_) last = std::max(last, m.lastRow);
    return last;
}

// Adding a sheet can move the vector's storage, so a reference returned earlier must not be used
// after a new name is added.
ExcelSheet &ExcelWorkbook::sheet(const QString &name) {
    for (ExcelSheet &sheet : sheets) {
        if (sheet.name() == name) return sheet;
    }
    return sheets.emplace_back(name);
}
