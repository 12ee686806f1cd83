#pragma once

#include "services/documents/excel_role.h"
#include "services/documents/excel_sheet.h"
#include "theme/app_colors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The styling layer of every workbook: writers name a cell's role and the layer derives its
// look from the bound colour preset, writes the recurring rows, and, when the workbook is encoded,
// completes the total rows, sizes every column and row and sets up the printed pages. The binding
// is process-wide and stays until the next one, so each export binds right before it builds its
// workbook.
class ExcelPaint {
public:
    ExcelPaint() = delete;

    // The document colours of the screen's preset (DocumentColours) for every later workbook.
    static void bind(const AppColors &screenColours);
    // The bound document colours; "velmit" until the first binding.
    static const AppColors &theme();
    // The face of every cell: one that Excel has and LibreOffice substitutes with a Korean face.
    static QString fontFamily();

    // A workbook of one sheet with that name.
    static ExcelWorkbook sheetNamed(const QString &name);

    static ExcelCellStyle style(ExcelRole role, bool striped = false);
    // Sets the value with the role's style: a `text` cell holding a whole number is `money`, one
    // holding a real `days`; `total` and `kpi` cells holding text wrap in General format, a text
    // total left-aligned. Striping changes the fill of `text`, `money` and `days` cells only.
    static void put(ExcelSheet &sheet, int column, int row, const ExcelValue &value,
                    ExcelRole role = ExcelRole::text, bool striped = false);
    // The total of a column of `figure` cells: the total band, in the figure's number format.
    static void putTotal(ExcelSheet &sheet, int column, int row, const ExcelValue &value,
                         ExcelRole figure);
    // The value of an `hours` cell: the minutes as a fraction of a day.
    static ExcelValue hours(qint64 minutes);
    static constexpr const char *kHoursFormat = "[h]:mm";
    // Row 0 from column 0, merged over `span` columns when above 1; it also heads every printed
    // page.
    static void title(ExcelSheet &sheet, const QString &text, int span);
    static void note(ExcelSheet &sheet, int row, const QString &text, int span);
    static void section(ExcelSheet &sheet, int row, const QString &text, int span);
    // The first header row of a sheet repeats on every printed page.
    static void headers(ExcelSheet &sheet, int row, const QStringList &labels);
    // "label", a line break and "value" in row 4 of the column.
    static void kpi(ExcelSheet &sheet, int column, const QString &label, const QString &value);

    // Completes the total rows, sizes every sheet, sets up its pages (ExcelPrintLayout) and
    // encodes the workbook. StateError "엑셀 파일을 만들지 못했습니다." when the encoder gives
    // nothing.
    static QByteArray bytes(ExcelWorkbook &workbook);
    // Every empty cell of a total row, from column 0 to the width of the nearest header row above
    // it (the used width without one), gets the total style: the band runs unbroken.
    static void completeTotalRows(ExcelSheet &sheet);

    // ---- Sizing (excel_paint_autofit.cpp) --------------------------------------------------

    static void autofitAll(ExcelWorkbook &workbook);
    // Every column from the widest line of its own cells (8 to 42 units), measured at their font
    // size; a text merged over several columns widens them only as far as it needs beyond their
    // sum, and only when it does not wrap. Every row from its cells' lines (wrapped within the
    // cell's or merge's width where the cell wraps) and font sizes (16 to 96 points).
    static void autofit(ExcelSheet &sheet);
    // The estimated display width of a text in column-width units at 10 points, per code point.
    static double displayUnits(const QString &text);
    // The text a cell is measured by: as shown where the number format groups digits ("#,##0"
    // and "#,##0.00") or gives hours and minutes, else plain digits and shortest reals with
    // ".0" for whole values.
    static QString measuredText(const ExcelValue &value, int numberFormat = 0,
                                const QString &numberCode = QString());

    // Eight upper-case hex digits, alpha first ("FF0071E3").
    static QString argb(const QColor &colour);
};
