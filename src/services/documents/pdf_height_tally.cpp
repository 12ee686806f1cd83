#include "services/documents/pdf_height_tally.h"

#include <algorithm>

namespace {

constexpr double kSmallestReadable = 8;

}  // namespace

void PdfHeightTally::tables(const QList<PdfPageFlow::Column> &columns) {
    double used = 0;
    for (const PdfPageFlow::Column &column : columns)
        used = std::max(used, column.table->height(canvas_, column.widths));
    y_ += used;
}

double PdfHeightTally::fittingScale(double needed, double available, double smallestText) {
    if (needed <= available) return 1.0;
    // A hair below the exact ratio, so rounding never tips the last block onto a new page.
    const double scale = available / needed * (1 - 1e-9);
    return scale * smallestText >= kSmallestReadable ? scale : 1.0;
}
