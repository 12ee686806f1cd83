#pragma once

#include "services/documents/pdf_canvas.h"
#include "services/documents/pdf_page_flow.h"

#include <QList>

#include <functional>

// A record's layout run without drawing as one long column, to learn how tall it is: it takes
// the calls a page flow takes and breaks no page. With it a writer decides whether a record
// fits its page before it lays the record down.
class PdfHeightTally {
public:
    PdfHeightTally(PdfCanvas &canvas, double top) : canvas_(canvas), y_(top) {}

    PdfCanvas &canvas() { return canvas_; }
    double y() const { return y_; }
    double bottom() const { return y_; }
    void gap(double height) { y_ += height; }
    void ensure(double) {}
    void block(double height, const std::function<void(PdfCanvas &, double)> &) { y_ += height; }
    void tables(const QList<PdfPageFlow::Column> &columns);

    // The scale that puts `needed` points into `available`: 1 when it fits, smaller when that
    // keeps text of `smallestText` points at 8 points at least, else 1 again, to run on over
    // further pages at full size.
    static double fittingScale(double needed, double available, double smallestText);

private:
    PdfCanvas &canvas_;
    double y_;
};
