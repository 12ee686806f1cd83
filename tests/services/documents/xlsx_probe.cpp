/*
 * Saves a workbook, reads it back in a Python child process and offers helpers that narrow the
 * result from book to sheet to cell. Everything rests on read, which reports trouble as data under
 * "error"; sheets turns that into a test failure, and firstSheet goes through sheets. The cell and
 * text helpers work on an object already read, so several lookups need just one Python run.
 */
#include "xlsx_probe.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace xlsxprobe {

namespace {

// Cells with neither value nor style are skipped, while an empty styled cell is kept so its
// borders and fill can be checked. A duration of 1:30:00 is 5400 seconds and comes out as 90. The
// formula pattern wants a space or ">" after "<f", so longer tag names starting with f are not
// counted. Colours that are not plain RGB strings become None for fill and font, and default=str
// turns dates into text that JSON can hold.
const char *const kScript = R"PY(
import datetime, json, sys, zipfile, re
from openpyxl import load_workbook
path = sys.argv[1]
wb = load_workbook(path)
out = {"sheets": []}
archive = zipfile.ZipFile(path)
for index, ws in enumerate(wb.worksheets):
    xml = archive.read("xl/worksheets/sheet%d.xml" % (index + 1)).decode("utf-8")
    sheet = {"title": ws.title, "merges": sorted(str(r) for r in ws.merged_cells.ranges),
             "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
             "heights": {str(k): v.height for k, v in ws.row_dimensions.items() if v.height is not None},
             "formulas": len(re.findall(r"<f[ >]", xml)), "cells": {}, "pictures": []}
    for image in ws._images:
        a = image.anchor
        to = getattr(a, "to", None)
        sheet["pictures"].append({"from": [a._from.col, a._from.row], "fromOffset": [a._from.colOff, a._from.rowOff],
                                  "to": [to.col, to.row] if to is not None else None,
                                  "toOffset": [to.colOff, to.rowOff] if to is not None else None,
                                  "format": image.format})
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == "solid" else None
            sheet["cells"][c.coordinate] = {
                "value": round(c.value.total_seconds() / 60) if isinstance(c.value, datetime.timedelta) else c.value,
                "type": c.data_type, "format": c.number_format,
                "fill": fill if isinstance(fill, str) else None,
                "font": c.font.name, "size": c.font.sz, "bold": bool(c.font.b), "italic": bool(c.font.i),
                "color": c.font.color.rgb if c.font.color is not None and isinstance(c.font.color.rgb, str) else None,
                "horizontal": c.alignment.horizontal, "vertical": c.alignment.vertical,
                "wrap": bool(c.alignment.wrap_text),
                "top": c.border.top.style, "topColor": c.border.top.color.rgb if c.border.top.color is not None else None,
                "left": c.border.left.style, "bottom": c.border.bottom.style}
    out["sheets"].append(sheet)
print(json.dumps(out, ensure_ascii=False, default=str))
)PY";

}  // namespace

QJsonObject read(const QByteArray &xlsx, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    // A short write counts as a failure too, so Python is not started on a truncated workbook.
    if (!file.open(QIODevice::WriteOnly) || file.write(xlsx) != xlsx.size())
        return {{"error", "cannot write " + path}};
    // Closing flushes Qt's buffer; without it the child process could open an incomplete file.
    file.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kScript), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        return {{"error", QString::fromUtf8(python.readAllStandardError())}};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonArray sheets(const QByteArray &xlsx, const QString &fileName) {
    const QJsonObject book = read(xlsx, fileName);
    // The expectation does not stop the function: an error object has no "sheets" key, so the
    // caller gets an empty array.
    EXPECT_FALSE(book.contains(QStringLiteral("error")))
        << book.value(QStringLiteral("error")).toString().toStdString();
    return book.value(QStringLiteral("sheets")).toArray();
}

// With no sheets, at(0) yields an undefined value and toObject makes it an empty object, so a
// failed read does not crash here.
QJsonObject firstSheet(const QByteArray &xlsx, const QString &fileName) {
    return sheets(xlsx, fileName).at(0).toObject();
}

QJsonObject cell(const QJsonObject &sheet, const QString &name) {
    return sheet.value(QStringLiteral("cells")).toObject().value(name).toObject();
}

// Going through QVariant lets numbers become text, so 90 reads as "90"; QJsonValue's own toString
// would give an empty string for a number.
QString text(const QJsonValue &sheet, const QString &name) {
    return cell(sheet.toObject(), name).value(QStringLiteral("value")).toVariant().toString();
}

}  // namespace xlsxprobe
