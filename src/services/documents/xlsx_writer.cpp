/*
 * Encodes an ExcelWorkbook as XLSX bytes with libxlsxwriter, which writes to a file rather than to
 * memory. encode makes a scratch folder, has writeSheet fill one worksheet per sheet, closes the
 * workbook so that the file is written, adjusts the picture anchors in that file and reads it
 * back. One Formats object serves all sheets of a workbook, so equal styles share a format.
 * Library errors that are checked on the way become a StateError and end the whole encoding; no
 * partial workbook is returned.
 */
#include "services/documents/xlsx_writer.h"

#include "services/documents/excel_print_layout.h"
#include "services/documents/xlsx_picture_anchors.h"
#include "services/files/synced_file.h"
#include "utils/app_error.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

StateError encodingFailed() { return StateError(QStringLiteral("엑셀 파일을 만들지 못했습니다.")); }

lxw_color_t colourOf(const QColor &colour) {
    // The mask drops the alpha byte, so 0xFF1A2B3C becomes 0x1A2B3C. Without it opaque black would
    // be 0xFF000000 and miss the test for 0 below.
    const lxw_color_t rgb = static_cast<lxw_color_t>(colour.rgb() & 0xFFFFFF);
    // libxlsxwriter reads 0 as "no colour"; black has its own constant.
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

uint8_t lineOf(ExcelBorder::Line line) {
    // There is no default case, so a compiler that warns about switches can point out a new Line
    // value; none and unlisted values end in LXW_BORDER_NONE.
    switch (line) {
    case ExcelBorder::Line::thin:
        return LXW_BORDER_THIN;
    case ExcelBorder::Line::medium:
        return LXW_BORDER_MEDIUM;
    case ExcelBorder::Line::none:
        break;
    }
    return LXW_BORDER_NONE;
}

// Centre is tested before right; whatever is neither of the two is set left.
uint8_t alignOf(Qt::Alignment horizontal) {
    if (horizontal & Qt::AlignHCenter) return LXW_ALIGN_CENTER;
    if (horizontal & Qt::AlignRight) return LXW_ALIGN_RIGHT;
    return LXW_ALIGN_LEFT;
}

// One libxlsxwriter format per distinct style; a workbook has a handful.
class Formats {
public:
    explicit Formats(lxw_workbook *book) : book_(book) {}

    // Looks the style up by equality and makes a format only on the first meeting. The workbook
    // owns the formats and frees them when it closes, so the pointers must not be used after that.
    lxw_format *of(const ExcelCellStyle &style) {
        for (const auto &[known, format] : made_) {
            if (known == style) return format;
        }
        lxw_format *f = workbook_add_format(book_);
        const QByteArray family = style.fontFamily.toUtf8();
        format_set_font_name(f, family.constData());
        format_set_font_size(f, style.fontSize);
        if (style.bold) format_set_bold(f);
        if (style.italic) format_set_italic(f);
        format_set_font_color(f, colourOf(style.fontColor));
        if (style.fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, colourOf(*style.fill));
        }
        format_set_align(f, alignOf(style.horizontal));
        // The library keeps horizontal and vertical alignment apart, so this second call does not
        // undo the first.
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (style.wrap) format_set_text_wrap(f);
        // A number code wins over a built-in format index; with neither, the format stays at the
        // library's General.
        if (!style.numberCode.isEmpty())
            format_set_num_format(f, style.numberCode.toUtf8().constData());
        else if (style.numberFormat != 0)
            format_set_num_format_index(f, static_cast<uint8_t>(style.numberFormat));
        // A side without a line is left untouched, so its colour is not set either. The setters
        // are passed in because the library has a separate pair for each side.
        const auto side = [f](const ExcelBorder &border, auto setLine, auto setColour) {
            if (border.line == ExcelBorder::Line::none) return;
            setLine(f, lineOf(border.line));
            setColour(f, colourOf(border.color));
        };
        side(style.left, format_set_left, format_set_left_color);
        side(style.right, format_set_right, format_set_right_color);
        side(style.top, format_set_top, format_set_top_color);
        side(style.bottom, format_set_bottom, format_set_bottom_color);
        made_.emplace_back(style, f);
        return f;
    }

private:
    lxw_workbook *book_;
    std::vector<std::pair<ExcelCellStyle, lxw_format *>> made_;
};

