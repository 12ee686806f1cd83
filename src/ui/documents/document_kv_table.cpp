/*
 * Draws the rows directly with a painter instead of using child widgets, so the height has to be
 * worked out from the width. Measuring and painting share rowHeight, which keeps the reported
 * height and the drawn rows in step. A change to padding or fonts must reach both.
 */
#include "ui/documents/document_kv_table.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_table.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using namespace PaperTable;

DocumentKvTable::DocumentKvTable(QList<DocumentKv> rows, QWidget *parent)
    : QWidget(parent), rows_(std::move(rows)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The taller of the two wrapped texts sets the row, plus 8 above and below: a label of 18 beside a
// value of 36 gives 52.
double DocumentKvTable::rowHeight(const DocumentKv &row, double width) const {
    const double valueWidth = width - kLabelWidth - 2 * kPadding;
    return std::max(textHeight(row.label, labelFont(), kLabelWidth - 2 * kPadding),
                    textHeight(row.value, valueFont(), valueWidth)) +
           2 * 8;
}

int DocumentKvTable::heightForWidth(int width) const {
    // The extra 1 leaves half a unit at the top and bottom for the border lines, as painting
    // starts at 0.5.
    double height = 1;
    for (const DocumentKv &row : rows_) height += rowHeight(row, width);
    return static_cast<int>(std::ceil(height));
}

void DocumentKvTable::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A new width can wrap the values differently, so the layout must ask for the height again; a
    // change of height alone needs no new request.
    if (event->oldSize().width() != width()) updateGeometry();
}

void DocumentKvTable::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double w = width() - 1;
    double y = 0.5;
    painter.setPen(QPen(PaperColours::tableGrid, 0.7));
    for (const DocumentKv &row : rows_) {
        const double h = rowHeight(row, width());
        drawLabelCell(painter, QRectF(0.5, y, kLabelWidth, h), row.label);
        painter.setFont(valueFont());
        painter.setPen(PaperColours::ink);
        painter.drawText(QRectF(kLabelWidth + kPadding, y, w - kLabelWidth - 2 * kPadding, h),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, row.value);
        painter.setPen(QPen(PaperColours::tableGrid, 0.7));
        painter.drawRect(QRectF(0.5, y, w, h));
        painter.drawLine(QPointF(kLabelWidth + 0.5, y), QPointF(kLabelWidth + 0.5, y + h));
        y += h;
    }
}
