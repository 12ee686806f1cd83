/*
 * Paints a selectable preview card and animates its change between plain and selected. One number,
 * progress_, drives the whole transition: setSelected() starts the animation or jumps to its end,
 * and border width, border colour and shadow are derived from the value. Text sizes all pass
 * through scaledFont(), so a new text scale changes measuring and painting together. sizeHint()
 * and paintEvent() add up the same paddings, gaps and font heights separately, so a change to the
 * layout has to be made in both.
 */
#include "ui/settings/theme_option_card.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kPadding = 14;
constexpr int kDot = 12;
constexpr int kRadius = 16;
constexpr int kAnimationMs = 180;

// Blends linearly by channel, alpha included: t = 0 gives a, t = 1 gives b. t has to stay within 0
// to 1, as the channels would otherwise leave the range fromRgbF() accepts.
QColor mix(const QColor &a, const QColor &b, double t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void drawSun(QPainter &p, const QPointF &centre, double size, const QColor &colour) {
    p.save();
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, size * 0.22, size * 0.22);
    // Eight rays, 45 degrees apart. At size 16 the circle has a radius of 3.52 and each ray runs
    // from 5.44 to 7.68, so the symbol stays within its 16 pixels.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(centre + dir * size * 0.34, centre + dir * size * 0.48);
    }
    p.restore();
}

void drawMoon(QPainter &p, const QPointF &centre, double size, const QColor &colour) {
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, size * 0.42, size * 0.42);
    QPainterPath bite;
    // The crescent is what remains of the disc after a smaller circle is cut out. That circle is
    // shifted right and up (y grows downwards), so the crescent opens to the upper right.
    bite.addEllipse(centre + QPointF(size * 0.22, -size * 0.16), size * 0.36, size * 0.36);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(disc.subtracted(bite));
    p.restore();
}

void drawArrow(QPainter &p, const QPointF &tip, double size, const QColor &colour) {
    p.save();
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(tip - QPointF(size, 0), tip);
    p.drawLine(tip, tip + QPointF(-size * 0.4, -size * 0.4));
    p.drawLine(tip, tip + QPointF(-size * 0.4, size * 0.4));
    p.restore();
}

