#include "services/documents/excel_print_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list sheet of `columns` columns `pixels` wide, its cells in `bodyType` points and, when
// `noteType` is set, a note above them in that size; the first two columns name a row.
ExcelSheet sheetOf(int columns, double pixels, double bodyType, double noteType, bool onePage) {
    ExcelSheet sheet(QStringLiteral("목록"));
    ExcelCellStyle body;
    body.fontSize = bodyType;
    if (noteType > 0) {
        ExcelCellStyle note;
        note.fontSize = noteType;
        sheet.setCell(0, 1, QStringLiteral("기간 2025.01"), note);
    }
    for (int column = 0; column < columns; ++column) {
        // The sheet shows a width w as 7 w + 5 pixels.
        sheet.setColumnWidth(column, (pixels - 5) / 7);
        sheet.setCell(column, 3, QStringLiteral("항목"), body);
        sheet.setCell(column, 4, qint64{1000}, body);
    }
    sheet.markHeaderRow(3, columns);
    sheet.markLeadColumns(2);
    if (onePage) sheet.printOnOnePage();
    return sheet;
}

// Worked out by hand: the page widths inside half-inch margins are 698 pixels for A4 portrait,
// 1026 for A4 landscape and 1492 for A3 landscape, for columns drawn 8 % wider than Excel draws
// them (a column of 93 pixels takes 100.44); the smallest scale is 7 points over the smallest
// type (78 % for a 9-point note, 70 % for 10-point cells) and never below 60 %.
TEST(ExcelPrintLayout, PaperOrientationAndBandsKeepTheSmallestTypeAtSevenPoints) {
    using Paper = ExcelPageSetup::Paper;
    const struct {
        const char *label;
        int columns;
        double pixels, bodyType, noteType;
        bool onePage;
        Paper paper;
        bool landscape;
        int scale;  // 0: shrunk to one page wide
        std::vector<int> breaks;
    } cases[] = {
        {"fits portrait", 6, 93, 10, 0, false, Paper::a4, false, 0, {}},
        {"fits landscape at 102 %", 10, 93, 10, 0, false, Paper::a4, true, 0, {}},
        // 1026 / 1406 is 72 %: 7.2-point type.
        {"A4 landscape while 10 points stay 7", 14, 93, 10, 0, false, Paper::a4, true, 0, {}},
        // A 9-point note would print at 6.5 points on A4.
        {"A3 for the note's sake", 14, 93, 10, 9, false, Paper::a3, true, 0, {}},
        {"A3 at 78 % exactly", 19, 93, 10, 9, false, Paper::a3, true, 0, {}},
        // 1381 drawn pixels of A3 at 78 % leave 1585 beside the 186 of the lead columns: two
        // bands of 14, the widest 1488 pixels, at 92 %.
        {"two even bands on A3", 30, 93, 10, 9, false, Paper::a3, true, 92, {16}},
        // 48 further columns need three bands; evened out to 16 each, 1674 pixels, 82 %.
        {"three bands on A3", 50, 93, 10, 9, false, Paper::a3, true, 82, {18, 34}},
        // 14-point type alone could go to 50 %: 60 % holds. 1026 / 1650 is 62 %.
        {"60 % at the least", 1, 1528, 14, 0, false, Paper::a4, true, 0, {}},
        {"60 % too small for A4", 1, 1620, 14, 0, false, Paper::a3, true, 0, {}},
        // A form turns only when portrait would take more than a fifth off.
        {"a form stays portrait at 86 %", 8, 93, 10, 0, true, Paper::a4, false, 0, {}},
        {"a form turns at 77 %", 9, 93, 10, 0, true, Paper::a4, true, 0, {}},
        // A form is one page, whatever the width: never in bands.
        {"a wide form on A3 in one piece", 30, 93, 10, 9, true, Paper::a3, true, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ExcelSheet sheet = sheetOf(c.columns, c.pixels, c.bodyType, c.noteType, c.onePage);
        ExcelPrintLayout::apply(sheet);
        const ExcelPageSetup &setup = sheet.pageSetup();
        EXPECT_EQ(setup.paper, c.paper);
        EXPECT_EQ(setup.landscape, c.landscape);
        EXPECT_EQ(setup.scalePercent, c.scale);
        EXPECT_EQ(setup.columnBreaks, c.breaks);
        // Bands repeat the naming columns; a sheet one page wide has none to repeat.
        EXPECT_EQ(setup.repeatLastColumn, c.breaks.empty() ? -1 : 1);
        EXPECT_EQ(setup.repeatFirstRow, c.onePage ? -1 : 3);
        EXPECT_EQ(setup.lastColumn, c.columns - 1);
        if (c.scale > 0) {
            // Every band, its lead columns with it, fits the page at the scale.
            int first = 2;
            for (std::size_t band = 0; band <= c.breaks.size(); ++band) {
                const int last = band < c.breaks.size() ? c.breaks[band] - 1 : c.columns - 1;
                EXPECT_LE((2 + last - first + 1) * c.pixels * ExcelPrintLayout::kDrawnWider *
                              c.scale / 100,
                          ExcelPrintLayout::kA3LandscapeWidth);
                first = last + 1;
            }
        }
    }
}

TEST(ExcelPrintLayout, TheSmallestScaleFollowsTheSmallestTypeShown) {
    ExcelSheet sheet(QStringLiteral("목록"));
    ExcelCellStyle small;
    small.fontSize = 8;
    // Empty cells print nothing, so their type does not count.
    sheet.setCell(0, 0, QString(), small);
    sheet.setCell(1, 0, ExcelValue{}, small);
    EXPECT_DOUBLE_EQ(ExcelPrintLayout::smallestScale(sheet), 0.6);
    ExcelCellStyle body;
    body.fontSize = 10;
    sheet.setCell(0, 1, qint64{5}, body);
    EXPECT_DOUBLE_EQ(ExcelPrintLayout::smallestScale(sheet), 0.7);
    sheet.setCell(1, 1, QStringLiteral("주"), small);
    EXPECT_DOUBLE_EQ(ExcelPrintLayout::smallestScale(sheet), 7.0 / 8);
}

}  // namespace
