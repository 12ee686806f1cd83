/*
 * Estimates how much room cell text takes and sets column widths and row heights from it, without
 * font metrics. autofit() works in three passes whose order matters: unmerged cells set the column
 * widths, merged texts then widen their columns where the sum falls short, and row heights follow
 * from the final widths, since these decide where text wraps. The result depends on cells and
 * merges and not on earlier sizes, so a repeated call on the same content gives the same sizes.
 */
#include "services/documents/excel_paint.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Control characters take no room, ASCII about one unit, Korean, Chinese and Japanese characters
// about two, and the rest lie between. "가나 12" measures 2 x 2.05 + 3 x 1.05 = 7.25.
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

// The display units are those of a 10-point face; larger type takes room in proportion.
double scaleOf(const ExcelCell &cell) { return std::max(1.0, cell.style.fontSize / 10.0); }

// Height in points of a row with one line: body text gets 15, a 12-point kpi 22 and a 16-point
// title 28.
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

QString ExcelPaint::measuredText(const ExcelValue &value, int numberFormat,
                                 const QString &numberCode) {
    if (const auto *text = std::get_if<QString>(&value)) return *text;
    if (const auto *days = std::get_if<double>(&value);
        days && numberCode == QLatin1String(kHoursFormat)) {
        // Rounding to whole minutes undoes the error of the day fraction: 1.0625 gives 1530 and so
        // "25:30". The sign is taken off first and put back in front, so that division and
        // remainder work on a positive number.
        const qint64 minutes = std::llround(std::abs(*days) * 24 * 60);
        return QStringLiteral("%1%2:%3")
            .arg(*days < 0 ? QStringLiteral("-") : QString())
            .arg(minutes / 60)
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    // A grouped figure is as wide as its separators make it: a total of 104,284,200 measured as
    // 104284200 would show as ### in its column.
    if (numberFormat == 3 || numberFormat == 4) {
        double number = 0;
        if (const auto *whole = std::get_if<qint64>(&value)) number = double(*whole);
        if (const auto *real = std::get_if<double>(&value)) number = *real;
        // A truth value or an empty cell with a grouped format falls through to the plain forms
        // below.
        if (std::holds_alternative<qint64>(value) || std::holds_alternative<double>(value)) {
            QLocale grouped(QLocale::English);
            return grouped.toString(number, 'f', numberFormat == 3 ? 0 : 2);
        }
    }
    if (const auto *whole = std::get_if<qint64>(&value)) return QString::number(*whole);
    if (const auto *real = std::get_if<double>(&value)) {
        QString shortest = QString::number(*real, 'g', QLocale::FloatingPointShortest);
        // 7.0 comes out as "7" and becomes "7.0"; exponent forms, infinities and NaN stay as they
        // are.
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

    // A merged text is measured against the columns it spans, not against its first one: a
    // title over the whole table would otherwise make its first column the widest of all.
    const auto spanOf = [&sheet](int column, int row) {
        const ExcelMerge *merge = sheet.mergeStartingAt(column, row);
        return merge ? merge->lastColumn - merge->firstColumn + 1 : 1;
    };
    // Cell keys are (row, column). At 10 points a text of ten ASCII characters needs 10.5 + 3 =
    // 13.5 units; 8 is the floor even for an empty column.
    std::vector<double> widths(lastColumn + 1, 8.0);
    for (const auto &[key, cell] : sheet.cells()) {
        const QString text =
            measuredText(cell.value, cell.style.numberFormat, cell.style.numberCode);
        if (text.isEmpty() || spanOf(key.second, key.first) > 1) continue;
        widths[key.second] = std::max(widths[key.second],
                                      std::clamp(widestLine(text) * scaleOf(cell) + 3, 8.0, 42.0));
    }
    for (const auto &[key, cell] : sheet.cells()) {
        const int span = spanOf(key.second, key.first);
        const QString text =
            measuredText(cell.value, cell.style.numberFormat, cell.style.numberCode);
        // Wrapping merges, such as notes and sections, grow in height instead and leave the widths
        // alone.
        if (span == 1 || text.isEmpty() || cell.style.wrap) continue;
        const auto first = widths.begin() + key.second;
        // Cut off where widths ends, so a merge reaching past the last used column is not read
        // beyond the vector.
        const auto last = widths.begin() + std::min(key.second + span, lastColumn + 1);
        const double shortfall =
            widestLine(text) * scaleOf(cell) + 3 - std::accumulate(first, last, 0.0);
        if (shortfall <= 0) continue;
        // The shortfall is split evenly: a text needing 60 over four columns that sum to 40 adds 5
        // to each. A column that reaches 42 stops there, so the sum can still stay short.
        for (auto width = first; width != last; ++width)
            *width = std::min(42.0, *width + shortfall / double(last - first));
    }
    for (int column = 0; column <= lastColumn; ++column)
        sheet.setColumnWidth(column, widths[column]);

    std::vector<double> heights(lastRow + 1, 16.0);
    for (const auto &[key, cell] : sheet.cells()) {
        const QString text =
            measuredText(cell.value, cell.style.numberFormat, cell.style.numberCode);
        if (text.isEmpty()) continue;
        const auto first = widths.begin() + key.second;
        const double width = std::accumulate(
            first,
            widths.begin() + std::min(key.second + spanOf(key.second, key.first), lastColumn + 1),
            0.0);
        // The cell's inner margin comes off the width. As no column is below 8, at least 6.8
        // remains to divide by. At width 13.5 a wrapped line of 30 units takes 30 / 12.3, rounded
        // up to 3 lines; an empty line still counts as one.
        const double perLine = width - 1.2;
        int lines = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // A cell that does not wrap shows each of its lines on one line, however long.
            lines += cell.style.wrap
                         ? std::max(1, static_cast<int>(
                                           std::ceil(displayUnits(line) * scaleOf(cell) / perLine)))
                         : 1;
        }
        // Each further line adds 13 points: four lines of body text give 15 + 39 = 54, and eight
        // would give 106 but stop at 96.
        const double height =
            std::clamp(baseHeight(cell.style.fontSize) + (lines - 1) * 13.0, 15.0, 96.0);
        // The tallest cell decides the row, and a merge counts towards its first row only.
        heights[key.first] = std::max(heights[key.first], height);
    }
    for (int row = 0; row <= lastRow; ++row) sheet.setRowHeight(row, heights[row]);
}
