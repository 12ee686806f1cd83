/*
 * Produces the employee roster as a landscape PDF with a numbered table, a company head and a foot
 * with seal and page count. buildRosterPdf builds the table once and passes it through render
 * twice, first into a draft to learn the page count, then into the document that is returned. Both
 * passes need the same fonts, margins, seal and table, or the count would not fit the second
 * layout. PdfPageFlow calls drawHead and drawFoot for its pages and uses the heights they return.
 */
#include "services/documents/hr_document_export.h"

#include "services/documents/document_pdf_parts.h"
#include "services/documents/payslip_export.h"
#include "services/documents/pdf_document.h"
#include "services/documents/pdf_page_flow.h"
#include "models/code_labels.h"

#include <QImage>

#include <algorithm>

namespace {

using Parts = DocumentPdfParts;

const QColor kHeadFill(0x37, 0x47, 0x4F);

QString withRepresentative(const QString &text, const CompanyProfile &company) {
    return company.representative.isEmpty()
               ? text
               : text + QStringLiteral("  대표 ") + company.representative;
}

// Row 0 holds the headings, so an empty `rows` still gives a table with one row. Rows keep the
// order of the caller and are numbered from 1.
PdfTable rosterTable(bool personal, const QList<RosterRow> &rows) {
    QStringList head{QStringLiteral("연번"),   QStringLiteral("사번"),  QStringLiteral("성명"),
                     QStringLiteral("부서"),   QStringLiteral("직위"),  QStringLiteral("고용형태"),
                     QStringLiteral("입사일"), QStringLiteral("퇴사일")};
    if (personal) head << QStringLiteral("생년월일") << QStringLiteral("연락처");
    QList<PdfTableRow> table;
    PdfTableRow headRow{{}, kHeadFill};
    for (const QString &name : head)
        headRow.cells.append({name, {8, true, Qt::white, Qt::AlignHCenter}});
    table.append(headRow);
    int number = 0;
    for (const RosterRow &r : rows) {
        const Employee &e = r.employee;
        // The values stand in the order of `head`, and the two personal columns follow under the
        // same condition in both lists. A new column has to go into both at the same position.
        QStringList values{QString::number(++number),
                           e.employeeNo,
                           e.name,
                           e.departmentName.value_or(QString()),
                           e.positionName.value_or(QString()),
                           r.employmentTypeName ? *r.employmentTypeName
                                                : typeLabel(e.employmentType),
                           e.hireDate,
                           e.resignDate.value_or(QString())};
        // Identity and contact may each be absent, as may the value inside; either case leaves an
        // empty cell, so the row keeps its ten cells.
        if (personal) {
            values << (r.identity ? r.identity->birthDate.value_or(QString()) : QString())
                   << (r.contact ? r.contact->mobile.value_or(QString()) : QString());
        }
        PdfTableRow row{{}, std::nullopt};
        for (const QString &value : values) row.cells.append({value, {8}});
        table.append(row);
    }
    return PdfTable(table, 1, Qt::black, QMarginsF(5, 5, 5, 5));
}

double drawHead(PdfCanvas &canvas, const CompanyProfile &company) {
    double y = Parts::text(canvas, 0, company.name + QStringLiteral("  근로자 명부"), {16, true});
    QString line =
        QStringLiteral("사업자 ") + company.businessNo + QStringLiteral("  ·  ") + company.address;
    if (!company.representative.isEmpty())
        line += QStringLiteral("  ·  대표 ") + company.representative;
    y += Parts::text(canvas, y, line, {9, false, DocumentPdfParts::kGrey});
    return y + 8;
}

// The foot line: the company on the left, the seal and "n / N" on the right, centred on one line.
double drawFoot(PdfCanvas &canvas, const CompanyProfile &company, const QImage &seal, int page,
                int pages) {
    constexpr double kSeal = 36;
    const PdfTextStyle left{8, false, DocumentPdfParts::kGrey};
    const PdfTextStyle right{8, false, DocumentPdfParts::kGrey, Qt::AlignRight};
    const QString owner = withRepresentative(company.name, company);
    const QString pageText = QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
    // Both heights are measured at half the page width. The digits of the page count therefore
    // don't alter the foot height while the page text fits that half on one line, and the draft
    // with count 0 breaks pages like the final pass.
    const double textHeight = std::max(canvas.textHeight(owner, left, canvas.width() / 2),
                                       canvas.textHeight(pageText, right, canvas.width() / 2));
    const double height = std::max(textHeight, seal.isNull() ? 0.0 : kSeal);
    const double top = canvas.height() - height;
    // With a seal of 36 and text 12 high, the foot is 36 high and the text starts 12 below its
    // top.
    const double textTop = top + (height - textHeight) / 2;
    canvas.drawText(QRectF(0, textTop, canvas.width() / 2, textHeight), owner, left);
    const double pageWidth = canvas.textWidth(pageText, right) + 1;
    canvas.drawText(QRectF(canvas.width() - pageWidth, textTop, pageWidth, textHeight), pageText,
                    right);
    if (!seal.isNull()) {
        // The seal stands 8 points left of the page text, so it moves left as that text gets
        // wider.
        canvas.drawImageFit(QRectF(canvas.width() - pageWidth - 8 - kSeal,
                                   top + (height - kSeal) / 2, kSeal, kSeal),
                            seal);
    }
    return height;
}

// Lays the roster out once; gives the number of pages used.
int render(PdfDocument &document, const CompanyProfile &company, const QImage &seal,
           const PdfTable &table, int pageCount) {
    // Captured by reference and raised in the foot callback, so it counts from 1 anew in each
    // pass.
    int page = 0;
    PdfPageFlow flow(
        document, [&company](PdfCanvas &canvas) { return drawHead(canvas, company); },
        [&](PdfCanvas &canvas) { return drawFoot(canvas, company, seal, ++page, pageCount); },
        true);
    PdfCanvas &canvas = flow.canvas();
    flow.tables(
        {{&table, 0, PdfTable::proportional(table.intrinsicWidths(canvas), canvas.width()), 1}});
    return flow.pages();
}

}  // namespace

QByteArray HrDocumentExport::buildRosterPdf(const CompanyProfile &company, bool personalColumns,
                                            const QList<RosterRow> &rows) {
    const PayslipFonts fonts = PayslipExport::loadFonts();
    const QImage seal = company.sealPng && !company.sealPng->isEmpty()
                            ? QImage::fromData(*company.sealPng, "PNG")
                            : QImage();
    const PdfTable table = rosterTable(personalColumns, rows);
    const QMarginsF margins(28, 28, 28, 28);
    // The page count is known only once the table is laid out: a first layout counts the pages,
    // the second writes them with "n / N".
    int pages = 0;
    {
        PdfDocument draft(fonts, QStringLiteral("근로자 명부"), QPageLayout::Landscape, margins);
        // The count 0 makes the draft's feet read "1 / 0"; the draft's bytes are dropped.
        pages = render(draft, company, seal, table, 0);
        draft.finish();
    }
    PdfDocument document(fonts, QStringLiteral("근로자 명부"), QPageLayout::Landscape, margins);
    render(document, company, seal, table, pages);
    return document.finish();
}
