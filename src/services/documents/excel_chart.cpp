/*
 * Paints line and bar charts into PNG bytes, and places finished PNGs on workbook sheets. Both
 * chart kinds go through render(), which creates the image, lets drawFrame() paint the background,
 * title, legend and grid, then hands the resulting Plot to a lambda that draws the series and
 * category labels. The Plot carries the axis top from niceMaximum(), so grid and series share one
 * scale. Placing is a later step: bytesWithCharts() sizes the sheets first, because each picture's
 * scale comes from the pixel size of its anchor cells.
 */
#include "services/documents/excel_chart.h"

#include "services/documents/excel_paint.h"
#include "utils/app_error.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeft = 108;
constexpr double kTop = 86;
constexpr double kLegendStep = 140;
// 96 dots per inch, so a spreadsheet shows the picture at its pixel size.
constexpr int kDotsPerMeter = 3780;

// The drawing area in image pixels, y growing downwards; at 960 x 420 it spans x 108 to 932 and y
// 86 to 368. axisMax must be above zero, as yOf() divides by it.
struct Plot {
    double left = kLeft;
    double top = kTop;
    double right;
    double bottom;
    double axisMax;

    // With bottom 368, top 86 and axisMax 1200, a value of 600 lands at 368 - 0.5 x 282 = 227.
    double yOf(double value) const { return bottom - value / axisMax * (bottom - top); }
};

// Long text wraps at boxWidth, and the very tall box keeps its lower lines from being cut. The
// font and pen set here stay on the painter afterwards.
void text(QPainter &painter, double x, double y, double boxWidth, const QString &content, int size,
          bool bold, const QColor &colour, Qt::Alignment align = Qt::AlignLeft) {
    QFont font(QStringLiteral("Malgun Gothic"));
    font.setPixelSize(size);
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(x, y, boxWidth, 10000),
                     static_cast<int>(align) | Qt::AlignTop | Qt::TextWordWrap, content);
}

// Starts from 0, so a plan with no series or only negative values gives 0.
double largestValue(const ExcelChartPlan &plan) {
    double largest = 0;
    for (const ExcelChartSeries &series : plan.series) {
        for (double value : series.values) largest = std::max(largest, value);
    }
    return largest;
}

double valueAt(const ExcelChartSeries &series, qsizetype index) {
    return index < series.values.size() ? series.values[index] : 0.0;
}

// The background, title, legend and value grid every chart shares; gives the plot.
Plot drawFrame(QPainter &painter, const ExcelChartColours &colours, const ExcelChartPlan &plan) {
    const double w = plan.width;
    const double h = plan.height;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.background);
    painter.drawRoundedRect(QRectF(0, 0, w, h), 18, 18);

    text(painter, kLeft, 16, 860, plan.title, 16, true, colours.title);
    double x = kLeft;
    for (const ExcelChartSeries &series : plan.series) {
        // text() leaves its own pen behind, so the outline is switched off again for each swatch.
        painter.setPen(Qt::NoPen);
        painter.setBrush(series.color);
        painter.drawRoundedRect(QRectF(x, 46, 12, 12), 3, 3);
        text(painter, x + 18, 44, 108, series.name, 12, false, colours.label);
        x += kLegendStep;
    }

    const double largest = largestValue(plan);
    Plot plot{kLeft, kTop, w - 28, h - 52, ExcelChart::niceMaximum(largest)};
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.bottom - (plot.bottom - plot.top) * i / 4;
        painter.setPen(QPen(colours.grid, 1));
        painter.drawLine(QPointF(plot.left, y), QPointF(plot.right, y));
        // Nothing above zero has no scale to name: only the base line is labelled.
        if (largest <= 0 && i > 0) continue;
        text(painter, plot.left - 102, y - 8, 92, ExcelChart::compactLabel(plot.axisMax * i / 4),
             12, false, colours.label, Qt::AlignRight);
    }
    return plot;
}

// Runs drawSeries on top of the frame and encodes the result. Sizes below 1 are raised to 1, since
// a QImage without area is null and cannot be painted on.
template <typename Draw>
QByteArray render(const ExcelChartColours &colours, const ExcelChartPlan &plan, Draw drawSeries) {
    QImage image(std::max(1, plan.width), std::max(1, plan.height), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the corners outside the rounded background keep this
    // fill.
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    {
        // The inner scope ends the painter before the image is read for encoding.
        QPainter painter(&image);
        const Plot plot = drawFrame(painter, colours, plan);
        drawSeries(painter, plot);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || png.isEmpty())
        throw StateError(QStringLiteral("그래프 PNG를 만들지 못했습니다."));
    return png;
}

}  // namespace

