#pragma once

#include "services/documents/pdf_document.h"
#include "services/documents/pdf_table.h"

#include <QList>

#include <functional>

// One record's content laid down the pages of a document: every page of the record starts with
// its head and keeps its foot clear; a block or table row that does not fit above the foot goes
// on a new page, which starts with the head again. Tables keep their header row on each page.
class PdfPageFlow {
public:
    // Draws the head at the top of a page and gives the height it took.
    using Head = std::function<double(PdfCanvas &)>;
    // Draws the foot at the bottom of a page and gives the height it took.
    using Foot = std::function<double(PdfCanvas &)>;

    // The space kept between the content and the foot of a page.
    static constexpr double kFootGap = 8.0;

    // One table of a row of tables: where it stands, its column widths and how many of its
    // first rows are headers that every page repeats.
    struct Column {
        const PdfTable *table;
        double x;
        QList<double> widths;
        qsizetype headerRows = 0;
    };

    // A flow that draws, or one that only counts the pages the record would take, with the
    // canvas's drawing off and no page added to the document.
    enum class Pass { draw, count };

    // Starts the record on the document's current page when `firstInDocument`, else on a new one.
    PdfPageFlow(PdfDocument &document, Head head, Foot foot, bool firstInDocument,
                Pass pass = Pass::draw);

    PdfCanvas &canvas() { return document_.canvas(); }
    double y() const { return y_; }
    // The lowest point content may reach on this page.
    double bottom() const { return bottom_; }
    int pages() const { return pages_; }

    // Vertical space; none is carried over to a new page.
    void gap(double height);
    // Moves to a new page unless `height` fits below the current point (or the page is empty).
    void ensure(double height);
    // A block of a known height: drawn at the current point, on a new page when needed.
    void block(double height, const std::function<void(PdfCanvas &, double y)> &draw);
    // Tables side by side, top-aligned, continued row by row over as many pages as they need.
    void tables(const QList<Column> &columns);

private:
    void startPage();
    void nextPage();
    bool pageEmpty() const { return y_ <= contentTop_; }

    PdfDocument &document_;
    Head head_;
    Foot foot_;
    Pass pass_;
    double y_ = 0;
    double contentTop_ = 0;
    double bottom_ = 0;
    int pages_ = 0;
};
