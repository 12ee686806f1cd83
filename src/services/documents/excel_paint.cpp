/*
 * Turns cell roles into styles and a filled workbook into XLSX bytes. The row helpers write
 * through put(), which asks style() for the look, and style() takes its colours from one
 * process-wide binding at that moment, so bind() has to come before the first cell. While cells
 * are written, the sheet also collects marks for its title, header rows and total rows. bytes()
 * comes last: it completes the total rows from those marks, sizes the sheets, sets up the pages
 * and encodes.
 */
#include "services/documents/excel_paint.h"

#include "services/documents/document_colours.h"
#include "services/documents/excel_print_layout.h"
#include "services/documents/xlsx_writer.h"
#include "theme/app_theme.h"
#include "utils/app_error.h"

#include <cmath>
#include <exception>
#include <optional>

namespace {

std::optional<AppColors> &boundColours() {
    static std::optional<AppColors> colours;
    return colours;
}

// t is the share of b: 0 gives a and 1 gives b, so channels 0.2 and 0.8 at t = 0.35 give 0.41.
// Alpha is mixed too.
QColor mix(const QColor &a, const QColor &b, double t) {
    const auto channel = [t](double x, double y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
}

// The text colour on a fill: near-black on light fills, white on dark ones.
QColor ink(const QColor &fill) {
    return AppTheme::relativeLuminance(fill) > 0.48 ? QColor(0x1B, 0x1B, 0x1F) : QColor(Qt::white);
}

ExcelBorder thin(const AppColors &c) { return {ExcelBorder::Line::thin, c.border}; }

}  // namespace

void ExcelPaint::bind(const AppColors &screenColours) {
    boundColours() = DocumentColours::of(screenColours);
}

const AppColors &ExcelPaint::theme() {
    // The fallback is stored and not just returned, so the reference outlives the call; a later
    // bind() writes over it.
    if (!boundColours()) boundColours() = AppTheme::presetById(QStringLiteral("velmit"));
    return *boundColours();
}

QString ExcelPaint::fontFamily() { return QStringLiteral("맑은 고딕"); }

ExcelWorkbook ExcelPaint::sheetNamed(const QString &name) {
    ExcelWorkbook workbook;
    workbook.sheet(name);
    return workbook;
}

// Every role starts from the body font, the text colour and a thin border all round, and its case
// overrides what differs. Striping reaches only the cases that fill with body.
ExcelCellStyle ExcelPaint::style(ExcelRole role, bool striped) {
    const AppColors &c = theme();
    ExcelCellStyle s;
    s.fontFamily = fontFamily();
    s.fontColor = c.text;
    s.left = s.right = s.top = s.bottom = thin(c);
    const QColor body = striped ? c.surfaceMuted : c.surface;
    switch (role) {
    case ExcelRole::title:
        s.fill = c.accent;
        s.fontColor = ink(c.accent);
        s.bold = true;
        s.fontSize = 16;
        s.left = s.right = s.top = ExcelBorder{};
        s.bottom = {ExcelBorder::Line::medium, mix(c.accent, c.border, 0.35)};
        break;
    case ExcelRole::note:
        s.fill = mix(c.surface, c.accentSoft, 0.35);
        s.fontColor = c.textMuted;
        s.italic = true;
        s.fontSize = 9;
        s.wrap = true;
        s.left = s.right = s.top = s.bottom = ExcelBorder{};
        break;
    case ExcelRole::header:
        s.fill = mix(c.accentSoft, c.accent, 0.18);
        s.bold = true;
        s.horizontal = Qt::AlignHCenter;
        break;
    case ExcelRole::total:
        s.fill = mix(c.accentSoft, c.accent, 0.12);
        s.fontColor = c.accent;
        s.bold = true;
        s.horizontal = Qt::AlignRight;
        // Format 3 groups whole numbers and format 4 adds two decimals; measuredText() repeats
        // both when columns are sized, so the two must stay in step.
        s.numberFormat = 3;
        s.top = {ExcelBorder::Line::medium, c.accent};
        break;
    case ExcelRole::label:
        s.fill = mix(c.surface, c.surfaceMuted, 0.55);
        s.wrap = true;
        break;
    case ExcelRole::kpi:
        s.fill = mix(c.accentSoft, c.surface, 0.35);
        s.fontColor = c.accent;
        s.bold = true;
        s.fontSize = 12;
        s.horizontal = Qt::AlignHCenter;
        s.wrap = true;
        s.numberFormat = 3;
        break;
    case ExcelRole::section:
        s.fill = mix(c.accentSoft, c.accent, 0.08);
        // ink() reads the fill, so the fill has to be set first.
        s.fontColor = ink(*s.fill);
        s.bold = true;
        s.fontSize = 11;
        s.horizontal = Qt::AlignHCenter;
        s.wrap = true;
        break;
    case ExcelRole::text:
        s.fill = body;
        s.wrap = true;
        break;
    case ExcelRole::money:
        s.fill = body;
        s.horizontal = Qt::AlignRight;
        s.numberFormat = 3;
        break;
    case ExcelRole::days:
        s.fill = body;
        s.horizontal = Qt::AlignRight;
        s.numberFormat = 4;
        break;
    case ExcelRole::hours:
        s.fill = body;
        s.horizontal = Qt::AlignRight;
        // The bracketed hour keeps counting past 24, so 1.0625 days shows as 25:30.
        s.numberCode = QString::fromLatin1(kHoursFormat);
        break;
    case ExcelRole::count:
        s.fill = body;
        s.horizontal = Qt::AlignRight;
        break;
    }
    return s;
}

void ExcelPaint::put(ExcelSheet &sheet, int column, int row, const ExcelValue &value,
                     ExcelRole role, bool striped) {
    // Only the text role is re-read from the value's type; a whole number written as count keeps
    // that role. The checks further down still use the role asked for.
    ExcelRole effective = role;
    if (role == ExcelRole::text && std::holds_alternative<qint64>(value))
        effective = ExcelRole::money;
    if (role == ExcelRole::text && std::holds_alternative<double>(value))
        effective = ExcelRole::days;
    ExcelCellStyle s = style(effective, striped);
    const bool text = std::holds_alternative<QString>(value);
    // completeTotalRows() works from this mark, so a total cell written straight through setCell()
    // does not get its row completed.
    if (role == ExcelRole::total) sheet.markTotalRow(row);
    if (role == ExcelRole::total && text) {
        s.horizontal = Qt::AlignLeft;
        s.numberFormat = 0;
        s.wrap = true;
    } else if (role == ExcelRole::kpi && text) {
        s.numberFormat = 0;
        s.wrap = true;
    }
    sheet.setCell(column, row, value, s);
}

// put() marks the row and creates the cell, so cell() finds it on the next line. Both format
// fields are copied because hours use numberCode while money and days use numberFormat; leaving
// one out would show an hours total as a bare fraction of a day.
void ExcelPaint::putTotal(ExcelSheet &sheet, int column, int row, const ExcelValue &value,
                          ExcelRole figure) {
    put(sheet, column, row, value, ExcelRole::total);
    ExcelCellStyle s = sheet.cell(column, row)->style;
    const ExcelCellStyle shown = style(figure);
    s.numberFormat = shown.numberFormat;
    s.numberCode = shown.numberCode;
    sheet.setCell(column, row, value, s);
}

// 1,530 minutes become 1530 / 1440 = 1.0625.
ExcelValue ExcelPaint::hours(qint64 minutes) { return double(minutes) / (24 * 60); }

namespace {

void banner(ExcelSheet &sheet, int row, const QString &text, int span, ExcelRole role) {
    ExcelPaint::put(sheet, 0, row, text, role);
    // The last column of a merge is inclusive: a span of 6 covers columns 0 to 5.
    if (span > 1) sheet.merge(0, row, span - 1, row);
}

}  // namespace

void ExcelPaint::title(ExcelSheet &sheet, const QString &text, int span) {
    banner(sheet, 0, text, span, ExcelRole::title);
    sheet.markTitle(text);
}

void ExcelPaint::note(ExcelSheet &sheet, int row, const QString &text, int span) {
    banner(sheet, row, text, span, ExcelRole::note);
}

void ExcelPaint::section(ExcelSheet &sheet, int row, const QString &text, int span) {
    banner(sheet, row, text, span, ExcelRole::section);
}

void ExcelPaint::headers(ExcelSheet &sheet, int row, const QStringList &labels) {
    for (int column = 0; column < labels.size(); ++column)
        put(sheet, column, row, labels[column], ExcelRole::header);
    // The label count stored here becomes the band width of the total rows below this header.
    sheet.markHeaderRow(row, static_cast<int>(labels.size()));
}

void ExcelPaint::kpi(ExcelSheet &sheet, int column, const QString &label, const QString &value) {
    put(sheet, column, 4, label + QLatin1Char('\n') + value, ExcelRole::kpi);
}

void ExcelPaint::completeTotalRows(ExcelSheet &sheet) {
    const ExcelCellStyle band = style(ExcelRole::total);
    for (const int row : sheet.totalRows()) {
        // lower_bound finds the first header row at or after this row, so the entry before it is
        // the nearest one above. With headers in rows 2 and 10, a total in row 8 takes its width
        // from row 2.
        const auto above = sheet.headerRows().lower_bound(row);
        const int columns = above == sheet.headerRows().begin() ? sheet.lastUsedColumn() + 1
                                                                : std::prev(above)->second;
        for (int column = 0; column < columns; ++column) {
            // Cells already written keep their value and style, and cells inside a merge are left
            // to the merge.
            if (!sheet.cell(column, row) && !sheet.insideMerge(column, row))
                sheet.setCell(column, row, ExcelValue{}, band);
        }
    }
}

QByteArray ExcelPaint::bytes(ExcelWorkbook &workbook) {
    // The order matters: the band cells are added first, then everything is sized, and page setup
    // runs on the final widths and heights.
    for (ExcelSheet &sheet : workbook.sheets) completeTotalRows(sheet);
    autofitAll(workbook);
    for (ExcelSheet &sheet : workbook.sheets) ExcelPrintLayout::apply(sheet);
    QByteArray encoded;
    try {
        encoded = XlsxWriter::encode(workbook);
    } catch (const StateError &) {
        // A StateError keeps its own message; other standard exceptions end as empty bytes and get
        // the general message below.
        throw;
    } catch (const std::exception &) {
        encoded.clear();
    }
    if (encoded.isEmpty()) throw StateError(QStringLiteral("엑셀 파일을 만들지 못했습니다."));
    return encoded;
}

QString ExcelPaint::argb(const QColor &colour) {
    // A channel of 0.5 is 127.5, rounds to 128 and gives "80". Zero padding keeps two digits, so
    // 10 gives "0A" and the result stays eight long.
    const auto hex = [](double channel) {
        const int value = std::clamp(static_cast<int>(std::lround(channel * 255.0)), 0, 255);
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    return hex(colour.alphaF()) + hex(colour.redF()) + hex(colour.greenF()) + hex(colour.blueF());
}
