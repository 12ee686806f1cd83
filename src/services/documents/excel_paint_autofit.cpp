#include "services/documents/excel_paint.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

double unitsOf(char32_t c) {
    if (c < 0x20) return 0;
    if (c <= 0x7F) return 1.05;
    const bool wide = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
                      (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x3000 && c <= 0x9FFF) ||
                      (c >= 0xF900 && c <= 0xFAFF);
    return wide ? 2.05 : 1.6;
}

// The widest line, the first among equals.
double widestLine(const QString &text) {
    double widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, ExcelPaint::displayUnits(line));
    return widest;
}

double baseHeight(double fontSize) {
    if (fontSize < 12) return 15;
    if (fontSize < 15) return 22;
    return 28;
}

}  // namespace

double ExcelPaint::displayUnits(const QString &text) {
    double units = 0;
    for (const char32_t c : text.toUcs4()) units += unitsOf(c);
    return units;
}

QString ExcelPaint::measuredText(const ExcelValue &value) {
    if (const auto *text = std::get_if<QString>(&value)) return *text;
    if (const auto *whole = std::get_if<qint64>(&value)) return QString::number(*whole);
    if (const auto *real = std::get_if<double>(&value)) {
        QString shortest = QString::number(*real, 'g', QLocale::FloatingPointShortest);
        if (std::isfinite(*real) && !shortest.contains(QLatin1Char('.')) &&
            !shortest.contains(QLatin1Char('e'))) {
            shortest += QStringLiteral(".0");
        }
        return shortest;
    }
    if (const auto *truth = std::get_if<bool>(&value))
        return *truth ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return QString();
}

void ExcelPaint::autofitAll(ExcelWorkbook &workbook) {
    for (ExcelSheet &sheet : workbook.sheets) autofit(sheet);
}

void ExcelPaint::autofit(ExcelSheet &sheet) {
    const int lastColumn = sheet.lastUsedColumn();
    const int lastRow = sheet.lastUsedRow();
    if (lastColumn < 0 || lastRow < 0) return;

    std::vector<double> widths(lastColumn + 1, 8.0);
    for (const auto &[key, cell] : sheet.cells()) {
        const QString text = measuredText(cell.value);
        if (text.isEmpty()) continue;
        widths[key.second] =
            std::max(widths[key.second], std::clamp(widestLine(text) + 3, 8.0, 42.0));
    }
    for (int column = 0; column <= lastColumn; ++column)
        sheet.setColumnWidth(column, widths[column]);

    std::vector<double> heights(lastRow + 1, 16.0);
    for (const auto &[key, cell] : sheet.cells()) {
        const QString text = measuredText(cell.value);
        if (text.isEmpty()) continue;
        const double perLine = widths[key.second] - 1.2;
        int lines = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            lines += std::max(1, static_cast<int>(std::ceil(displayUnits(line) / perLine)));
        }
        const double height =
            std::clamp(baseHeight(cell.style.fontSize) + (lines - 1) * 13.0, 15.0, 96.0);
        heights[key.first] = std::max(heights[key.first], height);
    }
    for (int row = 0; row <= lastRow; ++row) sheet.setRowHeight(row, heights[row]);
}
