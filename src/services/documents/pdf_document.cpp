/*
 * Chains a painter onto a PDF writer, the writer onto an in-memory buffer and the buffer onto a
 * byte array, then lends out a canvas over that painter. Pages are drawn through the canvas until
 * finish() closes the chain from the painter down and passes the bytes on for font renaming. After
 * that neither newPage() nor the canvas may be used.
 */
#include "services/documents/pdf_document.h"

#include "services/documents/pdf_subset_names.h"
#include "utils/app_error.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int kResolution = 720;  // ten device units per point

}  // namespace

PdfDocument::PdfDocument(const PayslipFonts &fonts, const QString &title)
    : PdfDocument(fonts, title, QPageLayout::Portrait,
                  QMarginsF(kMargin, kMargin, kMargin, kMargin)) {}

PdfDocument::PdfDocument(const PayslipFonts &fonts, const QString &title,
                         QPageLayout::Orientation orientation, const QMarginsF &margins)
    : buffer_(std::make_unique<QBuffer>(&bytes_)) {
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(kResolution);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Point));
    writer_->setCreator(QStringLiteral("Pelmora"));
    writer_->setTitle(title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        throw FileSystemError(QStringLiteral("PDF 문서를 만들 수 없습니다."));
    canvas_ = std::make_unique<PdfCanvas>(*painter_, fonts, kResolution / 72.0);
}

PdfDocument::~PdfDocument() {
    if (painter_ && painter_->isActive()) painter_->end();
}

void PdfDocument::newPage() { writer_->newPage(); }

QByteArray PdfDocument::finish() {
    // Ending the painter completes the PDF, so it comes before the writer is destroyed, the buffer
    // closed and the bytes read.
    if (painter_->isActive()) painter_->end();
    writer_.reset();
    buffer_->close();
    return PdfSubsetNames::tagged(bytes_);
}
