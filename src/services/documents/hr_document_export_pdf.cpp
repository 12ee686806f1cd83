#include "services/documents/hr_document_export.h"

#include "services/documents/document_pdf_parts.h"
#include "services/documents/payslip_export.h"
#include "services/documents/pdf_document.h"
#include "utils/app_error.h"

#include <QImage>

#include <algorithm>
#include <functional>

namespace {

using Parts = DocumentPdfParts;

const PdfTextStyle kHeading{11, true};

PdfTextStyle centred(double size, bool bold, QColor color = Qt::black) {
    return {size, bold, color, Qt::AlignHCenter};
}

QString letterhead(const CompanyProfile &company) {
    return company.nameEn + QLatin1Char('\n') + company.name;
}

// A bold heading, 6 points and a label/value table; gives the height used.
double section(PdfCanvas &canvas, double y, const QString &heading, const QList<DocumentKv> &rows) {
    const double top = y;
    y += Parts::text(canvas, y, heading, kHeading) + 6;
    y += Parts::drawKvTable(canvas, y, rows);
    return y - top;
}

constexpr double kSeal = 56;

QImage sealOf(const CompanyProfile &company) {
    return company.sealPng && !company.sealPng->isEmpty()
               ? QImage::fromData(*company.sealPng, "PNG")
               : QImage();
}

QString closingText(const CertificateExportData &d) {
    QString text = QStringLiteral("위와 같이 증명합니다.\n") + d.company.name;
    if (!d.company.representative.isEmpty())
        text += QStringLiteral("  대표 ") + d.company.representative;
    return text;
}

double closingHeight(const PdfCanvas &canvas, const CertificateExportData &d) {
    const bool seal = !sealOf(d.company).isNull();
    const double height =
        canvas.textHeight(closingText(d), centred(12, true), canvas.width() - (seal ? kSeal : 0));
    return std::max(height, seal ? kSeal : 0.0);
}

// The closing text, centred in the width the seal leaves, with the seal beside it; both stand on
// the line `bottom`.
void closingRow(PdfCanvas &canvas, double bottom, const CertificateExportData &d) {
    const QImage seal = sealOf(d.company);
    const double textWidth = canvas.width() - (seal.isNull() ? 0 : kSeal);
    const PdfTextStyle style = centred(12, true);
    const double height = canvas.textHeight(closingText(d), style, textWidth);
    canvas.drawText(QRectF(0, bottom - height, textWidth, height), closingText(d), style);
    if (!seal.isNull()) canvas.drawImageFit(QRectF(textWidth, bottom - kSeal, kSeal, kSeal), seal);
}

constexpr double kSignatureHeight = 42;
const PdfTextStyle kSignerStyle{8, false, DocumentPdfParts::kGrey, Qt::AlignRight};

double signatureHeight(const PdfCanvas &canvas, const ElectronicSignature &signature) {
    return 8 + kSignatureHeight +
           Parts::textHeight(canvas, signature.signerName + QStringLiteral("  전자서명"),
                             kSignerStyle);
}

void drawSignature(PdfCanvas &canvas, double y, const ElectronicSignature &signature) {
    const QImage image = QImage::fromData(signature.imagePng, "PNG");
    y += 8;
    if (!image.isNull()) {
        const double width = std::min(canvas.width(), kSignatureHeight * image.width() /
                                                          std::max(1, image.height()));
        canvas.drawImageFit(QRectF(canvas.width() - width, y, width, kSignatureHeight), image);
    }
    Parts::text(canvas, y + kSignatureHeight, signature.signerName + QStringLiteral("  전자서명"),
                kSignerStyle);
}

// One record on one page: the content from the top and the foot block (closing, seal, signatures)
// at the foot of the page. A record too long for the page is drawn smaller until both fit, so
// the foot never lands over the text nor on a page of its own, away from what it closes.
constexpr double kFootGap = 8;

void onePage(PdfCanvas &canvas, const std::function<double()> &content,
             const std::function<double()> &footHeight, const std::function<void()> &drawFoot) {
    canvas.setDrawing(false);
    const double needed = content() + kFootGap + footHeight();
    canvas.setDrawing(true);
    if (needed > canvas.height()) canvas.setScale(canvas.height() / needed);
    content();
    drawFoot();
    canvas.setScale(1.0);
}

double certificateContent(PdfCanvas &canvas, const CertificateExportData &d) {
    double y = 0;
    y += Parts::text(canvas, y, letterhead(d.company), {10, true, Qt::black, Qt::AlignRight}) + 16;
    y += Parts::text(canvas, y, d.title, centred(22, true)) + 18;
    y += section(canvas, y, d.sectionLabel, d.rows);
    if (!d.careerLines.isEmpty()) {
        y += 12;
        y += Parts::text(canvas, y, QStringLiteral("경력사항"), kHeading) + 6;
        for (const QString &line : d.careerLines) y += Parts::text(canvas, y, line, {10}) + 6;
    }
    y += 14;
    y += section(canvas, y, QStringLiteral("기업정보"),
                 HrDocumentExport::companyPartyRows(d.company));
    y += 14;
    y += section(canvas, y, QStringLiteral("발급정보"),
                 {{QStringLiteral("발급부서"), d.company.issuerDept, std::nullopt},
                  {QStringLiteral("담당자"), d.company.issuerName, std::nullopt},
                  {QStringLiteral("발급용도"), d.purpose, std::nullopt},
                  {QStringLiteral("발급일"), d.issueDate, std::nullopt}});
    return y;
}

void certificateBody(PdfCanvas &canvas, const CertificateExportData &d) {
    const auto signature = [&] {
        return d.signature ? signatureHeight(canvas, *d.signature) : 0.0;
    };
    onePage(
        canvas, [&] { return certificateContent(canvas, d); },
        [&] { return closingHeight(canvas, d) + signature(); },
        [&] {
            // The closing row and the signature stand at the foot of the page.
            const double bottom = canvas.height() - signature();
            if (d.signature) drawSignature(canvas, bottom, *d.signature);
            closingRow(canvas, bottom, d);
        });
}

double contractContent(PdfCanvas &canvas, const ContractExportData &d) {
    double y = 0;
    y += Parts::text(canvas, y, letterhead(d.company), {10, true, Qt::black, Qt::AlignRight}) + 10;
    y += Parts::text(canvas, y, d.title, centred(20, true)) + 6;
    y += Parts::text(canvas, y,
                     QStringLiteral("사용자(갑)와 근로자(을)는 다음과 같이 근로계약을 체결한다."),
                     centred(10, false, DocumentPdfParts::kGrey)) +
         14;
    y += Parts::text(canvas, y, QStringLiteral("사용자 (갑)"), kHeading);
    y += Parts::drawKvTable(canvas, y, HrDocumentExport::companyPartyRows(d.company)) + 10;
    y += Parts::text(canvas, y, QStringLiteral("근로자 (을)"), kHeading);
    y += Parts::drawKvTable(canvas, y, d.partyRows) + 12;
    for (const DocumentKv &article : d.articles) {
        y += Parts::text(canvas, y, article.label, {10, true}) + 2;
        y += Parts::text(canvas, y, article.value, {10}) + 8;
    }
    return y;
}

void contractBody(PdfCanvas &canvas, const ContractExportData &d) {
    const QList<DocumentKv> signRows = d.signatureRows();
    onePage(
        canvas, [&] { return contractContent(canvas, d); },
        [&] { return Parts::signTableHeight(canvas, signRows); },
        [&] {
            Parts::drawSignTable(canvas, canvas.height() - Parts::signTableHeight(canvas, signRows),
                                 signRows);
        });
}

const QMarginsF kContractMargins(40, 36, 40, 36);

QByteArray renderContracts(const QList<ContractExportData> &contracts, const PayslipFonts &fonts) {
    PdfDocument document(fonts, QStringLiteral("근로계약서"), QPageLayout::Portrait,
                         kContractMargins);
    for (qsizetype i = 0; i < contracts.size(); ++i) {
        if (i > 0) document.newPage();
        contractBody(document.canvas(), contracts[i]);
    }
    return document.finish();
}

}  // namespace

QByteArray HrDocumentExport::buildCertificatePdf(const CertificateExportData &data) {
    PdfDocument document(PayslipExport::loadFonts(), data.title, QPageLayout::Portrait,
                         QMarginsF(40, 40, 40, 40));
    certificateBody(document.canvas(), data);
    return document.finish();
}

QByteArray HrDocumentExport::buildContractPdf(const ContractExportData &data) {
    return renderContracts({data}, PayslipExport::loadFonts());
}

QByteArray HrDocumentExport::buildContractPdfMany(const QList<ContractExportData> &contracts) {
    if (contracts.isEmpty()) throw StateError(QStringLiteral("출력할 근로계약서가 없습니다."));
    return renderContracts(contracts, PayslipExport::loadFonts());
}
