#pragma once

#include "services/documents/excel_sheet.h"

// The printed pages of a sheet, from what it holds, so that its smallest type prints at 7 points
// or more and never below 60 %: one page wide on A4 (portrait when the columns fit it; a
// one-page sheet, portrait like a form's PDF, turns only when shrinking it to the portrait width
// would take more than a fifth off) while that scale allows; one page wide on A3 landscape when
// A4 would shrink it further; wider still, bands of columns on A3 landscape with the sheet's lead
// columns repeated at the left of each. Pictures count with the columns they reach; a sheet with
// a picture on one page, so no chart is cut. The first header row is repeated on every page of a
// sheet that may run over several; the sheet's title heads every page.
class ExcelPrintLayout {
public:
    ExcelPrintLayout() = delete;

    // Run after sizing: the widths decide the paper, orientation and bands.
    static void apply(ExcelSheet &sheet);

    // The smallest scale the sheet may print at: 7 points over its smallest type, 60 % at least.
    static double smallestScale(const ExcelSheet &sheet);

    static constexpr double kSideMarginInches = 0.5;
    // The widths the pages leave inside their side margins, in pixels at 96 dpi.
    static constexpr double kPortraitWidth = (8.27 - 2 * kSideMarginInches) * 96;
    static constexpr double kLandscapeWidth = (11.69 - 2 * kSideMarginInches) * 96;
    static constexpr double kA3LandscapeWidth = (16.54 - 2 * kSideMarginInches) * 96;
    static constexpr double kFormShrink = 1.25;
    // LibreOffice draws a column about 6 % wider than Excel does; the pages leave room for it.
    static constexpr double kDrawnWider = 1.08;
    static constexpr double kSmallestType = 7.0;
    static constexpr double kSmallestPercent = 60.0;
};
