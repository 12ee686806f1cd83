/*
 * Paints a list into a sheet from top to bottom: title, optional note and section, headings, then
 * the records; bytes does this on the first sheet of a new workbook and encodes it.
 */
#include "services/documents/list_workbook.h"

#include "services/documents/excel_paint.h"

int ListWorkbook::fill(ExcelSheet &sheet, const ListSheetLayout &layout,
                       const QList<ListRow> &rows) {
    const int span = static_cast<int>(layout.headers.size());
    ExcelPaint::title(sheet, layout.title, span);
    if (layout.note) ExcelPaint::note(sheet, 1, *layout.note, span);
    if (layout.section) ExcelPaint::section(sheet, 2, *layout.section, span);
    ExcelPaint::headers(sheet, layout.headerRow, layout.headers);
    // With the headings in row 3 and twelve records, the data fills rows 4 to 15 and 16 is
    // returned; without records it is 4.
    int row = layout.headerRow + 1;
    for (qsizetype i = 0; i < rows.size(); ++i, ++row) {
        // The second, fourth, ... data rows are striped.
        const bool striped = i % 2 == 1;
        for (int column = 0; column < rows[i].size(); ++column) {
            ExcelPaint::put(sheet, column, row, rows[i][column], ExcelRole::text, striped);
        }
    }
    return row;
}

QByteArray ListWorkbook::bytes(const ListSheetLayout &layout, const QList<ListRow> &rows) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(layout.sheetName);
    fill(workbook.sheets.front(), layout, rows);
    return ExcelPaint::bytes(workbook);
}
