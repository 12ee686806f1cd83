#include "services/documents/excel_print_layout.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <variant>

namespace {

// The picture's shown size in pixels at 96 dpi.
QSizeF shownSize(const ExcelPicture &picture) {
    const QImage image = QImage::fromData(picture.png, "PNG");
    return {image.width() * picture.xScale * 96.0 / ExcelSheet::pictureDpi(image.dotsPerMeterX()),
            image.height() * picture.yScale * 96.0 / ExcelSheet::pictureDpi(image.dotsPerMeterY())};
}

double columnsWidth(const ExcelSheet &sheet, int first, int last) {
    double width = 0;
    for (int column = first; column <= last; ++column) width += sheet.columnPixels(column);
    return width;
}

// The last column and row the cells or the pictures reach (-1, -1 for an empty sheet).
std::pair<int, int> printedEnd(const ExcelSheet &sheet) {
    int lastColumn = sheet.lastUsedColumn();
    int lastRow = sheet.lastUsedRow();
    for (const ExcelPicture &picture : sheet.pictures()) {
        const QSizeF size = shownSize(picture);
        // Walk right from the picture's first column until its width is used up; then down.
        int column = picture.column;
        for (double right = sheet.columnPixels(column) - picture.xOffset; right < size.width();
             right += sheet.columnPixels(++column)) {
        }
        int row = picture.row;
        for (double bottom = sheet.rowPixels(row) - picture.yOffset; bottom < size.height();
             bottom += sheet.rowPixels(++row)) {
        }
        lastColumn = std::max(lastColumn, column);
        lastRow = std::max(lastRow, row);
    }
    return {lastColumn, lastRow};
}

// The first column of every band after the first: the fewest bands whose columns, after the
// lead columns, fit `room`, then evened out so that the last band is not a strip.
std::vector<int> bandBreaks(const ExcelSheet &sheet, int lead, int lastColumn, double room) {
    const auto greedy = [&](double capacity) {
        std::vector<int> breaks;
        double used = 0;
        for (int column = lead; column <= lastColumn; ++column) {
            const double width = sheet.columnPixels(column);
            if (used > 0 && used + width > capacity) {
                breaks.push_back(column);
                used = 0;
            }
            used += width;
        }
        return breaks;
    };
    const std::vector<int> fewest = greedy(room);
    const double rest = columnsWidth(sheet, lead, lastColumn);
    // The narrowest capacity that still needs no more bands, found in steps of a pixel.
    for (double capacity = std::floor(rest / double(fewest.size() + 1)); capacity < room;
         capacity += 1) {
        if (std::vector<int> even = greedy(capacity); even.size() <= fewest.size()) return even;
    }
    return fewest;
}

// Spreadsheet programs shrink a sheet to one page wide in whole percents, rounding down.
bool fitsAt(double width, double pageWidth, double scale) {
    return width <= 0 || std::floor(pageWidth / width * 100 + 1e-9) >= std::round(scale * 100);
}

}  // namespace

double ExcelPrintLayout::smallestScale(const ExcelSheet &sheet) {
    double smallest = 0;
    for (const auto &[key, cell] : sheet.cells()) {
        if (std::holds_alternative<std::monostate>(cell.value)) continue;
        if (const auto *text = std::get_if<QString>(&cell.value); text && text->isEmpty()) continue;
        if (smallest == 0 || cell.style.fontSize < smallest) smallest = cell.style.fontSize;
    }
    const double floor = kSmallestPercent / 100.0;
    return smallest > 0 ? std::max(floor, kSmallestType / smallest) : floor;
}

void ExcelPrintLayout::apply(ExcelSheet &sheet) {
    ExcelPageSetup setup;
    setup.pagesTall = sheet.pictures().empty() ? sheet.pageSetup().pagesTall : 1;
    const bool onePage = setup.pagesTall == 1;
    // The pictures belong to the printed range: a program that prints only the cells would put
    // a picture's overhang on pages of its own.
    std::tie(setup.lastColumn, setup.lastRow) = printedEnd(sheet);
    // The widths as the widest of the spreadsheet programs draws them.
    const double width = columnsWidth(sheet, 0, setup.lastColumn) * kDrawnWider;
    // In whole percents, as the page set-up holds it.
    const double floor = std::ceil(smallestScale(sheet) * 100 - 1e-9) / 100;
    if (fitsAt(width, kPortraitWidth, onePage ? std::max(floor, 1.0 / kFormShrink) : 1.0)) {
        setup.landscape = false;
    } else if (fitsAt(width, kLandscapeWidth, floor)) {
        setup.landscape = true;
    } else {
        setup.paper = ExcelPageSetup::Paper::a3;
        setup.landscape = true;
    }
    const int lead = std::clamp(sheet.leadColumns(), 0, std::max(0, setup.lastColumn));
    // A form's page is whole or nothing; a list too wide even for A3 goes into bands.
    if (!onePage && !fitsAt(width, kA3LandscapeWidth, floor)) {
        const double page = kA3LandscapeWidth / kDrawnWider;
        const double leadWidth = columnsWidth(sheet, 0, lead - 1);
        setup.columnBreaks = bandBreaks(sheet, lead, setup.lastColumn, page / floor - leadWidth);
        double widest = 0;
        int first = lead;
        for (std::size_t band = 0; band <= setup.columnBreaks.size(); ++band) {
            const int last =
                band < setup.columnBreaks.size() ? setup.columnBreaks[band] - 1 : setup.lastColumn;
            widest = std::max(widest, leadWidth + columnsWidth(sheet, first, last));
            first = last + 1;
        }
        setup.scalePercent = std::clamp(int(std::floor(page / widest * 100)), 10, 100);
        if (lead > 0) setup.repeatLastColumn = lead - 1;
    }
    // A sheet on one page has nothing to repeat.
    if (!onePage && !sheet.headerRows().empty()) {
        setup.repeatFirstRow = setup.repeatLastRow = sheet.headerRows().begin()->first;
    }
    setup.header = sheet.title();
    if (const ExcelCell *title = sheet.cell(0, 0)) setup.headerFont = title->style.fontFamily;
    sheet.setPageSetup(setup);
}
