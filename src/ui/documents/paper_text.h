#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The document text of the paper views: plain text, wrapping, in a pixel size and weight.
namespace PaperText {

QFont font(double pixels, int weight = QFont::Normal, double letterSpacing = 0);
QLabel *label(const QString &text, double pixels, int weight, const QColor &colour, QWidget *parent,
              Qt::Alignment align = Qt::AlignLeft);
// The number of characters as a reader counts them (grapheme clusters).
int perceivedLength(const QString &text);
// The first `count` perceived characters.
QStringList perceivedCharacters(const QString &text, int count);

}  // namespace PaperText
