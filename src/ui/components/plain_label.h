#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// A wrapping label that shows its text as plain text (never markup, whatever the data holds)
// in one font and colour.
QLabel *plainLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent);
// The same, centred, in the palette's own text colour: the headings of empty and locked pages.
QLabel *centredPlainLabel(const QString &text, const QFont &font, QWidget *parent);
