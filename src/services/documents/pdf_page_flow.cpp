/*
 * Lays content downwards from a current point between the head and the foot, starting a page
 * whenever the next piece would cross the lower limit. Blocks move whole, while tables split
 * between rows and carry on side by side. A counting pass runs the same steps without adding
 * pages, but does not switch the canvas's drawing off itself; the caller has to.
 */
#include "services/documents/pdf_page_flow.h"

#include <algorithm>

PdfPageFlow::PdfPageFlow(PdfDocument &document, Head head, Foot foot, bool firstInDocument,
                         Pass pass)
    : document_(document), head_(std::move(head)), foot_(std::move(foot)), pass_(pass) {
    if (!firstInDocument && pass_ == Pass::draw) document_.newPage();
    startPage();
}

void PdfPageFlow::nextPage() {
    if (pass_ == Pass::draw) document_.newPage();
    startPage();
}

void PdfPageFlow::startPage() {
    ++pages_;
    PdfCanvas &c = canvas();
    // Head and foot are called for every page, so their heights may differ from page to page.
    bottom_ = c.height() - foot_(c) - kFootGap;
    y_ = head_(c);
    contentTop_ = y_;
}

void PdfPageFlow::gap(double height) {
    if (!pageEmpty()) y_ = std::min(y_ + height, bottom_);
}

void PdfPageFlow::ensure(double height) {
    // On an empty page an oversized block is placed anyway, since a further page would offer no
    // more room.
    if (y_ + height > bottom_ && !pageEmpty()) {
        nextPage();
    }
}

void PdfPageFlow::block(double height, const std::function<void(PdfCanvas &, double)> &draw) {
    ensure(height);
    draw(canvas(), y_);
    y_ += height;
}

void PdfPageFlow::tables(const QList<Column> &columns) {
    PdfCanvas &c = canvas();
    QList<qsizetype> next;
    for (const Column &column : columns) next.append(column.headerRows);
    bool firstPart = true;
    while (true) {
        // Each table takes, on this page, its headers and as many further rows as fit.
        QList<QList<qsizetype>> parts;
        bool anyRow = false;
        bool remaining = false;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Column &column = columns[i];
            QList<qsizetype> rows;
            const bool done = next[i] >= column.table->rowCount();
            // A table that has ended takes no headers on later pages, but one with nothing except
            // headers still shows them in the first part.
            if (firstPart || !done) {
                for (qsizetype h = 0; h < column.headerRows && h < column.table->rowCount(); ++h)
                    rows.append(h);
            }
            double height = 0;
            for (qsizetype row : rows) height += column.table->rowHeight(c, row, column.widths);
            qsizetype row = next[i];
            for (; row < column.table->rowCount(); ++row) {
                const double rowHeight = column.table->rowHeight(c, row, column.widths);
                // A row taller than a whole page still goes on a page of its own.
                if (y_ + height + rowHeight > bottom_ && !(pageEmpty() && row == next[i])) break;
                rows.append(row);
                height += rowHeight;
            }
            anyRow = anyRow || row > next[i];
            parts.append(rows);
            next[i] = row;
            remaining = remaining || row < column.table->rowCount();
        }
        // With the point at 700, the limit at 730, a 20-point header and a 15-point row, 735 is
        // too low, so no header is left alone at the foot. firstPart stays true because nothing
        // was drawn yet. The fresh page is empty and accepts at least one row, so the loop always
        // advances.
        if (!anyRow && remaining && !pageEmpty()) {
            // Not one further row fits here: the tables begin on the next page.
            for (qsizetype i = 0; i < columns.size(); ++i) {
                next[i] = std::max(columns[i].headerRows, next[i]);
            }
            nextPage();
            continue;
        }
        double used = 0;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Column &column = columns[i];
            used =
                std::max(used, column.table->drawRows(c, {column.x, y_}, column.widths, parts[i]));
        }
        y_ += used;
        firstPart = false;
        if (!remaining) return;
        nextPage();
    }
}
