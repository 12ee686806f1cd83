#pragma once

#include "models/certificate_export_data.h"
#include "models/company_profile.h"
#include "models/contract_export_data.h"
#include "models/document_kv.h"
#include "models/employee.h"
#include "models/roster_row.h"
#include "models/salary_term.h"
#include "services/documents/print_outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The writers of the certificate, contract and notice documents.
class HrDocumentExport {
public:
    HrDocumentExport() = delete;

    // The employer's rows of a document: name, representative, business number, business
    // type and item, address and phone; the representative and the type/item only when given.
    static QList<DocumentKv> companyPartyRows(const CompanyProfile &company);

    // Writes PDF bytes into this run's private print folder under the cleaned `name` (".pdf"
    // added unless it ends so) and sends the file to the printer (PayslipExport::sendToPrinter).
    static PrintOutcome printBytes(const QString &name, const QByteArray &bytes);

    // ---- Certificates and contracts (hr_document_export_pdf.cpp, hr_document_export_excel.cpp)

    // Sheet "증명서": title, the employee rows, career lines, the company block and the closing
    // note.
    static QByteArray buildCertificateExcel(const CertificateExportData &data);
    // A4 with the closing text, seal and issuer signature at the foot of its last page; a text a
    // little too long is drawn smaller down to 8-point text, a longer one goes on over the next
    // page under the same head, every page's foot naming the holder and "n / m".
    static QByteArray buildCertificatePdf(const CertificateExportData &data);
    // Sheet "근로계약서": the party rows, the articles and the sign rows as text.
    static QByteArray buildContractExcel(const ContractExportData &data);
    // A4 with the sign table and its signature images at the foot of the contract's last page,
    // never drawn over the text; a long contract is drawn smaller down to 8-point text, then goes
    // on over further pages under its head, every page's foot naming the worker and "n / m".
    static QByteArray buildContractPdf(const ContractExportData &data);
    // The register "근로계약대장" of the contracts in the order given, 16 columns.
    static QByteArray buildContractListExcel(const QString &companyName,
                                             const QList<ContractExportData> &contracts);
    // Each contract from a new page; StateError for an empty list, before any font load.
    static QByteArray buildContractPdfMany(const QList<ContractExportData> &contracts);

    // ---- Notice and roster (hr_document_export_notice.cpp, hr_document_export_roster.cpp) ---

    // One salary term on one line: the hourly form, or the monthly and annual parts with the cycle.
    static QString termLine(const SalaryTerm &term);
    // The in-house one-page notice of a change of wage terms, dated `madeOn` ("YYYY-MM-DD"), the
    // day it is made; its text names the day the new terms take effect.
    static QByteArray buildWageChangePdf(const CompanyProfile &company, const SalaryTerm &newTerm,
                                         const Employee &employee, const SalaryTerm &previousTerm,
                                         const QString &madeOn);
    // "근로자 명부" on A4 landscape pages, the head row, seal and "n / N" on every page; birth date
    // and mobile number only with `personalColumns`.
    static QByteArray buildRosterPdf(const CompanyProfile &company, bool personalColumns,
                                     const QList<RosterRow> &rows);
};
