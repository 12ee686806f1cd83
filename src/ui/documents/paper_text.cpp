/*
 * Builds fonts and labels in fixed pixel sizes and splits text into the characters a reader sees,
 * which may each span several QChars.
 */
#include "ui/documents/paper_text.h"

#include "ui/components/plain_label.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <QTextBoundaryFinder>

namespace PaperText {

QFont font(double pixels, int weight, double letterSpacing) {
    // A sheet keeps the document's own sizes, whatever the screen font size setting.
    QFont f = QApplication::font();
    // Halves round up, so 12.5 becomes 13 and 13.5 becomes 14. The lower limit is there because Qt
    // accepts only pixel sizes above zero.
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels + 0.5))));
    f.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

// Vertical centring is added to whatever is passed, so callers give the horizontal alignment only.
QLabel *label(const QString &text, double pixels, int weight, const QColor &colour, QWidget *parent,
              Qt::Alignment align) {
    QLabel *l = plainLabel(text, font(pixels, weight), colour, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Stops at the end of the text, so a short text gives fewer entries than asked for, and a count of
// zero or less gives none.
QStringList perceivedCharacters(const QString &text, int count) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (characters.size() < count && finder.toNextBoundary() != -1) {
        characters << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return characters;
}

// There are never more clusters than QChars, so this limit cuts nothing off. A letter followed by
// a combining accent has size 2 but length 1.
int perceivedLength(const QString &text) {
    return static_cast<int>(perceivedCharacters(text, static_cast<int>(text.size())).size());
}

}  // namespace PaperText
