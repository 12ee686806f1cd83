/*
 * Checks the chart pictures and their place in a workbook without comparing whole reference
 * images. The axis maximum and short labels are tested as plain functions. The renderers get a
 * small plan, their PNG bytes are decoded to a QImage, and single pixels are read at positions
 * worked out by hand. The last test goes the whole way: it paints a workbook, embeds pictures,
 * reads the xlsx back and compares the shown sizes with the anchor cells.
 */
#include "xlsx_page_probe.h"

#include "services/documents/excel_chart.h"
#include "services/documents/excel_paint.h"
#include "theme/app_theme.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// All four are shades of grey, so a red or blue pixel can only come from a series.
const ExcelChartColours kColours{QColor(0xFF, 0xFF, 0xFF), QColor(0x11, 0x11, 0x11),
                                 QColor(0xDD, 0xDD, 0xDD), QColor(0x66, 0x66, 0x66)};
const QColor kRed(0xE5, 0x39, 0x35);
const QColor kBlue(0x1E, 0x88, 0xE5);

ExcelChartPlan plan(QStringList categories, QList<ExcelChartSeries> series) {
    return {QStringLiteral("월별 인건비"), std::move(categories), std::move(series), 960, 420};
}

QImage imageOf(const QByteArray &png) { return QImage::fromData(png, "PNG"); }

