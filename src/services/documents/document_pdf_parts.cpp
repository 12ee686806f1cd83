/*
 * Measures and draws the label/value table, the signature table and full-width text of PDF
 * documents. The signature table is measured by `signTableHeight` and drawn by `drawSignTable`;
 * both go through `headHeight` and `layoutOf`, so the space a caller reserves matches what is
 * drawn. Fonts, insets and gaps appear in the measuring and the drawing code alike and have to be
 * changed together.
 */
#include "services/documents/document_pdf_parts.h"

#include <QImage>

#include <algorithm>

namespace {

const QColor kKvRule(0xBD, 0xBD, 0xBD);
const QColor kSignInk(0x37, 0x47, 0x4F);
const QColor kSignLabelFill(0xEE, 0xEE, 0xEE);
constexpr double kSignLine = 0.6;
constexpr double kSignImageHeight = 36;

QList<double> signColumns(double width) { return PdfTable::proportional({1.15, 3.4}, width); }

// The contract day row sits lower than the rows left for signing.
double signPadding(const DocumentKv &row) { return row.label == QStringLiteral("계약일") ? 7 : 14; }

// `height` is the full row with padding; the other two heights cover content only and serve to
// centre it. A null `image` selects the text-only layout.
struct SignRowLayout {
    double height;
    double labelHeight;
    double valueHeight;
    QImage image;
};

SignRowLayout layoutOf(const PdfCanvas &canvas, const DocumentKv &row,
                       const QList<double> &widths) {
    const PdfTextStyle label{10, true};
    SignRowLayout layout{0, canvas.textHeight(row.label, label, widths[0] - 16), 0, {}};
    // Data that does not decode as PNG gives a null image, so the row falls back to plain text
    // instead of failing.
    if (row.image) layout.image = QImage::fromData(*row.image, "PNG");
    if (!layout.image.isNull()) {
        layout.valueHeight =
            canvas.textHeight(row.value, {9}, widths[1] - 16) + 4 + kSignImageHeight;
        // For a text 12 high, the value takes 12 + 4 + 36 = 52 and the row 64; a label 14 high
        // needs only 14 + 28 = 42, so the image decides.
        layout.height =
            std::max(layout.valueHeight + 12, layout.labelHeight + 2 * signPadding(row));
    } else {
        layout.valueHeight = canvas.textHeight(row.value, {10}, widths[1] - 16);
        layout.height = std::max(layout.labelHeight, layout.valueHeight) + 2 * signPadding(row);
    }
    return layout;
}

// The 12 added is 6 above and 6 below the text, which `drawSignTable` takes off again when placing
// it.
double headHeight(const PdfCanvas &canvas, const QList<double> &widths) {
    return std::max(canvas.textHeight(QStringLiteral("구분"), {9, true}, widths[0] - 16),
                    canvas.textHeight(QStringLiteral("서명란"), {9, true}, widths[1] - 16)) +
           12;
}

}  // namespace

PdfTable DocumentPdfParts::kvTable(const QList<DocumentKv> &rows) {
    QList<PdfTableRow> table;
    for (const DocumentKv &row : rows) {
        table.append(
            {{PdfCell{row.label, {9, true, kGrey}}, PdfCell{row.value, {9}}}, std::nullopt});
    }
    return PdfTable(table, 0.4, kKvRule, QMarginsF(6, 5, 6, 5));
}

QList<double> DocumentPdfParts::kvColumns(double width) {
    return PdfTable::proportional({1.2, 3.2}, width);
}

// Starts at the left edge and spans the canvas width, passing on what the table's `draw` returns.
double DocumentPdfParts::drawKvTable(PdfCanvas &canvas, double y, const QList<DocumentKv> &rows) {
    return kvTable(rows).draw(canvas, {0, y}, kvColumns(canvas.width()));
}

double DocumentPdfParts::signTableHeight(const PdfCanvas &canvas, const QList<DocumentKv> &rows) {
    const QList<double> widths = signColumns(canvas.width());
    double height = headHeight(canvas, widths);
    for (const DocumentKv &row : rows) height += layoutOf(canvas, row, widths).height;
    return height;
}

void DocumentPdfParts::drawSignTable(PdfCanvas &canvas, double y, const QList<DocumentKv> &rows) {
    const QList<double> widths = signColumns(canvas.width());
    const double width = canvas.width();
    // `y` moves down with each row, so the upper edge is kept for the border lines.
    const double top = y;
    const double head = headHeight(canvas, widths);
    canvas.fillRect(QRectF(0, y, width, head), kSignInk);
    const PdfTextStyle headStyle{9, true, Qt::white};
    canvas.drawText(QRectF(8, y + 6, widths[0] - 16, head - 12), QStringLiteral("구분"), headStyle);
    canvas.drawText(QRectF(widths[0] + 8, y + 6, widths[1] - 16, head - 12),
                    QStringLiteral("서명란"), headStyle);
    y += head;
    // Collects the bottom of the head and of each row; three rows give four lines, plus the one at
    // the top.
    QList<double> lines{y};
    for (const DocumentKv &row : rows) {
        const SignRowLayout layout = layoutOf(canvas, row, widths);
        canvas.fillRect(QRectF(0, y, widths[0], layout.height), kSignLabelFill);
        canvas.drawText(QRectF(8, y + (layout.height - layout.labelHeight) / 2, widths[0] - 16,
                               layout.labelHeight),
                        row.label, {10, true});
        const double valueLeft = widths[0] + 8;
        const double valueTop = y + (layout.height - layout.valueHeight) / 2;
        if (!layout.image.isNull()) {
            const double textHeight = canvas.textHeight(row.value, {9}, widths[1] - 16);
            canvas.drawText(QRectF(valueLeft, valueTop, widths[1] - 16, textHeight), row.value,
                            {9});
            // Scales the width to the fixed height: 300 by 100 pixels gives 36 * 300 / 100 = 108,
            // capped at the column's inner width. The lower bound of 1 avoids a division by zero.
            const double imageWidth =
                std::min(widths[1] - 16, kSignImageHeight * layout.image.width() /
                                             std::max(1, layout.image.height()));
            canvas.drawImageFit(
                QRectF(valueLeft, valueTop + textHeight + 4, imageWidth, kSignImageHeight),
                layout.image);
        } else {
            canvas.drawText(QRectF(valueLeft, valueTop, widths[1] - 16, layout.valueHeight),
                            row.value, {10});
        }
        y += layout.height;
        lines.append(y);
    }
    // The lines come after all fills, which would otherwise cover parts of them.
    canvas.drawLine({0, top}, {width, top}, kSignLine, kSignInk);
    for (double line : lines) canvas.drawLine({0, line}, {width, line}, kSignLine, kSignInk);
    for (double x : {0.0, widths[0], width}) canvas.drawLine({x, top}, {x, y}, kSignLine, kSignInk);
}

// Returns the height used, so the caller can move its own `y` past the text.
double DocumentPdfParts::text(PdfCanvas &canvas, double y, const QString &text,
                              const PdfTextStyle &style) {
    const double height = textHeight(canvas, text, style);
    canvas.drawText(QRectF(0, y, canvas.width(), height), text, style);
    return height;
}

double DocumentPdfParts::textHeight(const PdfCanvas &canvas, const QString &text,
                                    const PdfTextStyle &style) {
    return canvas.textHeight(text, style, canvas.width());
}
