#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

// A cell's value: nothing, text, a whole number, a real number or a truth value. Text is always
// stored as text, whatever it begins with; the workbook never holds a formula.
using ExcelValue = std::variant<std::monostate, QString, qint64, double, bool>;

struct ExcelBorder {
    enum class Line { none, thin, medium };
    Line line = Line::none;
    QColor color;

    bool operator==(const ExcelBorder &) const = default;
};

// Everything a cell's look is made of; built only by ExcelPaint.
struct ExcelCellStyle {
    QString fontFamily;
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    QColor fontColor;
    std::optional<QColor> fill;
    Qt::Alignment horizontal = Qt::AlignLeft;  // always centred vertically
    bool wrap = false;
    int numberFormat = 0;  // built-in formats: 0 General, 3 "#,##0", 4 "#,##0.00"
    QString numberCode;    // a format code of its own ("[h]:mm"), written in numberFormat's place
    ExcelBorder left, right, top, bottom;

    bool operator==(const ExcelCellStyle &) const = default;
};

struct ExcelCell {
    ExcelValue value;
    ExcelCellStyle style;
};

// A merged range, inclusive; its value and style are those of its first cell.
struct ExcelMerge {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
};

// A PNG placed with its top-left corner in a cell, offset in pixels and scaled.
struct ExcelPicture {
    int column = 0;
    int row = 0;
    QByteArray png;
    double xOffset = 0;
    double yOffset = 0;
    double xScale = 1;
    double yScale = 1;
};

// How a sheet prints. The print pass sets it from the sheet's marks when the workbook is
// encoded; only `pagesTall` is the writer's to ask for.
struct ExcelPageSetup {
    enum class Paper { a4, a3 };
    Paper paper = Paper::a4;
    bool landscape = false;
    int pagesTall = 0;  // 0: as many pages as the rows need; 1: the whole sheet on one page
    // 0: shrunk to one page wide. Otherwise the sheet prints at this scale in bands of columns,
    // each band's pages after the one before on the same rows, cut before `columnBreaks`.
    int scalePercent = 0;
    std::vector<int> columnBreaks;
    int repeatFirstRow = -1;  // the rows printed on top of every page; -1 when none
    int repeatLastRow = -1;
    int repeatLastColumn = -1;  // the columns from A printed at the left of every band
    QString header;             // the text in the middle of every page's head
    QString headerFont;
    int lastColumn = -1;  // the printed range from A1, pictures included; -1 when empty
    int lastRow = -1;
};

// One worksheet of our own: cells by row and column (both from 0), merges, pictures, the marks
// of its title, header and total rows, and the sizes and page set-up that the sizing and print
// passes set when the workbook is encoded.
class ExcelSheet {
public:
    explicit ExcelSheet(QString name) : name_(std::move(name)) {}

    const QString &name() const { return name_; }

    void setCell(int column, int row, ExcelValue value, ExcelCellStyle style);
    const ExcelCell *cell(int column, int row) const;
    const std::map<std::pair<int, int>, ExcelCell> &cells() const {
        return cells_;
    }  // keyed (row, column)

    // Merging keeps the value in the first cell only: the range's other cells are emptied.
    void merge(int firstColumn, int firstRow, int lastColumn, int lastRow);
    const std::vector<ExcelMerge> &merges() const { return merges_; }

    void addPicture(ExcelPicture picture) { pictures_.push_back(std::move(picture)); }
    const std::vector<ExcelPicture> &pictures() const { return pictures_; }

    // The highest column and row holding a cell or lying in a merged range; -1 when none.
    int lastUsedColumn() const;
    int lastUsedRow() const;

    // The ranges that span more than one cell; a merge's first cell is its value's.
    const ExcelMerge *mergeStartingAt(int column, int row) const;
    bool insideMerge(int column, int row) const;

    // Set by the sizing pass only (ExcelPaint::autofit); a sheet filled by hand has none.
    void setColumnWidth(int column, double width) { columnWidths_[column] = width; }
    void setRowHeight(int row, double height) { rowHeights_[row] = height; }
    const std::map<int, double> &columnWidths() const { return columnWidths_; }
    const std::map<int, double> &rowHeights() const { return rowHeights_; }
    // The pixel sizes a spreadsheet shows at 96 dpi, as the XLSX writer converts a width in
    // characters and a height in points; unsized columns and rows have the sheet's defaults.
    double columnPixels(int column) const;
    double rowPixels(int row) const;
    // A picture's density as the writer reads it from its pixels per metre, 96 dpi when it has
    // none: it shows a picture at pixels x scale x 96 / dpi.
    static double pictureDpi(int dotsPerMeter) {
        return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
    }

    // Marks the styling layer sets while the sheet is filled.
    void markTitle(const QString &text) { title_ = text; }
    const QString &title() const { return title_; }
    void markHeaderRow(int row, int columns) { headerRows_[row] = columns; }
    const std::map<int, int> &headerRows() const { return headerRows_; }  // row -> columns
    void markTotalRow(int row) { totalRows_.insert(row); }
    const std::set<int> &totalRows() const { return totalRows_; }
    // The first columns, which name a row: a sheet too wide for its paper repeats them at the
    // left of every band of further columns.
    void markLeadColumns(int count) { leadColumns_ = count; }
    int leadColumns() const { return leadColumns_; }

    // A form of one record asks for a single page; lists run on as long as they are.
    void printOnOnePage() { pageSetup_.pagesTall = 1; }
    void setPageSetup(const ExcelPageSetup &setup) { pageSetup_ = setup; }
    const ExcelPageSetup &pageSetup() const { return pageSetup_; }

private:
    QString name_;
    std::map<std::pair<int, int>, ExcelCell> cells_;
    std::vector<ExcelMerge> merges_;
    std::vector<ExcelPicture> pictures_;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    QString title_;
    std::map<int, int> headerRows_;
    std::set<int> totalRows_;
    int leadColumns_ = 0;
    ExcelPageSetup pageSetup_;
};

// Sheets in workbook order.
struct ExcelWorkbook {
    std::vector<ExcelSheet> sheets;

    // The sheet of that name; a new one at the end when there is none.
    ExcelSheet &sheet(const QString &name);
};
