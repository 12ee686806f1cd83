/*
 * Supplies the fonts, the text measuring and the label cell for tables painted by hand.
 */
#include "ui/documents/paper_table.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace PaperTable {

QFont labelFont() { return PaperText::font(12.5, 800); }

QFont valueFont() { return PaperText::font(13.5, 600); }

// Wraps the text in a box of practically unlimited height. The width is kept at 1 or more, and the
// result is at least one line high, so an empty value still gets a full row.
double textHeight(const QString &text, const QFont &font, double width) {
    const QFontMetricsF metrics(font);
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap, text);
    return std::max(bounds.height(), metrics.height());
}

// The padding comes off both sides, so a cell 128 wide leaves 108 for the text. The painter keeps
// the font and pen set here.
void drawLabelCell(QPainter &painter, const QRectF &cell, const QString &label) {
    painter.fillRect(cell, PaperColours::labelFill);
    painter.setFont(labelFont());
    painter.setPen(PaperColours::navy);
    painter.drawText(cell.adjusted(kPadding, 0, -kPadding, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label);
}

}  // namespace PaperTable
