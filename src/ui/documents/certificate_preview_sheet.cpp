/*
 * Lays out a certificate as a paper page from ready export data, top to bottom: letterhead, title,
 * the certificate's own rows, career lines if there are some, company, issue details, the
 * attesting sentence and the signatures. The order of the addWidget calls is the order on the
 * page. All of it happens in the constructor, with companyRows() preparing the company table and
 * CareerLine drawing one career entry.
 */
#include "ui/documents/certificate_preview_sheet.h"

#include "ui/documents/document_kv_table.h"
#include "ui/documents/document_letterhead.h"
#include "ui/documents/document_section_label.h"
#include "ui/documents/document_signatures.h"
#include "ui/documents/document_title_block.h"
#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A career line with a gold rule along its left side.
class CareerLine : public QWidget {
public:
    CareerLine(const QString &text, QWidget *parent) : QWidget(parent) {
        auto *column = new QVBoxLayout(this);
        // The left margin of 12 keeps the text clear of the rule, which paintEvent() draws over
        // the first 2 pixels.
        column->setContentsMargins(12, 2, 0, 2);
        QLabel *label = PaperText::label(text, 13.5, QFont::Normal, PaperColours::ink, this);
        column->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // A local copy, so setting the opacity leaves the shared paper colour untouched. The
        // height is read at each paint, so the rule follows the line when its label grows.
        QColor gold = PaperColours::gold;
        gold.setAlphaF(0.8f);
        painter.fillRect(QRectF(0, 0, 2, height()), gold);
    }
};

}  // namespace

// Yields five rows, or four when the representative is empty. The other rows are added even when
// their value is empty, so the table keeps its shape.
QList<DocumentKv> CertificatePreviewSheet::companyRows(const CompanyProfile &company) {
    QList<DocumentKv> rows{{QStringLiteral("상호"),
                            company.name + QStringLiteral("  |  ") + company.nameEn, std::nullopt}};
    if (!company.representative.isEmpty())
        rows.append({QStringLiteral("대표자"), company.representative, std::nullopt});
    rows.append({QStringLiteral("사업자등록번호"), company.businessNo, std::nullopt});
    rows.append({QStringLiteral("소재지"), company.address, std::nullopt});
    rows.append({QStringLiteral("전화번호"), company.phone, std::nullopt});
    return rows;
}

CertificatePreviewSheet::CertificatePreviewSheet(const CertificateExportData &d, QWidget *parent)
    : DocumentPaper(parent) {
    QVBoxLayout *c = column();
    c->addWidget(new DocumentLetterhead(d.company, this));
    c->addWidget(new DocumentTitleBlock(d.title, std::nullopt, this));
    c->addWidget(new DocumentSectionLabel(d.sectionLabel, this));
    c->addWidget(new DocumentKvTable(d.rows, this));
    // The heading is added together with its lines, so a certificate without career lines shows no
    // empty section.
    if (!d.careerLines.isEmpty()) {
        c->addWidget(new DocumentSectionLabel(QStringLiteral("경력사항"), this));
        for (const QString &line : d.careerLines) c->addWidget(new CareerLine(line, this));
    }
    c->addWidget(new DocumentSectionLabel(QStringLiteral("기업정보"), this));
    c->addWidget(new DocumentKvTable(companyRows(d.company), this));
    c->addWidget(new DocumentSectionLabel(QStringLiteral("발급정보"), this));
    c->addWidget(
        new DocumentKvTable({{QStringLiteral("발급부서"), d.company.issuerDept, std::nullopt},
                             {QStringLiteral("담당자"), d.company.issuerName, std::nullopt},
                             {QStringLiteral("발급용도"), d.purpose, std::nullopt},
                             {QStringLiteral("발급일"), d.issueDate, std::nullopt}},
                            this));
    c->addSpacing(18);
    c->addWidget(PaperText::label(QStringLiteral("위와 같이 증명합니다."), 15, 700,
                                  PaperColours::ink, this, Qt::AlignHCenter));
    // Filled by position, so these values must follow the member order of
    // DocumentSignaturesContent; several are plain strings, and swapping two of them would still
    // compile. The company name and the issuer name are used again from the tables above. The
    // explicit optional gives both branches of the conditional a common type, and a missing
    // signature is passed on as nullopt rather than as an empty image.
    DocumentSignaturesContent signatures{
        QStringLiteral("발급기관"),
        d.company.name,
        QStringLiteral("담당"),
        d.company.issuerName,
        d.issueDate,
        d.company.name,
        d.signature ? std::optional<QByteArray>(d.signature->imagePng) : std::nullopt,
        d.company.sealPng};
    c->addWidget(new DocumentSignatures(signatures, this));
}
