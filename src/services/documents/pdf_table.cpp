/*
 * Sizes and draws a grid of text cells whose column widths the caller supplies, either from the
 * text itself or by sharing out a total. One height calculation serves both measuring and drawing,
 * so a page flow that adds up row heights gets the same figure back from drawing those rows, as
 * long as it passes the same widths. Rows are addressed by index, which lets a caller draw headers
 * again with any later stretch of rows.
 */
#include "services/documents/pdf_table.h"

#include <algorithm>
#include <numeric>

PdfTable::PdfTable(QList<PdfTableRow> rows, double lineWidth, QColor lineColor, QMarginsF padding)
    : rows_(std::move(rows)), lineWidth_(lineWidth), lineColor_(lineColor), padding_(padding) {}

QList<double> PdfTable::intrinsicWidths(const PdfCanvas &canvas) const {
    QList<double> widths;
    for (const PdfTableRow &row : rows_) {
        // Rows may have different numbers of cells; the longest row sets how many columns there
        // are.
        if (widths.size() < row.cells.size()) widths.resize(row.cells.size(), 0.0);
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            const PdfCell &cell = row.cells[column];
            const double needed =
                canvas.textWidth(cell.text, cell.style) + padding_.left() + padding_.right();
            widths[column] = std::max(widths[column], needed);
        }
    }
    return widths;
}

// Weights 1 and 3 over 200 points give 50 and 150. When the weights sum to zero or less, the
// columns share the total equally.
QList<double> PdfTable::proportional(const QList<double> &weights, double total) {
    const double sum = std::accumulate(weights.cbegin(), weights.cend(), 0.0);
    QList<double> widths;
    for (double weight : weights)
        widths.append(sum > 0 ? total * weight / sum : total / weights.size());
    return widths;
}

double PdfTable::heightOf(const PdfCanvas &canvas, const PdfTableRow &row,
                          const QList<double> &widths) const {
    double tallest = 0.0;
    for (qsizetype column = 0; column < row.cells.size() && column < widths.size(); ++column) {
        // Padding can use up a narrow column, so text is measured against at least one point of
        // width.
        const double inner = std::max(1.0, widths[column] - padding_.left() - padding_.right());
        tallest = std::max(
            tallest, canvas.textHeight(row.cells[column].text, row.cells[column].style, inner));
    }
    return tallest + padding_.top() + padding_.bottom();
}

double PdfTable::height(const PdfCanvas &canvas, const QList<double> &widths) const {
    double total = 0.0;
    for (const PdfTableRow &row : rows_) total += heightOf(canvas, row, widths);
    return total;
}

// The index is not checked here and must lie within the table's rows.
double PdfTable::rowHeight(const PdfCanvas &canvas, qsizetype row,
                           const QList<double> &widths) const {
    return heightOf(canvas, rows_[row], widths);
}

double PdfTable::draw(PdfCanvas &canvas, const QPointF &topLeft,
                      const QList<double> &widths) const {
    QList<qsizetype> all(rows_.size());
    std::iota(all.begin(), all.end(), qsizetype{0});
    return drawRows(canvas, topLeft, widths, all);
}

double PdfTable::drawRows(PdfCanvas &canvas, const QPointF &topLeft, const QList<double> &widths,
                          const QList<qsizetype> &rowIndices) const {
    if (rowIndices.isEmpty()) return 0.0;
    const double tableWidth = std::accumulate(widths.cbegin(), widths.cend(), 0.0);
    double y = topLeft.y();
    // Holds one edge more than there are rows: heights 20 and 30 from y 100 give 100, 120 and 150,
    // and the method returns 50.
    QList<double> rowEdges{y};
    for (qsizetype index : rowIndices) {
        const PdfTableRow &row = rows_[index];
        const double height = heightOf(canvas, row, widths);
        if (row.fill) canvas.fillRect(QRectF(topLeft.x(), y, tableWidth, height), *row.fill);
        double x = topLeft.x();
        // Walks the widths rather than the cells, so a short row leaves blank space on the right
        // while its fill and rules still span the whole table.
        for (qsizetype column = 0; column < widths.size(); ++column) {
            if (column < row.cells.size()) {
                const PdfCell &cell = row.cells[column];
                const QRectF inner(x + padding_.left(), y + padding_.top(),
                                   widths[column] - padding_.left() - padding_.right(),
                                   height - padding_.top() - padding_.bottom());
                canvas.drawText(inner, cell.text, cell.style);
            }
            x += widths[column];
        }
        y += height;
        rowEdges.append(y);
    }
    // Rules last, so fills never cover them.
    for (double edge : rowEdges) {
        canvas.drawLine({topLeft.x(), edge}, {topLeft.x() + tableWidth, edge}, lineWidth_,
                        lineColor_);
    }
    double x = topLeft.x();
    // Runs one step past the last column to draw the right-hand edge; each vertical rule spans all
    // the rows drawn in this call.
    for (qsizetype column = 0; column <= widths.size(); ++column) {
        canvas.drawLine({x, topLeft.y()}, {x, y}, lineWidth_, lineColor_);
        if (column < widths.size()) x += widths[column];
    }
    return y - topLeft.y();
}
