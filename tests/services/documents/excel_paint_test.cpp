#include "services/documents/excel_paint.h"
#include "theme/app_theme.h"

#include <gtest/gtest.h>

namespace {

class ExcelPaintTest : public ::testing::Test {
protected:
    void SetUp() override { ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit"))); }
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
        // Hours carry their own format code; counts show as they are, in General.
        {ExcelRole::hours, true, "FFEDEDF0", "FF1D1D1F", false, false, 10, Qt::AlignRight, false,
         0},
        {ExcelRole::count, false, "FFFFFFFF", "FF1D1D1F", false, false, 10, Qt::AlignRight, false,
         0},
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
        EXPECT_EQ(s.numberCode,
                  look.role == ExcelRole::hours ? QStringLiteral("[h]:mm") : QString())
            << at;
        EXPECT_EQ(s.fontFamily, QStringLiteral("맑은 고딕")) << at;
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

TEST_F(ExcelPaintTest, EveryDarkPresetIsDrawnInLightDocumentColours) {
    // Paper stays light whatever the screen shows; a light preset keeps its own colours.
    for (const AppColors &preset : AppColors::presets()) {
        SCOPED_TRACE(preset.id.toStdString());
        ExcelPaint::bind(preset);
        EXPECT_FALSE(ExcelPaint::theme().isDark());
        for (const ExcelRole role : {ExcelRole::text, ExcelRole::header, ExcelRole::total,
                                     ExcelRole::label, ExcelRole::kpi, ExcelRole::section}) {
            const ExcelCellStyle s = ExcelPaint::style(role, true);
            ASSERT_TRUE(s.fill.has_value());
            EXPECT_GT(AppTheme::relativeLuminance(*s.fill), 0.3) << static_cast<int>(role);
            // Body text is dark on them (totals and figures are in the accent).
            if (role == ExcelRole::text || role == ExcelRole::header || role == ExcelRole::label)
                EXPECT_LT(AppTheme::relativeLuminance(s.fontColor), 0.2) << static_cast<int>(role);
            EXPECT_EQ(s.fontFamily, QStringLiteral("맑은 고딕"));
        }
        if (!preset.isDark()) EXPECT_EQ(ExcelPaint::theme().id, preset.id);
    }
    // hotpink is drawn as white: its surface FFFFFF and accent 1D4ED8.
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("hotpink")));
    EXPECT_EQ(ExcelPaint::argb(*ExcelPaint::style(ExcelRole::text).fill),
              QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(ExcelPaint::argb(ExcelPaint::style(ExcelRole::total).fontColor),
              QStringLiteral("FF1D4ED8"));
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
    // As shown where the format groups the digits, so a large total fits its column.
    EXPECT_EQ(ExcelPaint::measuredText(qint64{104284200}, 3), QStringLiteral("104,284,200"));
    EXPECT_EQ(ExcelPaint::measuredText(qint64{-950}, 3), QStringLiteral("-950"));
    EXPECT_EQ(ExcelPaint::measuredText(21.0, 4), QStringLiteral("21.00"));
    EXPECT_EQ(ExcelPaint::measuredText(1234.5, 4), QStringLiteral("1,234.50"));
    EXPECT_EQ(ExcelPaint::measuredText(QStringLiteral("합계"), 3), QStringLiteral("합계"));
    // Durations as the hours and minutes they show, not as the fraction of a day they hold.
    const QString hours = QString::fromLatin1(ExcelPaint::kHoursFormat);
    EXPECT_EQ(ExcelPaint::measuredText(ExcelPaint::hours(28190), 0, hours),
              QStringLiteral("469:50"));
    EXPECT_EQ(ExcelPaint::measuredText(ExcelPaint::hours(45), 0, hours), QStringLiteral("0:45"));
    EXPECT_EQ(ExcelPaint::measuredText(ExcelPaint::hours(-90), 0, hours), QStringLiteral("-1:30"));
}

TEST_F(ExcelPaintTest, AutofitWidthsAndHeights) {
    ExcelSheet sheet(QStringLiteral("s"));
    ExcelPaint::put(sheet, 1, 2, qint64{123});                  // short numbers: 8
    ExcelPaint::put(sheet, 2, 2, QString(30, QChar(0xAC00)));   // 61.5 units: 42, two lines
    ExcelPaint::put(sheet, 0, 3, QStringLiteral("a\nb\nc"));    // three lines at 10 points
    ExcelPaint::put(sheet, 1, 3, 21.0);                         // shown as 21.00: 8.25
    ExcelPaint::note(sheet, 4, QString(40, QChar(0xAC00)), 3);  // 82 units, wrapping
    ExcelPaint::put(sheet, 0, 5, QStringLiteral("회사부담(산재 포함)"), ExcelRole::header);
    ExcelPaint::put(sheet, 2, 5, QString(25, QChar(0xAC00)), ExcelRole::header);  // over 42

    // A short title fits the columns it spans and widens none of them.
    ExcelSheet shortTitle = sheet;
    ExcelPaint::title(shortTitle, QStringLiteral("급여대장"), 3);
    ExcelPaint::autofit(shortTitle);
    // 회사부담(산재 포함): 8 syllables, two brackets and a blank, 19.55 units and 3 to spare.
    ASSERT_EQ(shortTitle.columnWidths().size(), 3u);
    EXPECT_NEAR(shortTitle.columnWidths().at(0), 22.55, 1e-9);
    EXPECT_NEAR(shortTitle.columnWidths().at(1), 8.25, 1e-9);
    EXPECT_DOUBLE_EQ(shortTitle.columnWidths().at(2), 42.0);
    EXPECT_DOUBLE_EQ(shortTitle.rowHeights().at(0), 28.0);

    // A title of 25 syllables at 16 points needs 85 units: the 12.2 its three columns lack are
    // shared among them, the last held at 42. It does not wrap, so its row keeps one line.
    ExcelPaint::title(sheet, QString(25, QChar(0xAC00)), 3);
    ExcelPaint::autofit(sheet);
    const auto &widths = sheet.columnWidths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NEAR(widths.at(0), 22.55 + 12.2 / 3, 1e-9);
    EXPECT_NEAR(widths.at(1), 8.25 + 12.2 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(widths.at(2), 42.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(0), 28.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(1), 16.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(2), 28.0);
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(3), 41.0);
    // The note wraps within its merge (80.9 wide): two lines, where column A alone gives four.
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(4), 28.0);
    // A header does not wrap: however long, it shows one line.
    EXPECT_DOUBLE_EQ(sheet.rowHeights().at(5), 16.0);
    EXPECT_EQ(sheet.cell(1, 0), nullptr);
}

TEST_F(ExcelPaintTest, TotalRowsAreBandedFromColumnAToTheWidthOfTheirTable) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("s"));
    ExcelSheet &sheet = workbook.sheets.front();
    ExcelPaint::title(sheet, QStringLiteral("제목"), 6);
    ExcelPaint::headers(sheet, 1, {"a", "b", "c", "d", "e", "f"});
    ExcelPaint::put(sheet, 1, 2, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::put(sheet, 4, 2, qint64{5}, ExcelRole::total);
    // A second, narrower table further down: its total row stays within its two columns.
    ExcelPaint::headers(sheet, 4, {"x", "y"});
    ExcelPaint::put(sheet, 1, 5, qint64{7}, ExcelRole::total);
    ExcelPaint::completeTotalRows(sheet);

    const ExcelCellStyle band = ExcelPaint::style(ExcelRole::total);
    for (int column = 0; column < 6; ++column) {
        ASSERT_NE(sheet.cell(column, 2), nullptr) << column;
        EXPECT_EQ(sheet.cell(column, 2)->style.fill, band.fill) << column;
        EXPECT_EQ(sheet.cell(column, 2)->style.top, band.top) << column;
    }
    EXPECT_EQ(std::get<QString>(sheet.cell(1, 2)->value), QStringLiteral("합계"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.cell(2, 2)->value));
    EXPECT_EQ(sheet.cell(6, 2), nullptr);
    ASSERT_NE(sheet.cell(0, 5), nullptr);
    EXPECT_EQ(sheet.cell(0, 5)->style.fill, band.fill);
    EXPECT_EQ(sheet.cell(2, 5), nullptr);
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
