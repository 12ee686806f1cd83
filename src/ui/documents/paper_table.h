#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// What the label/value table and the sign table share: the fixed label column and its cells.
namespace PaperTable {

constexpr double kLabelWidth = 128;
constexpr double kPadding = 10;

QFont labelFont();
QFont valueFont();
// The height of wrapped text in a cell of that inner width.
double textHeight(const QString &text, const QFont &font, double width);
// The label on the label fill, left-aligned and vertically centred.
void drawLabelCell(QPainter &painter, const QRectF &cell, const QString &label);

}  // namespace PaperTable
