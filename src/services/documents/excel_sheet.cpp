#include "services/documents/excel_sheet.h"

#include <algorithm>

void ExcelSheet::setCell(int column, int row, ExcelValue value, ExcelCellStyle style) {
    cells_[{row, column}] = ExcelCell{std::move(value), std::move(style)};
}

const ExcelCell *ExcelSheet::cell(int column, int row) const {
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? nullptr : &found->second;
}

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

int ExcelSheet::lastUsedColumn() const {
    int last = -1;
    for (const auto &[key, cell] : cells_) last = std::max(last, key.second);
    for (const ExcelMerge &m : merges_) last = std::max(last, m.lastColumn);
    return last;
}

int ExcelSheet::lastUsedRow() const {
    int last = cells_.empty() ? -1 : cells_.rbegin()->first.first;
    for (const ExcelMerge &m : merges_) last = std::max(last, m.lastRow);
    return last;
}

ExcelSheet &ExcelWorkbook::sheet(const QString &name) {
    for (ExcelSheet &sheet : sheets) {
        if (sheet.name() == name) return sheet;
    }
    return sheets.emplace_back(name);
}
