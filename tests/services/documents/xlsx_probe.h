#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reads a workbook back with openpyxl (Debian's python3), the way another program sees it.
namespace xlsxprobe {

// {"sheets": [{"title", "merges": ["A1:E1", ...], "widths": {"A": 8.0}, "heights": {"1": 28.0},
//   "formulas": number of <f> elements in the sheet's XML,
//   "pictures": [{"from": [col, row], "fromOffset": [emu, emu], "to": [col, row], "toOffset",
//   "format"}], "cells": {"A1": {"value", "type", "format", "fill", "font", "size", "bold",
//   "italic", "color",
//                    "horizontal", "vertical", "wrap", "top", "topColor", "left", "bottom"}}}]}
// A duration (a cell in an hour format) has its value in minutes. The bytes are written to the
// test output folder as `fileName` first. Empty on failure, with
// the reason under "error".
QJsonObject read(const QByteArray &xlsx, const QString &fileName);

// The sheets of `read`; a failed read fails the test with its reason and gives no sheet.
QJsonArray sheets(const QByteArray &xlsx, const QString &fileName);
QJsonObject firstSheet(const QByteArray &xlsx, const QString &fileName);

// The cell of a sheet by its A1 name; an empty object when the sheet has none.
QJsonObject cell(const QJsonObject &sheet, const QString &name);
// The value of that cell as text; empty where there is none.
QString text(const QJsonValue &sheet, const QString &name);

}  // namespace xlsxprobe
