#include "services/documents/excel_print_layout.h"

#include <QImage>

#include <algorithm>
#include <tuple>

namespace {

// The picture's shown size in pixels at 96 dpi.
QSizeF shownSize(const ExcelPicture &picture) {
    const QImage image = QImage::fromData(picture.png, "PNG");
    return {image.width() * picture.xScale * 96.0 / ExcelSheet::pictureDpi(image.dotsPerMeterX()),
            image.height() * picture.yScale * 96.0 / ExcelSheet::pictureDpi(image.dotsPerMeterY())};
}

// The width of the sheet's used columns in pixels at 96 dpi.
double columnsWidth(const ExcelSheet &sheet) {
    double width = 0;
    for (int column = 0; column <= sheet.lastUsedColumn(); ++column)
        width += sheet.columnPixels(column);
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

}  // namespace

void ExcelPrintLayout::apply(ExcelSheet &sheet) {
    ExcelPageSetup setup;
    setup.pagesTall = sheet.pictures().empty() ? sheet.pageSetup().pagesTall : 1;
    const bool onePage = setup.pagesTall == 1;
    setup.landscape = columnsWidth(sheet) > kPortraitWidth * (onePage ? kFormShrink : 1.0);
    // A sheet on one page has nothing to repeat.
    if (setup.pagesTall != 1 && !sheet.headerRows().empty()) {
        setup.repeatFirstRow = setup.repeatLastRow = sheet.headerRows().begin()->first;
    }
    setup.header = sheet.title();
    if (const ExcelCell *title = sheet.cell(0, 0)) setup.headerFont = title->style.fontFamily;
    // The pictures belong to the printed range: a program that prints only the cells would put
    // a picture's overhang on pages of its own.
    std::tie(setup.lastColumn, setup.lastRow) = printedEnd(sheet);
    sheet.setPageSetup(setup);
}
