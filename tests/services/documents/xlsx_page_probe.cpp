/*
 * Writes a workbook to disk, has a Python child process inspect it and turns the JSON that process
 * prints into one object per sheet. The saved path is the script's only argument; standard output
 * carries the result and standard error the reason for a failure. No state is kept between calls,
 * since each one starts its own interpreter.
 */
#include "xlsx_page_probe.h"

#include "office_probe.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Drawn sizes come from the drawing XML, and the n-th size found is paired with the n-th picture;
// a picture past the end of that list gets None. The background is the pixel at half the width,
// fourth row down, so a picture 200 wide is sampled at (100, 3), and red 255, green 255, blue 0
// becomes "#FFFF00". The PY delimiter is needed because one pattern contains a parenthesis
// followed by a quote, which would end a plain raw string.
const char *const kScript = R"PY(
import io, json, re, sys, zipfile
from openpyxl import load_workbook
from PIL import Image
path = sys.argv[1]
wb = load_workbook(path)
archive = zipfile.ZipFile(path)
names = set(archive.namelist())
out = []
for index, ws in enumerate(wb.worksheets):
    setup, props = ws.page_setup, ws.sheet_properties.pageSetUpPr
    header = ws.oddHeader.center
    sheet = {"title": ws.title, "paper": setup.paperSize, "orientation": setup.orientation,
             "fitToPage": bool(props.fitToPage) if props is not None else False,
             "fitWidth": 1 if setup.fitToWidth is None else int(setup.fitToWidth),
             "fitHeight": 1 if setup.fitToHeight is None else int(setup.fitToHeight),
             "scale": setup.scale, "pageOrder": setup.pageOrder,
             "colBreaks": [b.id for b in ws.col_breaks.brk], "titleCols": ws.print_title_cols,
             "titleRows": ws.print_title_rows, "header": header.text, "headerFont": header.font,
             "centred": bool(ws.print_options.horizontalCentered),
             "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
             "pictures": []}
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % (index + 1)
    extents = []
    if rels in names:
        for target in re.findall(r'Target="\.\./drawings/(drawing\d+\.xml)"', archive.read(rels).decode()):
            drawing = archive.read("xl/drawings/" + target).decode()
            extents += [[int(cx), int(cy)] for cx, cy in re.findall(r'<a:ext cx="(\d+)" cy="(\d+)"', drawing)]
    for i, image in enumerate(ws._images):
        picture = Image.open(io.BytesIO(image._data())).convert("RGBA")
        r, g, b, a = picture.getpixel((picture.width // 2, 3))
        sheet["pictures"].append({"from": [image.anchor._from.col, image.anchor._from.row],
                                  "size": [picture.width, picture.height],
                                  "extent": extents[i] if i < len(extents) else None,
                                  "background": "#%02X%02X%02X" % (r, g, b)})
    out.append(sheet)
print(json.dumps(out, ensure_ascii=False, default=str))
)PY";

}  // namespace

namespace xlsxpage {

QJsonArray sheets(const QByteArray &xlsx, const QString &fileName) {
    const QString path = officeprobe::saveWorkbook(xlsx, fileName);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kScript), path});
    // waitForFinished is also false when the interpreter cannot start or runs past 60 seconds.
    // ADD_FAILURE records the failure without leaving the function, so a value can still be
    // returned.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << fileName.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

}  // namespace xlsxpage
