/*
 * Decodes the signature pictures once at construction and paints the whole table by hand. Row
 * heights depend on the wrapped text and on whether a picture decoded, and the same rowHeight
 * serves the layout request, the cell contents and the grid. Painting goes through the rows twice,
 * first for contents and then for lines, so both passes must add up the same heights.
 */
#include "ui/documents/document_sign_table.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_table.h"
#include "ui/signature/signature_image.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using namespace PaperTable;

namespace {

// The date row is recognised by its label alone; a row labelled otherwise gets the taller signing
// padding.
bool isDateRow(const DocumentKv &row) { return row.label == QStringLiteral("계약일"); }

}  // namespace

DocumentSignTable::DocumentSignTable(QList<DocumentKv> rows, QWidget *parent) : QWidget(parent) {
    for (DocumentKv &kv : rows) {
        // The picture is decoded before the entry is moved into the row on the next line. Absent
        // and undecodable bytes both give a null image, which the rest of the class treats as no
        // picture.
        QImage image = kv.image ? QImage::fromData(*kv.image, "PNG") : QImage();
        rows_.append({std::move(kv), std::move(image)});
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int DocumentSignTable::picturesShown() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const Row &r) { return !r.image.isNull(); }));
}

double DocumentSignTable::headHeight() const { return QFontMetricsF(labelFont()).height() + 16; }

double DocumentSignTable::rowHeight(const Row &row, double width) const {
    // Signer rows leave room to sign: 18 above and below the label, 12 around the value; the
    // date row 10 in both.
    const bool date = isDateRow(row.kv);
    const double labelPad = date ? 10 : 18;
    const double valuePad = date ? 10 : 12;
    double value = textHeight(row.kv.value, valueFont(), width - kLabelWidth - 2 * kPadding);
    if (!row.image.isNull()) value += 6 + kImageHeight;
    // With texts 18 high, a signer row is max(18 + 36, 18 + 24) = 54. A picture raises the value
    // side to 18 + 58 + 24 = 100, which then decides the height. A date row is 38.
    return std::max(textHeight(row.kv.label, labelFont(), kLabelWidth - 2 * kPadding) +
                        2 * labelPad,
                    value + 2 * valuePad);
}

int DocumentSignTable::heightForWidth(int width) const {
    double height = headHeight() + 1;
    for (const Row &row : rows_) height += rowHeight(row, width);
    return static_cast<int>(std::ceil(height));
}

void DocumentSignTable::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The wrapped height follows the width, so only a width change asks the layout to measure
    // again.
    if (event->oldSize().width() != width()) updateGeometry();
}

void DocumentSignTable::drawHead(QPainter &painter, const QRectF &cell, const QString &text) const {
    painter.fillRect(cell, PaperColours::navy);
    painter.setFont(labelFont());
    painter.setPen(Qt::white);
    painter.drawText(cell.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
}

void DocumentSignTable::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double w = width() - 1;
    const double head = headHeight();
    drawHead(painter, QRectF(0.5, 0.5, kLabelWidth, head), QStringLiteral("구분"));
    drawHead(painter, QRectF(kLabelWidth + 0.5, 0.5, w - kLabelWidth, head),
             QStringLiteral("서명란"));
    double y = 0.5 + head;
    const QPen grid(PaperColours::navy, 0.9);
    for (const Row &row : rows_) {
        const double h = rowHeight(row, width());
        drawLabelCell(painter, QRectF(0.5, y, kLabelWidth, h), row.kv.label);
        const double valueWidth = w - kLabelWidth - 2 * kPadding;
        const double textH = textHeight(row.kv.value, valueFont(), valueWidth);
        const double contentH = textH + (row.image.isNull() ? 0 : 6 + kImageHeight);
        // Centres text and picture as one group: in a row 100 high, content of 76 starts 12 below
        // the row's top.
        const double top = y + (h - contentH) / 2;
        painter.setFont(valueFont());
        painter.setPen(PaperColours::ink);
        painter.drawText(QRectF(kLabelWidth + kPadding, top, valueWidth, textH),
                         Qt::AlignLeft | Qt::TextWordWrap, row.kv.value);
        if (!row.image.isNull()) {
            // The picture's box starts 6 under the text, the same gap that rowHeight adds. The
            // placement is computed from sizes alone, so it has to be shifted to the box's corner.
            const QRectF box(kLabelWidth + kPadding, top + textH + 6, valueWidth, kImageHeight);
            painter.drawImage(
                SignatureImage::placement(row.image.size(), box.size()).translated(box.topLeft()),
                row.image);
        }
        y += h;
    }
    // The grid comes after the cells so that their contents do not cover the lines. By now y is
    // the bottom of the last row, which gives the outer frame its height.
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, w, y - 0.5));
    painter.drawLine(QPointF(kLabelWidth + 0.5, 0.5), QPointF(kLabelWidth + 0.5, y));
    // Draws the line at the top of each row, beginning under the head; the frame already closes
    // the last row.
    double line = 0.5 + head;
    for (const Row &row : rows_) {
        painter.drawLine(QPointF(0.5, line), QPointF(w + 0.5, line));
        line += rowHeight(row, width());
    }
}
