#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// How a workbook prints and what its pictures are, read back with openpyxl and Pillow.
namespace xlsxpage {

// One object per sheet: {"title", "paper", "orientation", "fitToPage", "fitWidth",
// "fitHeight", "titleRows" ("$4:$4" or null), "header" (the middle of the page head),
// "headerFont", "centred", "widths": {"A": width}, "pictures": [{"from": [col, row], "size":
// [w, h] of the PNG, "extent": [cx, cy] in EMU as drawn, "background": "#RRGGBB" at its top
// middle}]}. The bytes are written to the test output folder as `fileName` first; a failed read
// fails the test and gives no sheet.
QJsonArray sheets(const QByteArray &xlsx, const QString &fileName);

}  // namespace xlsxpage

// LibreOffice prints workbooks to PDF as a spreadsheet user would.
namespace officeprobe {

// The PDFs of the given workbook files, converted in one run into the test output folder, in
// the order given; a conversion that fails fails the test and leaves its entry empty.
QStringList toPdf(const QStringList &workbooks);
// The bytes saved in the test output folder as `fileName`; gives the path.
QString saveWorkbook(const QByteArray &xlsx, const QString &fileName);

}  // namespace officeprobe