TEST(ExcelChart, NiceMaximumAndCompactLabels) {
    // Zero and negative input still give an axis of 4, so it never has zero height. Otherwise the
    // maximum lies above the largest value: 50 gives 60.
    for (const auto &[largest, maximum] :
         std::initializer_list<std::pair<double, double>>{{0, 4},
                                                          {-5, 4},
                                                          {3, 4},
                                                          {50, 60},
                                                          {12'000'000, 16'000'000},
                                                          {150'000'000, 200'000'000},
                                                          {0.3, 0.4}}) {
        EXPECT_DOUBLE_EQ(ExcelChart::niceMaximum(largest), maximum) << largest;
    }
    // 만 is 10,000 and 억 is 100,000,000, so 25,000 becomes 2.5만 and 150,000,000 becomes 1.5억. The
    // sign does not affect the unit, and smaller numbers stand bare, without digit grouping.
    for (const auto &[value, label] :
         std::initializer_list<std::pair<double, const char *>>{{150'000'000, "1.5억"},
                                                                {25'000, "2.5만"},
                                                                {4'000'000, "400만"},
                                                                {950, "950"},
                                                                {0.5, "0.5"},
                                                                {-25'000, "-2.5만"},
                                                                {1'000, "1000"}}) {
        EXPECT_EQ(ExcelChart::compactLabel(value), QString::fromUtf8(label)) << value;
    }
}

TEST(ExcelChart, PicturesAre960By420At96DpiWithTransparentCorners) {
    const ExcelChartPlan s =
        plan({QStringLiteral("1월"), QStringLiteral("2월"), QStringLiteral("3월")},
             {{QStringLiteral("인건비"), {100, 200, 150}, kRed}});
    for (const QByteArray &png :
         {ExcelChart::renderLine(kColours, s), ExcelChart::renderBar(kColours, s)}) {
        ASSERT_TRUE(png.startsWith("\x89PNG"));
        const QImage image = imageOf(png);
        EXPECT_EQ(image.size(), QSize(960, 420));
        // PNG stores whole dots per metre: 96 dpi is 3779.5 of them, and 3780 * 0.0254 gives
        // 96.01, so an exact comparison would fail.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 96.0, 0.1);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(959, 419)), 0);
        EXPECT_EQ(image.pixelColor(480, 2), kColours.background);
    }
}

TEST(ExcelChart, AChartOfNothingNamesOnlyItsBaseLine) {
    // The label box of the top grid line (y 86) and of the base line (y 368), left of the plot.
    const auto inked = [](const QImage &image, int y) {
        // Stops short of the plot, which starts at x 108, so the series cannot count as label ink.
        // Any pixel unlike the background will do, which keeps the check independent of the font.
        for (int x = 6; x < 98; ++x) {
            for (int dy = -8; dy < 8; ++dy) {
                if (image.pixelColor(x, y + dy) != kColours.background) return true;
            }
        }
        return false;
    };
    const QStringList months{QStringLiteral("1월"), QStringLiteral("2월")};
    // With nothing but zeros the axis still has a maximum of 4, but its top label is left out.
    const QImage zero = imageOf(
        ExcelChart::renderLine(kColours, plan(months, {{QStringLiteral("a"), {0, 0}, kRed}})));
    EXPECT_FALSE(inked(zero, 86));
    EXPECT_TRUE(inked(zero, 368));
    const QImage some = imageOf(
        ExcelChart::renderLine(kColours, plan(months, {{QStringLiteral("a"), {0, 3}, kRed}})));
    EXPECT_TRUE(inked(some, 86));
}

TEST(ExcelChart, LineWithOneCategoryMarksTheMiddleAndBarsFollowTheirValues) {
    // One category: the single point lies in the middle of the plot (x 108 + 824 / 2 = 520).
    const QImage line = imageOf(ExcelChart::renderLine(
        kColours, plan({QStringLiteral("1월")}, {{QStringLiteral("a"), {3}, kRed}})));
    // The axis runs to 4: value 3 stands at 368 - 3 / 4 * 282 = 156.5; the ring is red round a
    // background centre.
    EXPECT_EQ(line.pixelColor(520, 153), kRed);
    // This is the centre of the ring, next to the computed 156.5; y 153, about three pixels
    // higher, falls on the stroke.
    EXPECT_EQ(line.pixelColor(520, 156), kColours.background);

    // Two series over two categories, the second missing its last value (drawn as 0).
    const QImage bars = imageOf(ExcelChart::renderBar(
        kColours, plan({QStringLiteral("A"), QStringLiteral("B")},
                       {{QStringLiteral("a"), {3, 3}, kRed}, {QStringLiteral("b"), {3}, kBlue}})));
    // Slot 412, bar step 127.72: category A's red bar from 186.3, blue from 314.0; B's red from
    // 598.3.
    EXPECT_EQ(bars.pixelColor(240, 300), kRed);
    EXPECT_EQ(bars.pixelColor(370, 300), kBlue);
    EXPECT_EQ(bars.pixelColor(650, 300), kRed);
    // One slot on from A's blue bar: it would start at 314.0 + 412 = 726.0, so x 780 would be blue
    // if the bar had any height.
    EXPECT_NE(bars.pixelColor(780, 300), kBlue);  // B's blue value is missing: no bar
}

TEST(ExcelChart, PicturesFitTheirAnchorCellsWithTheirProportionsKept) {
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")));
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("요약"));
    ExcelPaint::title(workbook.sheets.front(), QStringLiteral("제목이 조금 긴 통계 요약"), 3);
    for (int row = 2; row < 6; ++row) {
        ExcelPaint::put(workbook.sheets.front(), 0, row,
                        QStringLiteral("꽤 긴 부서 이름 %1").arg(row));
        ExcelPaint::put(workbook.sheets.front(), 1, row, qint64(1'234'567 * row));
    }
    // Asking for an unknown name adds the sheet and asking again finds it, so the workbook ends up
    // with two sheets, not three.
    workbook.sheet(QStringLiteral("둘째"));
    ExcelPaint::put(workbook.sheet(QStringLiteral("둘째")), 0, 0, QStringLiteral("x"));
    const QByteArray png = ExcelChart::renderLine(kColours, plan({QStringLiteral("1월")}, {}));
    // The first anchor is wide and short: the height decides; the second narrow and tall: the
    // width does.
    const QList<ExcelEmbeddedChart> charts{{QStringLiteral("요약"), png, 0, 8, 12, 24},
                                           {QStringLiteral("없는 시트"), png, 0, 0, 9, 16},
                                           {QStringLiteral("둘째"), png, 0, 3, 5, 40}};
    // The middle chart names a sheet the workbook lacks. It is passed over without an error, which
    // leaves two sheets with one picture each.
    const QByteArray xlsx = ExcelChart::bytesWithCharts(workbook, charts);
    const QJsonArray sheets = xlsxpage::sheets(xlsx, QStringLiteral("charts.xlsx"));
    ASSERT_EQ(sheets.size(), 2);
    const auto box = [&workbook](int sheet, const ExcelEmbeddedChart &c) {
        const ExcelSheet &s = workbook.sheets[sheet];
        double width = 0, height = 0;
        // The end column and row are exclusive: 0 to 12 covers columns 0 to 11.
        for (int column = c.fromColumn; column < c.toColumn; ++column)
            width += s.columnPixels(column);
        for (int row = c.fromRow; row < c.toRow; ++row) height += s.rowPixels(row);
        return QSizeF(width, height);
    };
    const QSizeF boxes[] = {box(0, charts[0]), box(1, charts[2])};
    // These two guard the setup: the picture is 960 / 420 = 2.29 times as wide as high, and one
    // box must be wider than that and the other narrower, or the loop would not try both limits.
    EXPECT_GT(boxes[0].width() / boxes[0].height(), 960.0 / 420.0);
    EXPECT_LT(boxes[1].width() / boxes[1].height(), 960.0 / 420.0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonArray pictures =
            sheets[i].toObject().value(QStringLiteral("pictures")).toArray();
        ASSERT_EQ(pictures.size(), 1);
        const QJsonObject picture = pictures[0].toObject();
        EXPECT_EQ(picture.value(QStringLiteral("from")).toArray().toVariantList(),
                  QVariantList({0, i == 0 ? 8 : 3}));
        const QJsonArray extent = picture.value(QStringLiteral("extent")).toArray();
        ASSERT_EQ(extent.size(), 2);
        // The extent is in EMU: 914,400 to the inch over 96 pixels to the inch is 9525 to the
        // pixel.
        const QSizeF shown(extent[0].toDouble() / 9525, extent[1].toDouble() / 9525);
        EXPECT_NEAR(shown.width() / shown.height(), 960.0 / 420.0, 0.01);
        // Inside the anchor cells, filling them on the side that binds.
        EXPECT_LE(shown.width(), boxes[i].width() + 1);
        EXPECT_LE(shown.height(), boxes[i].height() + 1);
        // Staying inside is not enough, as a tiny picture would pass too. The height must be
        // filled for the first picture, the width for the second.
        const double filled =
            i == 0 ? shown.height() / boxes[i].height() : shown.width() / boxes[i].width();
        EXPECT_NEAR(filled, 1.0, 0.01);
    }
}

}  // namespace