// The page head's codes: "&" doubled so a company name cannot start a code, and cut, whole
// characters only, to what the format allows.
QByteArray headerCodes(const ExcelPageSetup &setup) {
    QString text = setup.header;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The prefix centres the header and sets the font in bold at size 11. It is added after the
    // doubling above, so its own "&" signs keep working as codes.
    const QString prefix = QStringLiteral("&C&\"%1,Bold\"&11").arg(setup.headerFont);
    QByteArray codes = (prefix + text).toUtf8();
    // The size is counted in UTF-8 bytes, so a Hangul syllable takes three. A trailing "&&" goes
    // as a pair, since a single "&" left at the end would be an unfinished code. Once the text is
    // used up the loop stops with the prefix alone.
    while (codes.size() > LXW_HEADER_FOOTER_MAX && !text.isEmpty()) {
        text.chop(text.endsWith(QStringLiteral("&&")) ? 2 : 1);
        codes = (prefix + text).toUtf8();
    }
    return codes;
}

void writePageSetup(lxw_worksheet *ws, const ExcelPageSetup &setup) {
    constexpr uint8_t kA4 = 9;
    constexpr uint8_t kA3 = 8;
    worksheet_set_paper(ws, setup.paper == ExcelPageSetup::Paper::a3 ? kA3 : kA4);
    if (setup.landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    // The margins are given in inches in the order left, right, top, bottom.
    worksheet_set_margins(ws, ExcelPrintLayout::kSideMarginInches,
                          ExcelPrintLayout::kSideMarginInches, 0.75, 0.6);
    worksheet_center_horizontally(ws);
    // Two ways to size the print: a positive scale prints at that percentage with the given column
    // breaks, otherwise the sheet is fitted to one page in width. The library keeps one or the
    // other, so the calls stay in separate branches.
    if (setup.scalePercent > 0) {
        worksheet_set_print_scale(ws, static_cast<uint16_t>(setup.scalePercent));
        // A band's pages follow each other over the same rows, so a row is read across them.
        worksheet_print_across(ws);
        std::vector<lxw_col_t> breaks(setup.columnBreaks.begin(), setup.columnBreaks.end());
        // The library reads the breaks up to a 0, so 8 and 16 are passed as 8, 16, 0. A size of 1
        // means that there are no breaks, and the call is skipped.
        breaks.push_back(0);
        if (breaks.size() > 1 && worksheet_set_v_pagebreaks(ws, breaks.data()) != LXW_NO_ERROR)
            throw encodingFailed();
        if (setup.repeatLastColumn >= 0 &&
            worksheet_repeat_columns(ws, 0, static_cast<lxw_col_t>(setup.repeatLastColumn)) !=
                LXW_NO_ERROR) {
            throw encodingFailed();
        }
    } else {
        // A height of 0 lets the sheet run over as many pages as it needs; negative values are
        // raised to 0.
        worksheet_fit_to_pages(ws, 1, static_cast<uint16_t>(std::max(0, setup.pagesTall)));
    }
    if (setup.repeatFirstRow >= 0 &&
        worksheet_repeat_rows(ws, static_cast<lxw_row_t>(setup.repeatFirstRow),
                              static_cast<lxw_row_t>(setup.repeatLastRow)) != LXW_NO_ERROR) {
        throw encodingFailed();
    }
    // The print area starts at the first cell and is set only when both ends are known; a negative
    // index stands for not set, as with the repeated rows and columns.
    if (setup.lastColumn >= 0 && setup.lastRow >= 0 &&
        worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(setup.lastRow),
                             static_cast<lxw_col_t>(setup.lastColumn)) != LXW_NO_ERROR) {
        throw encodingFailed();
    }
    if (!setup.header.isEmpty() &&
        worksheet_set_header(ws, headerCodes(setup).constData()) != LXW_NO_ERROR) {
        throw encodingFailed();
    }
}

// Writes one cell by the type its value holds and reports failure instead of throwing; writeSheet
// turns false into the error. Empty text, and a value of none of the four types, become a blank
// cell that still carries its format, so fills and borders show.
bool writeCell(lxw_worksheet *ws, int row, int column, const ExcelValue &value,
               lxw_format *format) {
    lxw_error error = LXW_NO_ERROR;
    if (const auto *text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        // A string cell, whatever it begins with: "=SUM(...)" in a name stays a name.
        error = text->isEmpty() ? worksheet_write_blank(ws, row, column, format)
                                : worksheet_write_string(ws, row, column, utf8.constData(), format);
    } else if (const auto *whole = std::get_if<qint64>(&value)) {
        // XLSX numbers are doubles, which hold whole numbers exactly up to 2^53.
        error = worksheet_write_number(ws, row, column, static_cast<double>(*whole), format);
    } else if (const auto *real = std::get_if<double>(&value)) {
        error = worksheet_write_number(ws, row, column, *real, format);
    } else if (const auto *truth = std::get_if<bool>(&value)) {
        error = worksheet_write_boolean(ws, row, column, *truth ? 1 : 0, format);
    } else {
        error = worksheet_write_blank(ws, row, column, format);
    }
    return error == LXW_NO_ERROR;
}

