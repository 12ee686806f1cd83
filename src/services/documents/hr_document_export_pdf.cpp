#include "services/documents/hr_document_export.h"

#include "services/documents/document_pdf_parts.h"
#include "services/documents/payslip_export.h"
#include "services/documents/pdf_document.h"
#include "services/documents/pdf_height_tally.h"
#include "services/documents/pdf_page_flow.h"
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

// A text across the width as one block of the flow.
template <typename Flow>
void textBlock(Flow &flow, const QString &text, const PdfTextStyle &style) {
    flow.block(Parts::textHeight(flow.canvas(), text, style),
               [&](PdfCanvas &canvas, double y) { Parts::text(canvas, y, text, style); });
}

// A bold heading, `gap` points and a label/value table that may continue on the next page; the
// heading never stays behind alone at the foot of a page.
template <typename Flow>
void section(Flow &flow, const QString &heading, double gap, const QList<DocumentKv> &rows) {
    PdfCanvas &canvas = flow.canvas();
    const PdfTable table = Parts::kvTable(rows);
    const QList<double> widths = Parts::kvColumns(canvas.width());
    const double first = table.rowCount() > 0 ? table.rowHeight(canvas, 0, widths) : 0.0;
    flow.ensure(Parts::textHeight(canvas, heading, kHeading) + gap + first);
    textBlock(flow, heading, kHeading);
    flow.gap(gap);
    flow.tables({{&table, 0, widths, 0}});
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
const PdfTextStyle kSignerStyle{9, false, DocumentPdfParts::kGrey, Qt::AlignRight};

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

// How one record is laid: a head on each of its pages, the content below it, and a foot block
// (closing, seal and signatures, or the sign table) at the foot of its last page.
struct RecordLayout {
    std::function<double(PdfCanvas &)> head;
    std::function<void(PdfHeightTally &)> measure;
    // Lays the content; its last block keeps `footHeight` below it on its page, so the foot
    // block never stands alone on a page.
    std::function<void(PdfPageFlow &, double footHeight)> content;
    std::function<double(PdfCanvas &)> footHeight;
    // Draws the foot block so that it ends on the line `bottom`.
    std::function<void(PdfCanvas &, double bottom)> drawFoot;
    double smallestText;  // the smallest type size the record uses, in points
    // Whose record it is, named in the page foot of a record of more than one page.
    QString holder;
};

const PdfTextStyle kPageFootLeft{9, false, DocumentPdfParts::kGrey};
const PdfTextStyle kPageFootRight{9, false, DocumentPdfParts::kGrey, Qt::AlignRight};

// The holder on the left and "n / m" on the right, on the last line of the page; gives the
// height it keeps clear, the gap above it included.
double drawPageFoot(PdfCanvas &canvas, const QString &holder, int page, int pages) {
    const QString pageText = QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
    const double pageWidth = canvas.textWidth(pageText, kPageFootRight) + 1;
    const double holderWidth = canvas.width() - pageWidth - 12;
    const double height = std::max(canvas.textHeight(holder, kPageFootLeft, holderWidth),
                                   canvas.textHeight(pageText, kPageFootRight, pageWidth));
    const double top = canvas.height() - height;
    canvas.drawText(QRectF(0, top, holderWidth, height), holder, kPageFootLeft);
    canvas.drawText(QRectF(canvas.width() - pageWidth, top, pageWidth, height), pageText,
                    kPageFootRight);
    return height + PdfPageFlow::kFootGap;
}

// Lays the record once, drawn or only counted, with a page foot when `pages` is above 0; gives
// the number of pages it took.
int layRecord(PdfDocument &document, bool first, const RecordLayout &layout, int pages,
              PdfPageFlow::Pass pass) {
    PdfCanvas &canvas = document.canvas();
    int page = 0;
    double pageFoot = 0;
    PdfPageFlow flow(
        document, layout.head,
        [&](PdfCanvas &c) {
            ++page;
            pageFoot = pages > 0 ? drawPageFoot(c, layout.holder, page, pages) : 0.0;
            return pageFoot;
        },
        first, pass);
    const double foot = layout.footHeight(canvas);
    layout.content(flow, foot);
    flow.ensure(foot);
    layout.drawFoot(canvas, canvas.height() - pageFoot);
    return flow.pages();
}

// A record that fits one page stays on it; one a little too long is drawn smaller as long as its
// smallest text keeps 8 points; a longer one goes on over further pages in its own sizes, each
// under its head, its foot block with the last of its text, and every page's foot naming the
// holder and "n / m", so that the pages of a record are not mixed up.
void placeRecord(PdfDocument &document, bool first, const RecordLayout &layout) {
    PdfCanvas &canvas = document.canvas();
    canvas.setDrawing(false);
    PdfHeightTally tally(canvas, layout.head(canvas));
    layout.measure(tally);
    const double needed = tally.y() + PdfPageFlow::kFootGap + layout.footHeight(canvas);
    canvas.setScale(PdfHeightTally::fittingScale(needed, canvas.height(), layout.smallestText));
    int pages = layRecord(document, first, layout, 0, PdfPageFlow::Pass::count);
    // The page foot takes room of its own, which may take a further page.
    if (pages > 1) pages = layRecord(document, first, layout, pages, PdfPageFlow::Pass::count);
    canvas.setDrawing(true);
    layRecord(document, first, layout, pages > 1 ? pages : 0, PdfPageFlow::Pass::draw);
    canvas.setScale(1.0);
}

QString holderOf(const QString &title, const Employee &employee) {
    return title + QStringLiteral("  ·  ") + employee.name + QStringLiteral(" (") +
           employee.employeeNo + QLatin1Char(')');
}

double certificateHead(PdfCanvas &canvas, const CertificateExportData &d) {
    double y = 0;
    y += Parts::text(canvas, y, letterhead(d.company), {10, true, Qt::black, Qt::AlignRight}) + 16;
    y += Parts::text(canvas, y, d.title, centred(22, true)) + 18;
    return y;
}

template <typename Flow>
void certificateContent(Flow &flow, const CertificateExportData &d, double tail) {
    PdfCanvas &canvas = flow.canvas();
    section(flow, d.sectionLabel, 6, d.rows);
    if (!d.careerLines.isEmpty()) {
        flow.gap(12);
        flow.ensure(Parts::textHeight(canvas, QStringLiteral("경력사항"), kHeading) + 6 +
                    Parts::textHeight(canvas, d.careerLines.front(), {10}));
        textBlock(flow, QStringLiteral("경력사항"), kHeading);
        flow.gap(6);
        for (const QString &line : d.careerLines) {
            textBlock(flow, line, {10});
            flow.gap(6);
        }
    }
    flow.gap(14);
    section(flow, QStringLiteral("기업정보"), 6, HrDocumentExport::companyPartyRows(d.company));
    flow.gap(14);
    const QList<DocumentKv> issue{{QStringLiteral("발급부서"), d.company.issuerDept, std::nullopt},
                                  {QStringLiteral("담당자"), d.company.issuerName, std::nullopt},
                                  {QStringLiteral("발급용도"), d.purpose, std::nullopt},
                                  {QStringLiteral("발급일"), d.issueDate, std::nullopt}};
    // The issue rows stay with the closing that follows them.
    flow.ensure(Parts::textHeight(canvas, QStringLiteral("발급정보"), kHeading) + 6 +
                Parts::kvTable(issue).height(canvas, Parts::kvColumns(canvas.width())) + tail);
    section(flow, QStringLiteral("발급정보"), 6, issue);
}

void certificateBody(PdfDocument &document, const CertificateExportData &d) {
    const auto signature = [&d](PdfCanvas &canvas) {
        return d.signature ? signatureHeight(canvas, *d.signature) : 0.0;
    };
    placeRecord(document, true,
                {[&d](PdfCanvas &canvas) { return certificateHead(canvas, d); },
                 [&d](PdfHeightTally &flow) { certificateContent(flow, d, 0); },
                 [&d](PdfPageFlow &flow, double tail) { certificateContent(flow, d, tail); },
                 [&](PdfCanvas &canvas) { return closingHeight(canvas, d) + signature(canvas); },
                 [&](PdfCanvas &canvas, double bottom) {
                     // The closing row and the signature stand at the foot of the page.
                     const double closing = bottom - signature(canvas);
                     if (d.signature) drawSignature(canvas, closing, *d.signature);
                     closingRow(canvas, closing, d);
                 },
                 // Table cells and the signer's caption are 9 points.
                 9.0, holderOf(d.title, d.employee)});
}

double contractHead(PdfCanvas &canvas, const ContractExportData &d) {
    double y = 0;
    y += Parts::text(canvas, y, letterhead(d.company), {10, true, Qt::black, Qt::AlignRight}) + 10;
    y += Parts::text(canvas, y, d.title, centred(20, true)) + 6;
    return y;
}

template <typename Flow>
void contractContent(Flow &flow, const ContractExportData &d, double tail) {
    PdfCanvas &canvas = flow.canvas();
    textBlock(flow, QStringLiteral("사용자(갑)와 근로자(을)는 다음과 같이 근로계약을 체결한다."),
              centred(10, false, DocumentPdfParts::kGrey));
    flow.gap(14);
    section(flow, QStringLiteral("사용자 (갑)"), 0, HrDocumentExport::companyPartyRows(d.company));
    flow.gap(10);
    section(flow, QStringLiteral("근로자 (을)"), 0, d.partyRows);
    flow.gap(12);
    for (const DocumentKv &article : d.articles) {
        // A heading stays with its wording, the last article with the sign table.
        const double heading = Parts::textHeight(canvas, article.label, {10, true});
        const double wording = Parts::textHeight(canvas, article.value, {10});
        if (&article == &d.articles.back()) flow.ensure(heading + 2 + wording + 8 + tail);
        flow.block(heading + 2 + wording, [&](PdfCanvas &c, double y) {
            Parts::text(c, y, article.label, {10, true});
            Parts::text(c, y + heading + 2, article.value, {10});
        });
        flow.gap(8);
    }
}

void contractBody(PdfDocument &document, const ContractExportData &d, bool first) {
    const QList<DocumentKv> signRows = d.signatureRows();
    placeRecord(document, first,
                {[&d](PdfCanvas &canvas) { return contractHead(canvas, d); },
                 [&d](PdfHeightTally &flow) { contractContent(flow, d, 0); },
                 [&d](PdfPageFlow &flow, double tail) { contractContent(flow, d, tail); },
                 [&](PdfCanvas &canvas) { return Parts::signTableHeight(canvas, signRows); },
                 [&](PdfCanvas &canvas, double bottom) {
                     Parts::drawSignTable(canvas, bottom - Parts::signTableHeight(canvas, signRows),
                                          signRows);
                 },
                 // Table cells and the signed values are 9 points.
                 9.0, holderOf(d.title, d.employee)});
}

const QMarginsF kContractMargins(40, 36, 40, 36);

QByteArray renderContracts(const QList<ContractExportData> &contracts, const PayslipFonts &fonts) {
    PdfDocument document(fonts, QStringLiteral("근로계약서"), QPageLayout::Portrait,
                         kContractMargins);
    for (qsizetype i = 0; i < contracts.size(); ++i) contractBody(document, contracts[i], i == 0);
    return document.finish();
}

}  // namespace

QByteArray HrDocumentExport::buildCertificatePdf(const CertificateExportData &data) {
    PdfDocument document(PayslipExport::loadFonts(), data.title, QPageLayout::Portrait,
                         QMarginsF(40, 40, 40, 40));
    certificateBody(document, data);
    return document.finish();
}

QByteArray HrDocumentExport::buildContractPdf(const ContractExportData &data) {
    return renderContracts({data}, PayslipExport::loadFonts());
}

QByteArray HrDocumentExport::buildContractPdfMany(const QList<ContractExportData> &contracts) {
    if (contracts.isEmpty()) throw StateError(QStringLiteral("출력할 근로계약서가 없습니다."));
    return renderContracts(contracts, PayslipExport::loadFonts());
}
