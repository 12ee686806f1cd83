#pragma once

#include "models/document_kv.h"
#include "services/documents/pdf_canvas.h"
#include "services/documents/pdf_table.h"

#include <QColor>
#include <QList>
#include <QString>

// The pieces the certificate, contract and notice PDFs share: the label/value table, the sign
// table and full-width text lines.
class DocumentPdfParts {
public:
    DocumentPdfParts() = delete;

    static inline const QColor kGrey{0x61, 0x61, 0x61};

    // Draws the label/value table across the width at `y`: two columns 1.2 : 3.2, bold grey
    // labels, hairline grey grid, images not drawn. Gives the height used.
    static double drawKvTable(PdfCanvas &canvas, double y, const QList<DocumentKv> &rows);
    // That table and its column widths, for a flow that continues it over pages.
    static PdfTable kvTable(const QList<DocumentKv> &rows);
    static QList<double> kvColumns(double width);

    // The sign table: a dark head row, then one row per sign row with its signature image.
    static double signTableHeight(const PdfCanvas &canvas, const QList<DocumentKv> &rows);
    static void drawSignTable(PdfCanvas &canvas, double y, const QList<DocumentKv> &rows);

    // A text across the width at `y`; gives its height.
    static double text(PdfCanvas &canvas, double y, const QString &text, const PdfTextStyle &style);
    static double textHeight(const PdfCanvas &canvas, const QString &text,
                             const PdfTextStyle &style);
};
