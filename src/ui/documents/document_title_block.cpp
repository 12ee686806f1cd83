/*
 * Paints the title, ornament and subtitle at fixed vertical offsets, with the title font chosen
 * again from the current width at each paint. The height is reserved for the largest title size,
 * so narrowing the widget shrinks the letters without moving what lies below. The size hints and
 * the painting use the same constants and must change together.
 */
#include "ui/documents/document_title_block.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kOrnament = 22;
constexpr int kSubtitleGap = 6;

QFont subtitleFont() { return PaperText::font(12.5); }

}  // namespace

DocumentTitleBlock::DocumentTitleBlock(const QString &title, const std::optional<QString> &subtitle,
                                       QWidget *parent)
    : QWidget(parent), title_(title), subtitle_(subtitle) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double DocumentTitleBlock::titleWidth(const QString &title, const QFont &font) {
    return QFontMetricsF(font).horizontalAdvance(title);
}

// Starts from the size for the title's length and scales it only if the line is too wide. A short
// title 400 wide in a space of 300 has scale 0.75, giving size 21 and spacing 6. A width of 0 or
// less skips the fitting and returns the full size.
QFont DocumentTitleBlock::titleFont(const QString &title, double width) {
    const bool shortTitle = PaperText::perceivedLength(title) <= 7;
    const double size = shortTitle ? 28 : 24;
    const double spacing = shortTitle ? 8 : 4;
    QFont font = PaperText::font(size, 900, spacing);
    const double natural = titleWidth(title, font);
    if (width > 0 && natural > width) {
        // Letters and their spacing shrink together.
        const double scale = width / natural;
        font = PaperText::font(std::floor(size * scale), 900, spacing * scale);
        // Whole pixel sizes round; step down until the line fits.
        while (font.pixelSize() > 1 && titleWidth(title, font) > width) {
            font = PaperText::font(font.pixelSize() - 1, 900, spacing * scale);
        }
    }
    return font;
}

// Measures size 28 even for titles drawn at 24 or less, so the ornament sits at the same offset
// for all titles.
int DocumentTitleBlock::titleHeight() const {
    return static_cast<int>(std::ceil(QFontMetricsF(PaperText::font(28, 900)).height()));
}

QSize DocumentTitleBlock::sizeHint() const {
    int height = titleHeight() + kOrnament;
    // Reserves two lines for the subtitle, as the height does not follow the width.
    if (subtitle_)
        height +=
            kSubtitleGap + static_cast<int>(std::ceil(QFontMetricsF(subtitleFont()).height() * 2));
    return {400, height};
}

// A minimum width of 0 lets the layout make the block narrower than its title, which then shrinks
// to fit.
QSize DocumentTitleBlock::minimumSizeHint() const { return {0, sizeHint().height()}; }

void DocumentTitleBlock::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = titleFont(title_, width());
    painter.setFont(font);
    painter.setPen(PaperColours::navy);
    const int titleBottom = titleHeight();
    painter.drawText(QRectF(0, 0, width(), titleBottom), Qt::AlignCenter | Qt::TextSingleLine,
                     title_);

    const double mid = width() / 2.0;
    const double y = titleBottom + kOrnament / 2.0;
    // The two gold lines run from 60 to 12 left of the middle and from 12 to 60 right of it,
    // leaving a gap of 24 for the badge.
    painter.fillRect(QRectF(mid - 12 - 48, y, 48, 1), PaperColours::gold);
    painter.fillRect(QRectF(mid + 12, y, 48, 1), PaperColours::gold);
    // The badge: a small gold seal with a ribbon notch.
    painter.setPen(QPen(PaperColours::gold, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(mid, y - 1), 5, 5);
    painter.drawLine(QPointF(mid - 3, y + 3), QPointF(mid - 4, y + 7));
    painter.drawLine(QPointF(mid + 3, y + 3), QPointF(mid + 4, y + 7));

    if (subtitle_) {
        painter.setFont(subtitleFont());
        painter.setPen(PaperColours::muted);
        // The subtitle starts below the title and ornament, at the offset that sizeHint allows
        // for, and wraps within the full width.
        painter.drawText(QRectF(0, titleBottom + kOrnament + kSubtitleGap, width(), height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, *subtitle_);
    }
}