// 950 becomes 1026 with the headroom, base is 1000, and 1.2 is the first step that covers it:
// 1200, with grid lines at 300, 600 and 900. The early 4 keeps zero and negative values away from
// the logarithm.
double ExcelChart::niceMaximum(double largest) {
    if (largest <= 0) return 4;
    const double x = largest * 1.08;
    const double base = std::pow(10.0, std::floor(std::log10(x)));
    for (double step : {1.0, 1.2, 1.6, 2.0, 2.4, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        const double candidate = step * base;
        const double quarter = candidate / 4;
        // For 5, x is 5.4 and base 1: 6 is large enough but its quarter is 1.5, so 8 is taken. The
        // tolerance absorbs floating-point error; quarters from 1000 up need not be whole.
        if (x <= candidate + 0.000001 &&
            (std::abs(quarter - std::round(quarter)) <= 0.000001 || quarter >= 1000)) {
            return candidate;
        }
    }
    // Reached when no step passes both tests: 8 gives x 8.64, the quarter of 10 is 2.5, and the
    // result is 9.
    return std::ceil(x / base) * base;
}

// Units are chosen by absolute value but the signed number is divided, so -25,000 reads -2.5만. The
// 만 form drops its decimal from 1,000,000 up.
QString ExcelChart::compactLabel(double n) {
    const double a = std::abs(n);
    if (a >= 100'000'000) return QString::number(n / 100'000'000, 'f', 1) + QStringLiteral("억");
    if (a >= 10'000)
        return QString::number(n / 10'000, 'f', a < 1'000'000 ? 1 : 0) + QStringLiteral("만");
    if (a < 1000 && n != std::floor(n)) return QString::number(n, 'f', 1);
    return QString::number(n, 'f', 0);
}

QByteArray ExcelChart::renderLine(const ExcelChartColours &colours, const ExcelChartPlan &plan) {
    return render(colours, plan, [&](QPainter &painter, const Plot &plot) {
        const qsizetype n = plan.categories.size();
        const double width = plot.right - kLeft;
        const auto xOf = [&](qsizetype j) {
            // A single category is centred, which also avoids dividing by n - 1 = 0.
            return n > 1 ? kLeft + double(j) / double(n - 1) * width : kLeft + width / 2;
        };
        for (const ExcelChartSeries &series : plan.series) {
            QPainterPath path;
            for (qsizetype j = 0; j < n; ++j) {
                const QPointF point(xOf(j), plot.yOf(valueAt(series, j)));
                if (j == 0)
                    path.moveTo(point);
                else
                    path.lineTo(point);
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(series.color, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
            painter.setPen(Qt::NoPen);
            // Markers follow the path so that they cover it: a disc in the series colour, then a
            // smaller one in the background colour, leaves a ring. A lone category shows only its
            // ring.
            for (qsizetype j = 0; j < n; ++j) {
                const QPointF point(xOf(j), plot.yOf(valueAt(series, j)));
                painter.setBrush(series.color);
                painter.drawEllipse(point, 4.2, 4.2);
                painter.setBrush(colours.background);
                painter.drawEllipse(point, 2, 2);
            }
        }
        for (qsizetype j = 0; j < n; ++j) {
            text(painter, xOf(j) - 28, plot.bottom + 12, 56, plan.categories[j], 10, false,
                 colours.label, Qt::AlignHCenter);
        }
    });
}

QByteArray ExcelChart::renderBar(const ExcelChartColours &colours, const ExcelChartPlan &plan) {
    return render(colours, plan, [&](QPainter &painter, const Plot &plot) {
        const qsizetype n = plan.categories.size();
        // Each category gets an equal slot, 824 / 4 = 206 pixels for four of them. The lower limit
        // of 1 keeps both divisions defined for an empty plan.
        const double slot = (plot.right - kLeft) / double(std::max<qsizetype>(1, n));
        // The bars of a category share the middle 62 % of its slot, with 19 % free on either side.
        // Two series in a 206-pixel slot give a step of about 63.9, of which about 57.5 is bar and
        // the rest gap.
        const double step = 0.62 * slot / double(std::max<qsizetype>(1, plan.series.size()));
        painter.setPen(Qt::NoPen);
        for (qsizetype i = 0; i < n; ++i) {
            const double x0 = kLeft + double(i) * slot;
            const double group = x0 + 0.19 * slot;
            for (qsizetype j = 0; j < plan.series.size(); ++j) {
                const double left = group + double(j) * step;
                const double top = plot.yOf(valueAt(plan.series[j], i));
                painter.setBrush(plan.series[j].color);
                painter.drawRoundedRect(
                    QRectF(QPointF(left, top), QPointF(left + 0.9 * step, plot.bottom)), 5, 5);
            }
            text(painter, x0, plot.bottom + 10, slot, plan.categories[i], 11, false, colours.label,
                 Qt::AlignHCenter);
        }
    });
}

QByteArray ExcelChart::bytesWithCharts(ExcelWorkbook &workbook,
                                       const QList<ExcelEmbeddedChart> &charts) {
    // The anchor cells are measured at the sizes the encoding gives them; sizing ignores pictures,
    // so sizing again inside ExcelPaint::bytes keeps these sizes.
    ExcelPaint::autofitAll(workbook);
    for (const ExcelEmbeddedChart &chart : charts) {
        const auto sheet =
            std::find_if(workbook.sheets.begin(), workbook.sheets.end(),
                         [&chart](const ExcelSheet &s) { return s.name() == chart.sheetName; });
        if (sheet == workbook.sheets.end()) continue;
        const QImage image = QImage::fromData(chart.png, "PNG");
        if (image.isNull()) throw StateError(QStringLiteral("그래프 PNG를 만들지 못했습니다."));
        double width = 0;
        for (int column = chart.fromColumn; column < chart.toColumn; ++column)
            width += sheet->columnPixels(column);
        double height = 0;
        for (int row = chart.fromRow; row < chart.toRow; ++row) height += sheet->rowPixels(row);
        // The picture keeps its proportions: as large as fits inside the anchor cells, from their
        // top-left corner. The writer shows it at pixels x scale x 96 / dpi.
        const double shown = std::min(width / image.width(), height / image.height());
        ExcelPicture picture;
        picture.column = chart.fromColumn;
        picture.row = chart.fromRow;
        picture.png = chart.png;
        // A 960 x 420 picture in a 720 x 420 anchor area gives shown = 0.75, so it appears as 720
        // x 315. The dpi / 96 factor cancels the writer's 96 / dpi.
        picture.xScale = shown * ExcelSheet::pictureDpi(image.dotsPerMeterX()) / 96.0;
        picture.yScale = shown * ExcelSheet::pictureDpi(image.dotsPerMeterY()) / 96.0;
        sheet->addPicture(picture);
    }
    return ExcelPaint::bytes(workbook);
}
