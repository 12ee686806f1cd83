/*
 * Draws a short label in a tinted pill, both as a widget and, through static methods, on another
 * view's painter. Measuring and painting share one font, and both size methods add the same
 * padding, so a box of the computed size fits its text.
 */
#include "ui/components/status_chip.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadX = 10;
constexpr int kPadY = 5;

QFont chipFont() { return UiFonts::sized(12, QFont::Bold); }

}  // namespace

StatusChip::StatusChip(const QString &label, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent), label_(label), color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(label);
}

QColor StatusChip::color() const { return color_.value_or(AppColors::current().accent); }

QSizeF StatusChip::pillSize(const QString &label) {
    const QFontMetricsF metrics(chipFont());
    // Padding counts on both sides: text 30 wide and 16 high gives a pill of 50 by 26.
    return {metrics.horizontalAdvance(label) + 2 * kPadX, metrics.height() + 2 * kPadY};
}

QSize StatusChip::sizeHint() const {
    const QFontMetrics metrics(chipFont());
    return {metrics.horizontalAdvance(label_) + 2 * kPadX, metrics.height() + 2 * kPadY};
}

void StatusChip::paintPill(QPainter &painter, const QRectF &box, const QString &label,
                           const QColor &tone) {
    // The painter may belong to another view, so its pen, font and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF edge = box.adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height makes the ends semicircles: a box 26 high has an edge of 25 and a radius of
    // 12.5.
    const qreal radius = edge.height() / 2;
    QPainterPath pill;
    pill.addRoundedRect(edge, radius, radius);
    painter.fillPath(pill, withOpacity(tone, 0.12));
    painter.setPen(QPen(withOpacity(tone, 0.28), 1));
    painter.drawPath(pill);
    painter.setFont(chipFont());
    painter.setPen(tone);
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

void StatusChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintPill(painter, QRectF(rect()), label_, color());
}
