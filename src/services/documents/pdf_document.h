#pragma once

#include "services/documents/pdf_canvas.h"
#include "services/documents/payslip_fonts.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <memory>

class QBuffer;
class QPainter;
class QPdfWriter;

// One PDF being drawn on A4 portrait pages with 36-point margins, in the document fonts. The
// canvas measures in points inside the margins of the current page.
class PdfDocument {
public:
    static constexpr double kMargin = 36.0;

    PdfDocument(const PayslipFonts &fonts, const QString &title);
    // A4 pages of the given orientation and margins in points.
    PdfDocument(const PayslipFonts &fonts, const QString &title,
                QPageLayout::Orientation orientation, const QMarginsF &margins);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    PdfCanvas &canvas() { return *canvas_; }
    void newPage();
    // Ends the drawing and gives the file's bytes, with the embedded font subsets named as such.
    QByteArray finish();

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PdfCanvas> canvas_;
};