// Word-wrapped lines of the text within the width; a word wider than the line is cut.
QStringList wrapWords(const QFontMetrics &metrics, const QString &text, int width) {
    QStringList lines;
    QString rest = text.trimmed();
    while (!rest.isEmpty()) {
        int cut = rest.size();
        // Starts with the whole rest and steps back to the previous space until the text fits. If
        // five characters fit, "ab cd ef" is cut at index 5, giving "ab cd" and then "ef". Without
        // a space the cut moves back by one character. It stops at 1, so each line takes at least
        // one character and the outer loop ends even for a tiny width.
        while (cut > 1 && metrics.horizontalAdvance(rest.left(cut)) > width) {
            const int space = rest.lastIndexOf(QLatin1Char(' '), cut - 1);
            cut = space > 0 ? space : cut - 1;
        }
        lines << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

}  // namespace

ThemeOptionCard::ThemeOptionCard(const AppColors &preset, QWidget *parent)
    : QAbstractButton(parent), preset_(preset), shadow_(new QGraphicsDropShadowEffect(this)) {
    setObjectName(QStringLiteral("themeCard_") + preset.id);
    setAccessibleName(preset.label);
    setText(preset.label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    shadow_->setOffset(0, 6);
    shadow_->setBlurRadius(18);
    shadow_->setEnabled(false);
    // The widget takes ownership of the effect. It stays installed for good and is only switched
    // on and off.
    setGraphicsEffect(shadow_);
    animation_.setDuration(kAnimationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        progress_ = value.toDouble();
        updateShadow();
        update();
    });
}

void ThemeOptionCard::setSelected(bool selected, const QColor &accent) {
    // Stored before the comparison, because the accent can change while the selection does not.
    // Such a card then only needs its shadow and outline redrawn.
    accent_ = accent;
    if (selected == selected_) {
        updateShadow();
        update();
        return;
    }
    selected_ = selected;
    animation_.stop();
    // Starts from the current progress, so a reversal halfway does not jump: deselecting at 0.6
    // runs from 0.6 to 0.
    animation_.setStartValue(progress_);
    animation_.setEndValue(selected ? 1.0 : 0.0);
    if (isVisible()) {
        animation_.start();
    } else {
        // A hidden card takes its final look at once, so a card selected before it is first shown
        // appears selected without an animation.
        progress_ = selected ? 1.0 : 0.0;
        updateShadow();
        update();
    }
}

void ThemeOptionCard::setTextScale(double scale) {
    // A scale of zero or less falls back to 1.0.
    textScale_ = scale > 0 ? scale : 1.0;
    updateGeometry();
    update();
}

QFont ThemeOptionCard::scaledFont(double pixels, int weight) const {
    QFont f = font();
    // Rounds to whole pixels: 14 at scale 1.25 is 17.5 and becomes 18. The lower bound of 1 is
    // there because Qt rejects a pixel size of zero.
    f.setPixelSize(std::max(1, qRound(pixels * textScale_)));
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

void ThemeOptionCard::updateShadow() {
    QColor colour = accent_;
    // The shadow fades with the progress up to 18 percent opacity, so it is at 9 percent halfway.
    // At zero the effect is disabled, and the card is painted without passing through it.
    colour.setAlphaF(0.18 * progress_);
    shadow_->setColor(colour);
    shadow_->setEnabled(progress_ > 0.0);
}

QSize ThemeOptionCard::sizeHint() const {
    const int inner = kWidth - 2 * kPadding;
    const QFontMetrics title(scaledFont(14, QFont::Bold));
    const QFontMetrics body(scaledFont(11, QFont::Normal));
    const QFontMetrics bar(scaledFont(12, QFont::DemiBold));
    const auto lines = wrapWords(body, preset_.description, inner).size();
    // An empty description still reserves one line. With font heights of 20, 15 and 17 for title,
    // body and bar, a body line takes 20 (19.5 rounded up), and two lines give
    // 14+12+12+20+4+40+12+29+14 = 157.
    const int descriptionHeight =
        static_cast<int>(std::max<qsizetype>(1, lines)) * qCeil(body.height() * 1.3);
    const int height = kPadding + kDot + 12 + title.height() + 4 + descriptionHeight + 12 +
                       bar.height() + 12 + kPadding;
    return {kWidth, height};
}

void ThemeOptionCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const AppColors &c = preset_;

    const double borderWidth = 1.0 + progress_;
    const QColor borderColour = mix(c.border, accent_.isValid() ? accent_ : c.accent, progress_);
    // A pen is centred on its path, so the rectangle moves in by half the border width. The border
    // grows from 1 to 2 pixels and is not clipped at the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2,
                                                -borderWidth / 2);
    QLinearGradient gradient(body.topLeft(), body.bottomRight());
    gradient.setColorAt(0, c.surface);
    gradient.setColorAt(1, c.background);
    p.setPen(QPen(borderColour, borderWidth));
    p.setBrush(gradient);
    p.drawRoundedRect(body, kRadius, kRadius);
    if (hasFocus()) {
        QColor ring = accent_.isValid() ? accent_ : c.accent;
        ring.setAlphaF(0.5);
        p.setPen(QPen(ring, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(3, 3, -3, -3), kRadius - 3, kRadius - 3);
    }

    // Top row: three role dots and the brightness symbol.
    double x = kPadding;
    for (const QColor &dot : {c.accent, c.success, c.warning}) {
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(QRectF(x, kPadding, kDot, kDot));
        x += kDot + 6;
    }
    // Centres the 16 pixel symbol on the row of dots, with its right side at the padding.
    const QPointF symbol(width() - kPadding - 8, kPadding + kDot / 2.0);
    if (c.isDark()) {
        drawMoon(p, symbol, 16, c.textMuted);
    } else {
        drawSun(p, symbol, 16, c.textMuted);
    }

    const int inner = width() - 2 * kPadding;
    int y = kPadding + kDot + 12;
    const QFont titleFont = scaledFont(14, QFont::Bold);
    p.setFont(titleFont);
    p.setPen(c.text);
    const QFontMetrics title(titleFont);
    p.drawText(QRect(kPadding, y, inner, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
               title.elidedText(c.label, Qt::ElideRight, inner));
    y += title.height() + 4;

    const QFont bodyFont = scaledFont(11, QFont::Normal);
    const QFontMetrics bodyMetrics(bodyFont);
    p.setFont(bodyFont);
    p.setPen(c.textMuted);
    // Line height 1.3, so the lines are laid out one by one.
    const int lineHeight = qCeil(bodyMetrics.height() * 1.3);
    for (const QString &line : wrapWords(bodyMetrics, c.description, inner)) {
        p.drawText(QRect(kPadding, y, inner, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }

    // Bottom bar: state text and arrow.
    const QFont barFont = scaledFont(12, QFont::DemiBold);
    const QFontMetrics bar(barFont);
    const int barHeight = bar.height() + 12;
    // The bar is placed from the bottom edge upwards, while the text above runs from the top. At
    // the height of sizeHint() the two meet with a gap of 12 pixels.
    const QRectF barRect(kPadding, height() - kPadding - barHeight, inner, barHeight);
    p.setPen(QPen(c.border, 1));
    p.setBrush(c.surfaceMuted);
    p.drawRoundedRect(barRect.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.setFont(barFont);
    p.setPen(c.text);
    // The 24 pixels on the right are kept for the arrow: its tip lies 10 pixels inside the bar and
    // its shaft is 10 long, which leaves 4 between text and arrow.
    p.drawText(barRect.adjusted(10, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter,
               selected_ ? QStringLiteral("적용 중") : QStringLiteral("선택"));
    drawArrow(p, QPointF(barRect.right() - 10, barRect.center().y()), 10, c.accent);
}
