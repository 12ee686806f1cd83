#pragma once

#include "services/documents/payslip_fonts.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// How one piece of document text looks: size in points, face, colour and alignment.
struct PdfTextStyle {
    double size = 9.0;
    bool bold = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
};

// A painter on a PDF page that measures and draws in points from the top-left corner of the
// page's margin box, in the document fonts. Text wraps at word boundaries within its width.
// A text measured once is not measured again: a layout run to learn its height, then drawn,
// takes its measures once.
class PdfCanvas {
public:
    // `unitsPerPoint` is the device's resolution divided by 72.
    PdfCanvas(QPainter &painter, const PayslipFonts &fonts, double unitsPerPoint);

    // The margin box in points; at a scale below 1 it holds that many more points.
    double width() const;
    double height() const;

    // Draws everything smaller (or larger) by `factor` from the top-left corner of the margin box.
    void setScale(double factor);
    // While off, the drawing calls draw nothing and the measures stay as they are, so a layout can
    // be run once to learn its height.
    void setDrawing(bool on) { drawing_ = on; }

    // The width of the text on one line.
    double textWidth(const QString &text, const PdfTextStyle &style) const;
    // The height of the text wrapped to the width; an empty text takes one line.
    double textHeight(const QString &text, const PdfTextStyle &style, double width) const;
    void drawText(const QRectF &rect, const QString &text, const PdfTextStyle &style);

    void fillRect(const QRectF &rect, const QColor &color);
    void drawLine(const QPointF &from, const QPointF &to, double lineWidth, const QColor &color);
    void drawBox(const QRectF &rect, double radius, const QColor &fill, const QColor &border,
                 double borderWidth);
    // The image scaled to fit inside the rectangle, keeping its proportions, centred. PNGs are
    // embedded losslessly so signatures and seals keep their edges.
    void drawImageFit(const QRectF &rect, const QImage &image);

private:
    // What a measure depends on; the width is 0 for the width of one line.
    struct Measure {
        QString text;
        double size;
        bool bold;
        int flags;
        double width;
        bool operator==(const Measure &) const = default;
        friend size_t qHash(const Measure &m, size_t seed = 0) {
            return qHashMulti(seed, m.text, m.size, m.bold, m.flags, m.width);
        }
    };

    QFont fontFor(const PdfTextStyle &style) const;
    QRectF toDevice(const QRectF &rect) const;

    QPainter &painter_;
    PayslipFonts fonts_;
    double k_;
    double scale_ = 1.0;
    bool drawing_ = true;
    mutable QHash<Measure, double> widths_;
    mutable QHash<Measure, double> heights_;
};
