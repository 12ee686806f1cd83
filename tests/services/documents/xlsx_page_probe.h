#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// How a workbook prints and what its pictures are, read back with openpyxl and Pillow.
namespace xlsxpage {

// One object per sheet: {"title", "paper", "orientation", "fitToPage", "fitWidth",
// "fitHeight", "scale" (null when none), "pageOrder" ("overThenDown" or null), "colBreaks"
// (the manual column breaks), "titleCols" ("$A:$B" or null), "titleRows" ("$4:$4" or null),
// "header" (the middle of the page head), "headerFont", "centred", "widths": {"A": width},
// "pictures": [{"from": [col, row], "size": [w, h] of the PNG, "extent": [cx, cy] in EMU as drawn,
// "background": "#RRGGBB" at its top middle}]}. The bytes are written to the test output folder as
// `fileName` first; a failed read fails the test and gives no sheet.
QJsonArray sheets(const QByteArray &xlsx, const QString &fileName);

}  // namespace xlsxpage
