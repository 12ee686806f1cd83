/*
 * Fills the paper's content column with the contract's pieces from top to bottom. The column
 * appends each widget, so the order of the calls is the order on the page. Headings and the
 * introductory sentence are fixed here, while the rows, articles and signatures come from the
 * record.
 */
#include "ui/documents/contract_preview_sheet.h"

#include "services/documents/hr_document_export.h"
#include "ui/documents/document_article.h"
#include "ui/documents/document_kv_table.h"
#include "ui/documents/document_letterhead.h"
#include "ui/documents/document_section_label.h"
#include "ui/documents/document_sign_table.h"
#include "ui/documents/document_title_block.h"

#include <QVBoxLayout>

// Matches the status row by its exact label text, so a relabelled status row would appear on the
// sheet. The remaining rows keep their order.
QList<DocumentKv> ContractPreviewSheet::workerRows(const ContractExportData &data) {
    QList<DocumentKv> rows;
    for (const DocumentKv &row : data.partyRows) {
        if (row.label != QStringLiteral("상태")) rows.append(row);
    }
    return rows;
}

ContractPreviewSheet::ContractPreviewSheet(const ContractExportData &d, QWidget *parent)
    : DocumentPaper(parent) {
    QVBoxLayout *c = column();
    c->addWidget(new DocumentLetterhead(d.company, this));
    c->addWidget(new DocumentTitleBlock(
        d.title, QStringLiteral("사용자(갑)와 근로자(을)는 다음과 같이 근로계약을 체결한다."),
        this));
    c->addWidget(new DocumentSectionLabel(QStringLiteral("사용자 (갑)"), this));
    c->addWidget(new DocumentKvTable(HrDocumentExport::companyPartyRows(d.company), this));
    c->addWidget(new DocumentSectionLabel(QStringLiteral("근로자 (을)"), this));
    c->addWidget(new DocumentKvTable(workerRows(d), this));
    c->addWidget(new DocumentSectionLabel(QStringLiteral("계약 내용"), this));
    // A contract without articles still shows the section heading above, with nothing under it.
    for (const DocumentKv &article : d.articles)
        c->addWidget(new DocumentArticle(article.label, article.value, this));
    c->addWidget(new DocumentSectionLabel(QStringLiteral("서명"), this));
    c->addWidget(new DocumentSignTable(d.signatureRows(), this));
}
