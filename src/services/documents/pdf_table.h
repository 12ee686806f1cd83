#pragma once

#include "services/documents/pdf_canvas.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>

#include <optional>

struct PdfCell {
    QString text;
    PdfTextStyle style;
};

struct PdfTableRow {
    QList<PdfCell> cells;
    std::optional<QColor> fill;
};

// A ruled table of text cells. Column widths are given in points by the caller, from the
// content (intrinsicWidths, stretched) or from proportions.
class PdfTable {
public:
    PdfTable(QList<PdfTableRow> rows, double lineWidth, QColor lineColor, QMarginsF padding);

    // The widest text of each column on one line, with the cell padding.
    QList<double> intrinsicWidths(const PdfCanvas &canvas) const;
    double height(const PdfCanvas &canvas, const QList<double> &widths) const;
    // Draws with the top-left corner at `topLeft` and gives the height used.
    double draw(PdfCanvas &canvas, const QPointF &topLeft, const QList<double> &widths) const;

    qsizetype rowCount() const { return rows_.size(); }
    double rowHeight(const PdfCanvas &canvas, qsizetype row, const QList<double> &widths) const;
    // Draws the given rows one under the other as one ruled table (a page's share of a table
    // that runs over several pages) and gives the height used.
    double drawRows(PdfCanvas &canvas, const QPointF &topLeft, const QList<double> &widths,
                    const QList<qsizetype> &rows) const;

    // Widths in the given proportions filling `total`.
    static QList<double> proportional(const QList<double> &weights, double total);

private:
    double heightOf(const PdfCanvas &canvas, const PdfTableRow &row,
                    const QList<double> &widths) const;

    QList<PdfTableRow> rows_;
    double lineWidth_;
    QColor lineColor_;
    QMarginsF padding_;
};