void writeSheet(lxw_workbook *book, Formats &formats, const ExcelSheet &sheet) {
    const QByteArray name = sheet.name().toUtf8();
    lxw_worksheet *ws = workbook_add_worksheet(book, name.constData());
    // The library refuses a sheet name that is too long, already used in the workbook or contains
    // characters such as "/" or "?".
    if (!ws) throw encodingFailed();
    writePageSetup(ws, sheet.pageSetup());
    for (const auto &[column, width] : sheet.columnWidths())
        worksheet_set_column(ws, column, column, width, nullptr);
    for (const auto &[row, height] : sheet.rowHeights())
        worksheet_set_row(ws, row, height, nullptr);
    for (const ExcelMerge &m : sheet.merges()) {
        // ExcelSheet::cell takes the column first, while the library calls take the row first.
        const ExcelCell *first = sheet.cell(m.firstColumn, m.firstRow);
        lxw_format *format = first ? formats.of(first->style) : nullptr;
        // Merging writes the empty text and the format over the whole range, so the first cell's
        // borders and fill cover all of it.
        if (worksheet_merge_range(ws, m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, "",
                                  format) != LXW_NO_ERROR) {
            throw encodingFailed();
        }
    }
    // After the merges, so a merged range's first cell gets its own value back.
    for (const auto &[key, cell] : sheet.cells()) {
        // The key is row, then column. A cell that equals an earlier one in style reuses that
        // format.
        if (!writeCell(ws, key.first, key.second, cell.value, formats.of(cell.style)))
            throw encodingFailed();
    }
    for (const ExcelPicture &picture : sheet.pictures()) {
        lxw_image_options options{};
        // Offsets are whole pixels for the library; a fraction is cut off, so 12.7 becomes 12.
        options.x_offset = static_cast<int32_t>(picture.xOffset);
        options.y_offset = static_cast<int32_t>(picture.yOffset);
        options.x_scale = picture.xScale;
        options.y_scale = picture.yScale;
        const auto *data = reinterpret_cast<const unsigned char *>(picture.png.constData());
        if (worksheet_insert_image_buffer_opt(ws, picture.row, picture.column, data,
                                              static_cast<size_t>(picture.png.size()),
                                              &options) != LXW_NO_ERROR) {
            throw encodingFailed();
        }
    }
}

// Closes the workbook when filling it throws, which frees the library's memory. The result is
// ignored because an error is already on its way, and whatever file is written goes with the
// scratch folder.
struct BookCloser {
    void operator()(lxw_workbook *book) const { workbook_close(book); }
};

}  // namespace

QByteArray XlsxWriter::encode(const ExcelWorkbook &workbook) {
    if (workbook.sheets.empty()) throw encodingFailed();
    // QTemporaryDir makes the folder with mkdtemp: new, and 0700.
    QTemporaryDir scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("pelmora-xlsx-XXXXXX")));
    if (!scratch.isValid()) {
        qWarning().noquote() << "pelmora: workbook scratch folder:" << scratch.errorString();
        throw FileSystemError(QStringLiteral("엑셀 작업 폴더를 만들 수 없습니다. 임시 폴더의 빈 "
                                             "공간과 쓰기 권한을 확인하세요."));
    }
    const QByteArray folder = QFile::encodeName(scratch.path());
    const QString path = scratch.filePath(QStringLiteral("workbook.xlsx"));
    const QByteArray nativePath = QFile::encodeName(path);

    lxw_workbook_options options{};
    // Sends the library's own temporary files to the scratch folder too, so they are removed with
    // it. The cast is needed because the field is a plain char pointer.
    options.tmpdir = const_cast<char *>(folder.constData());
    lxw_workbook *raw = workbook_new_opt(nativePath.constData(), &options);
    if (!raw) throw encodingFailed();
    {
        std::unique_ptr<lxw_workbook, BookCloser> guard(raw);
        Formats formats(raw);
        for (const ExcelSheet &sheet : workbook.sheets) writeSheet(raw, formats, sheet);
        // From here the workbook is closed by hand, because the deleter cannot report the result;
        // without the release it would be closed twice.
        guard.release();
    }
    // Closing is what writes the file. It also frees the workbook, on failure as well, so raw and
    // the formats are gone after this call.
    if (workbook_close(raw) != LXW_NO_ERROR) throw encodingFailed();
    const bool pictures = std::any_of(workbook.sheets.begin(), workbook.sheets.end(),
                                      [](const ExcelSheet &s) { return !s.pictures().empty(); });
    // Runs after the close, since it edits the finished file, and is skipped for workbooks without
    // pictures.
    if (pictures && !XlsxPictureAnchors::anchorByExtent(path)) throw encodingFailed();
    // The bytes have to be read before scratch goes out of scope and deletes the folder.
    return SyncedFile::read(path);
}
