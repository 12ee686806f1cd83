#pragma once

#include "services/documents/excel_sheet.h"

// The printed pages of a sheet, from what it holds: A4 and one page wide always, its pictures
// included; a sheet with a picture on one page, so no chart is cut; landscape when its columns
// are wider than a portrait page (a one-page sheet, portrait like a form's PDF, turns only when
// shrinking it to the portrait width would take more than a fifth off; a picture shrinks with
// the page and turns nothing); the first header row repeated on every page of a sheet that may
// run over several; the sheet's title in every page's head.
class ExcelPrintLayout {
public:
    ExcelPrintLayout() = delete;

    // Run after sizing: the widths decide the orientation.
    static void apply(ExcelSheet &sheet);

    static constexpr double kSideMarginInches = 0.5;
    // The width an A4 portrait page leaves inside its side margins, in pixels at 96 dpi.
    static constexpr double kPortraitWidth = (8.27 - 2 * kSideMarginInches) * 96;
    static constexpr double kFormShrink = 1.25;
};
