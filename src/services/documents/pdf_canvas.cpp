/*
 * Turns lengths given in points into device units just before each QPainter call, and turns
 * measured font metrics back into points. Text measures pass through two caches that share one
 * lookup, so a layout run first with drawing off and then again for real mostly finds its numbers
 * ready. The drawing switch stops only the drawing calls; measures work either way. Scale lives in
 * the painter's world transform, so callers keep passing unscaled points and only the reported
 * page size changes with it.
 */
#include "services/documents/pdf_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

// A long document measures many texts only once each (names, numbers): past this many the
// measures start afresh rather than grow with the document.
constexpr qsizetype kMeasuresKept = 4096;

// Measuring and drawing both take their flags from here, so text wraps in the drawn rectangle
// under the same rules its height was computed with.
int textFlags(const PdfTextStyle &style) {
    return static_cast<int>(style.align) | Qt::AlignTop | Qt::TextWordWrap;
}

// The key must hold whatever can change the result between two calls on one canvas. Fonts and
// device are fixed for the canvas's life and are left out, as is colour, which affects no measure.
template <typename Measure, typename Take>
double remembered(QHash<Measure, double> &measures, const Measure &key, const Take &take) {
    if (const auto found = measures.constFind(key); found != measures.cend()) return *found;
    if (measures.size() >= kMeasuresKept) measures.clear();
    const double value = take();
    measures.insert(key, value);
    return value;
}

}  // namespace

PdfCanvas::PdfCanvas(QPainter &painter, const PayslipFonts &fonts, double unitsPerPoint)
    : painter_(painter), fonts_(fonts), k_(unitsPerPoint) {}

// With 10 units per point and a device 5230 units wide, this gives 523 points at scale 1 and 1046
// at scale 0.5.
double PdfCanvas::width() const { return painter_.device()->width() / (k_ * scale_); }

double PdfCanvas::height() const { return painter_.device()->height() / (k_ * scale_); }

void PdfCanvas::setScale(double factor) {
    scale_ = factor > 0 ? factor : 1.0;
    // The transform replaces the previous one instead of multiplying with it: 0.8 followed by 0.5
    // leaves 0.5.
    painter_.setWorldTransform(QTransform::fromScale(scale_, scale_));
}

QFont PdfCanvas::fontFor(const PdfTextStyle &style) const {
    return fonts_.sized(style.size, style.bold);
}

QRectF PdfCanvas::toDevice(const QRectF &rect) const {
    return {rect.x() * k_, rect.y() * k_, rect.width() * k_, rect.height() * k_};
}

double PdfCanvas::textWidth(const QString &text, const PdfTextStyle &style) const {
    return remembered(widths_, Measure{text, style.size, style.bold, 0, 0}, [&] {
        const QFontMetricsF metrics(fontFor(style), painter_.device());
        double widest = 0.0;
        // Explicit line breaks split the text, and the widest piece decides; no wrapping is
        // applied here.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        return widest / k_;
    });
}

double PdfCanvas::textHeight(const QString &text, const PdfTextStyle &style, double width) const {
    return remembered(
        heights_, Measure{text, style.size, style.bold, textFlags(style), width}, [&] {
            const QFontMetricsF metrics(fontFor(style), painter_.device());
            const QRectF bounds =
                metrics.boundingRect(QRectF(0, 0, width * k_, 1e7), textFlags(style), text);
            // The lower bound of one font line is what gives empty text a height.
            return std::max(bounds.height(), metrics.height()) / k_;
        });
}

void PdfCanvas::drawText(const QRectF &rect, const QString &text, const PdfTextStyle &style) {
    if (text.isEmpty() || !drawing_) return;
    painter_.setFont(fontFor(style));
    painter_.setPen(style.color);
    painter_.drawText(toDevice(rect), textFlags(style), text);
}

void PdfCanvas::fillRect(const QRectF &rect, const QColor &color) {
    if (drawing_) painter_.fillRect(toDevice(rect), color);
}

void PdfCanvas::drawLine(const QPointF &from, const QPointF &to, double lineWidth,
                         const QColor &color) {
    if (!drawing_) return;
    // A square cap runs half the line width past each end, so rules that meet at a corner fill it.
    painter_.setPen(QPen(color, lineWidth * k_, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(from * k_, to * k_);
}

void PdfCanvas::drawBox(const QRectF &rect, double radius, const QColor &fill, const QColor &border,
                        double borderWidth) {
    if (!drawing_) return;
    // The border is drawn inside the rectangle, like the box's own edge.
    const double inset = borderWidth / 2.0;
    const QRectF inner = toDevice(rect.adjusted(inset, inset, -inset, -inset));
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setBrush(fill);
    // A QPen of width 0 still paints a one-pixel line, so a box without a border needs NoPen.
    painter_.setPen(borderWidth > 0 ? QPen(border, borderWidth * k_) : QPen(Qt::NoPen));
    painter_.drawRoundedRect(inner, radius * k_, radius * k_);
    painter_.restore();
}

void PdfCanvas::drawImageFit(const QRectF &rect, const QImage &image) {
    if (!drawing_ || image.isNull() || image.width() <= 0 || image.height() <= 0) return;
    // The smaller ratio wins: a 200 by 100 image in a 100 by 100 rectangle scales by 0.5 to 100 by
    // 50, leaving 25 free above and below.
    const double scale = std::min(rect.width() / image.width(), rect.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2,
                        size.width(), size.height());
    painter_.save();
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.drawImage(toDevice(target), image);
    painter_.restore();
}
