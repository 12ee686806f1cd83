#include "services/documents/excel_paint.h"
#include "theme/app_theme.h"

#include <gtest/gtest.h>

namespace {

class ExcelPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")),
                         QStringLiteral("Noto Sans KR"));
    }
};

struct RoleLook {
    ExcelRole role;
    bool striped;
    const char *fill;
    const char *font;
    bool bold, italic;
    double size;
    Qt::Alignment horizontal;
    bool wrap;
    int format;
};

// Worked out by hand from the velmit preset (surface FFFFFF, surfaceMuted EDEDF0, accent 0071E3,
// accentSoft D8EAFB, text 1D1D1F, textMuted 515154).
TEST_F(ExcelPaintTest, RoleStylesOnALightPreset) {
    const RoleLook looks[] = {
        {ExcelRole::title, false, "FF0071E3", "FFFFFFFF", true, false, 16, Qt::AlignLeft, false, 0},
        {ExcelRole::note, false, "FFF1F8FE", "FF515154", false, true, 9, Qt::AlignLeft, true, 0},
        {ExcelRole::header, false, "FFB1D4F7", "FF1D1D1F", true, false, 10, Qt::AlignHCenter, false,
         0},
        {ExcelRole::total, false, "FFBEDBF8", "FF0071E3", true, false, 10, Qt::AlignRight, false,
         3},
        {ExcelRole::label, false, "FFF5F5F7", "FF1D1D1F", false, false, 10, Qt::AlignLeft, true, 0},
        {ExcelRole::section, false, "FFC7E0F9", "FF1B1B1F", true, false, 11, Qt::AlignHCenter, true,
         0},
        {ExcelRole::text, false, "FFFFFFFF", "FF1D1D1F", false, false, 10, Qt::AlignLeft, true, 0},
        {ExcelRole::text, true, "FFEDEDF0", "FF1D1D1F", false, false, 10, Qt::AlignLeft, true, 0},
        {ExcelRole::money, true, "FFEDEDF0", "FF1D1D1F", false, false, 10, Qt::AlignRight, false,
         3},
        {ExcelRole::days, false, "FFFFFFFF", "FF1D1D1F", false, false, 10, Qt::AlignRight, false,
         4},
        // Striping is ignored outside text, money and days.
        {ExcelRole::header, true, "FFB1D4F7", "FF1D1D1F", true, false, 10, Qt::AlignHCenter, false,
         0},
    };
    for (const RoleLook &look : looks) {
        const ExcelCellStyle s = ExcelPaint::style(look.role, look.striped);
        const std::string at =
            std::to_string(static_cast<int>(look.role)) + (look.striped ? " striped" : "");
        ASSERT_TRUE(s.fill.has_value()) << at;
        EXPECT_EQ(ExcelPaint::argb(*s.fill), QString::fromLatin1(look.fill)) << at;
        EXPECT_EQ(ExcelPaint::argb(s.fontColor), QString::fromLatin1(look.font)) << at;
        EXPECT_EQ(s.bold, look.bold) << at;
        EXPECT_EQ(s.italic, look.italic) << at;
        EXPECT_EQ(s.fontSize, look.size) << at;
        EXPECT_EQ(s.horizontal, look.horizontal) << at;
        EXPECT_EQ(s.wrap, look.wrap) << at;
        EXPECT_EQ(s.numberFormat, look.format) << at;
        EXPECT_EQ(s.fontFamily, QStringLiteral("Noto Sans KR")) << at;
    }
}

TEST_F(ExcelPaintTest, BordersByRole) {
    const ExcelCellStyle title = ExcelPaint::style(ExcelRole::title);
    EXPECT_EQ(title.left.line, ExcelBorder::Line::none);
    EXPECT_EQ(title.top.line, ExcelBorder::Line::none);
    EXPECT_EQ(title.bottom.line, ExcelBorder::Line::medium);
    // mix(accent 0071E3, border D2D2D7, 0.35)
    EXPECT_EQ(ExcelPaint::argb(title.bottom.color), QStringLiteral("FF4A93DF"));
    const ExcelCellStyle note = ExcelPaint::style(ExcelRole::note);
    EXPECT_EQ(note.bottom.line, ExcelBorder::Line::none);
    const ExcelCellStyle total = ExcelPaint::style(ExcelRole::total);
    EXPECT_EQ(total.top.line, ExcelBorder::Line::medium);
    EXPECT_EQ(ExcelPaint::argb(total.top.color), QStringLiteral("FF0071E3"));
    EXPECT_EQ(total.bottom.line, ExcelBorder::Line::thin);
    const ExcelCellStyle money = ExcelPaint::style(ExcelRole::money);
    EXPECT_EQ(money.left.line, ExcelBorder::Line::thin);
    EXPECT_EQ(ExcelPaint::argb(money.left.color), QStringLiteral("FFD2D2D7"));
}

TEST_F(ExcelPaintTest, DarkPresetsMixTotalsFromTheMutedSurfaceAndWriteWhiteOnDarkSections) {
    // hotpink: surfaceMuted 2E1622, accent FF2D8D, accentSoft 5C1338.
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("hotpink")), QString());
    EXPECT_EQ(ExcelPaint::argb(*ExcelPaint::style(ExcelRole::total).fill),
              QStringLiteral("FF691C40"));
    const ExcelCellStyle section = ExcelPaint::style(ExcelRole::section);
    EXPECT_EQ(ExcelPaint::argb(*section.fill), QStringLiteral("FF69153F"));
    EXPECT_EQ(ExcelPaint::argb(section.fontColor), QStringLiteral("FFFFFFFF"));
    // A blank family keeps the one bound before.
    EXPECT_EQ(ExcelPaint::fontFamily(), QStringLiteral("Noto Sans KR"));
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("hotpink")),
                     QStringLiteral("  Nanum Gothic  "));
    EXPECT_EQ(ExcelPaint::fontFamily(), QStringLiteral("Nanum Gothic"));
}

