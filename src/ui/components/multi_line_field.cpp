#include "ui/components/multi_line_field.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

MultiLineField::MultiLineField(const QString &text, int lines, QWidget *parent)
    : QPlainTextEdit(text, parent), lines_(std::max(1, lines)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

int MultiLineField::heightFor(int lines) const {
    // The style sheet's padding and border are the frame: the difference between the field and
    // its contents. Measured when asked, so a change of theme or text size is followed.
    ensurePolished();
    const QMargins around = viewportMargins();
    const int frame = height() - contentsRect().height();
    const qreal margin = document()->documentMargin();
    // The layout rounds each line up to whole pixels, and the field keeps one pixel below the
    // last line; a pixel short and it shows a scroll bar for the last line.
    const int text = lines * qCeil(QFontMetricsF(font()).lineSpacing()) + qCeil(2 * margin) + 1;
    return text + frame + around.top() + around.bottom();
}

int MultiLineField::shownLines() const {
    const qreal margin = document()->documentMargin();
    return static_cast<int>((viewport()->height() - 2 * margin) /
                            QFontMetricsF(font()).lineSpacing());
}

QSize MultiLineField::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), heightFor(lines_)};
}

QSize MultiLineField::minimumSizeHint() const {
    return {QPlainTextEdit::minimumSizeHint().width(), heightFor(lines_)};
}
