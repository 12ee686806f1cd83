#pragma once

#include "services/documents/excel_role.h"
#include "services/documents/excel_sheet.h"
#include "theme/app_colors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The styling layer of every workbook: writers name a cell's role and the layer derives its
// look from the bound colour preset and font, writes the recurring rows, and sizes every column
// and row when the workbook is encoded. The binding is process-wide and stays until the next one,
// so each export binds right before it builds its workbook.
class ExcelPaint {
public:
    ExcelPaint() = delete;

    // The preset and font family of every later workbook; a blank family keeps the one bound.
    static void bind(const AppColors &colours, const QString &fontFamily);
    // The screen an export starts from: its preset and the family of its screen font setting,
    // "Malgun Gothic" when that cannot be resolved.
    static void bindScreen(const AppColors &colours, const std::optional<QString> &screenFontId);
    // The bound preset; "velmit" until the first binding.
    static const AppColors &theme();
    static QString fontFamily();

    // A workbook of one sheet with that name.
    static ExcelWorkbook sheetNamed(const QString &name);

    static ExcelCellStyle style(ExcelRole role, bool striped = false);
    // Sets the value with the role's style: a `text` cell holding a whole number is `money`, one
    // holding a real `days`; `total` and `kpi` cells holding text wrap in General format, a text
    // total left-aligned. Striping changes the fill of `text`, `money` and `days` cells only.
    static void put(ExcelSheet &sheet, int column, int row, const ExcelValue &value,
                    ExcelRole role = ExcelRole::text, bool striped = false);
    // Row 0 from column 0, merged over `span` columns when above 1.
    static void title(ExcelSheet &sheet, const QString &text, int span);
    static void note(ExcelSheet &sheet, int row, const QString &text, int span);
    static void section(ExcelSheet &sheet, int row, const QString &text, int span);
    static void headers(ExcelSheet &sheet, int row, const QStringList &labels);
    // "label", a line break and "value" in row 4 of the column.
    static void kpi(ExcelSheet &sheet, int column, const QString &label, const QString &value);

    // Sizes every sheet and encodes the workbook. StateError "엑셀 파일을 만들지 못했습니다."
    // when the encoder gives nothing.
    static QByteArray bytes(ExcelWorkbook &workbook);

    // ---- Sizing (excel_paint_autofit.cpp) --------------------------------------------------

    static void autofitAll(ExcelWorkbook &workbook);
    // Every column from the widest line of its cells (8 to 42 units), every row from its cells'
    // wrapped lines and font sizes (16 to 96 points).
    static void autofit(ExcelSheet &sheet);
    // The estimated display width of a text in column-width units, per code point.
    static double displayUnits(const QString &text);
    // The text a cell is measured by: plain digits, shortest reals with ".0" for whole values.
    static QString measuredText(const ExcelValue &value);

    // Eight upper-case hex digits, alpha first ("FF0071E3").
    static QString argb(const QColor &colour);
};