TEST_F(ExcelPaintTest, PutPicksTheRoleByTheValue) {
    ExcelSheet sheet(QStringLiteral("s"));
    ExcelPaint::put(sheet, 0, 0, qint64{3200000});
    ExcelPaint::put(sheet, 1, 0, 21.0);
    ExcelPaint::put(sheet, 2, 0, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::put(sheet, 3, 0, qint64{5}, ExcelRole::total);
    ExcelPaint::put(sheet, 4, 0, QStringLiteral("인원\n3명"), ExcelRole::kpi);
    ExcelPaint::put(sheet, 5, 0, QStringLiteral("=SUM(A1:A9)"));
    EXPECT_EQ(sheet.cell(0, 0)->style.horizontal, Qt::AlignRight);
    EXPECT_EQ(sheet.cell(0, 0)->style.numberFormat, 3);
    EXPECT_EQ(sheet.cell(1, 0)->style.numberFormat, 4);
    EXPECT_EQ(sheet.cell(2, 0)->style.horizontal, Qt::AlignLeft);
    EXPECT_TRUE(sheet.cell(2, 0)->style.wrap);
    EXPECT_EQ(sheet.cell(2, 0)->style.numberFormat, 0);
    EXPECT_EQ(sheet.cell(3, 0)->style.horizontal, Qt::AlignRight);
    EXPECT_EQ(sheet.cell(3, 0)->style.numberFormat, 3);
    EXPECT_EQ(sheet.cell(4, 0)->style.numberFormat, 0);
    EXPECT_TRUE(sheet.cell(4, 0)->style.wrap);
    EXPECT_EQ(std::get<QString>(sheet.cell(5, 0)->value), QStringLiteral("=SUM(A1:A9)"));
}

TEST(ExcelDisplayUnits, PerCodePoint) {
    const std::pair<QString, double> cases[] = {
        {QStringLiteral("AB 1"), 4 * 1.05},
        {QStringLiteral("급여"), 2 * 2.05},
        {QStringLiteral("ㄱ"), 2.05},
        {QStringLiteral("·"), 1.6},
        {QString::fromUcs4(U"\U0001F600"), 1.6},  // one code point, not two
        {QStringLiteral("\t"), 0},
        {QString(), 0},
    };
    for (const auto &[text, units] : cases)
        EXPECT_DOUBLE_EQ(ExcelPaint::displayUnits(text), units) << text.toStdString();
}

TEST(ExcelMeasuredText, NumbersAreMeasuredAsPlainText) {
    EXPECT_EQ(ExcelPaint::measuredText(qint64{3200000}), QStringLiteral("3200000"));
    EXPECT_EQ(ExcelPaint::measuredText(21.0), QStringLiteral("21.0"));
    EXPECT_EQ(ExcelPaint::measuredText(20.5), QStringLiteral("20.5"));
    EXPECT_EQ(ExcelPaint::measuredText(true), QStringLiteral("TRUE"));
    EXPECT_EQ(ExcelPaint::measuredText(ExcelValue{}), QString());
}

TEST_F(ExcelPaintTest, AutofitWidthsAndHeights) {
    ExcelSheet sheet(QStringLiteral("s"));
    const QString thirtySyllables = QString(30, QChar(0xAC00));
    ExcelPaint::title(sheet, QString(25, QChar(0xAC00)), 3);  // 51.25 units: column 0 at 42
    ExcelPaint::put(sheet, 1, 2, qint64{123});                // short numbers: 8
    ExcelPaint::put(sheet, 2, 2, thirtySyllables);            // 61.5 units: 42, two lines
    ExcelPaint::put(sheet, 0, 3, QStringLiteral("a\nb\nc"));  // three lines at 10 points
    ExcelPaint::put(sheet, 1, 3, 21.0);
    ExcelPaint::autofit(sheet);

    EXPECT_EQ(sheet.columnWidths(), (std::map<int, double>{{0, 42.0}, {1, 8.0}, {2, 42.0}}));
    // Title: 51.25 units over 40.8 a line, two lines at 28: 41. The merge keeps column 1 empty.
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(0), 41.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(1), 16.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(2), 28.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(3), 41.0);
    EXPECT_EQ(sheet.cell(1, 0), nullptr);
}

TEST_F(ExcelPaintTest, AutofitCapsRowsAtNinetySixAndSkipsEmptySheets) {
    ExcelSheet sheet(QStringLiteral("s"));
    ExcelPaint::autofit(sheet);
    EXPECT_TRUE(sheet.columnWidths().empty());
    ExcelPaint::put(sheet, 0, 0, QString(20, QLatin1Char('\n')));
    ExcelPaint::kpi(sheet, 1, QStringLiteral("인원"), QStringLiteral("12명"));
    ExcelPaint::autofit(sheet);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(0), 96.0);
    // A KPI cell is two lines at 12 points: 22 + 13.
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(4), 35.0);
    EXPECT_EQ(sheet.rowHeights().size(), 5u);
}

}  // namespace
