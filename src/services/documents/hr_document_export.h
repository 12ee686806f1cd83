#pragma once

#include "models/company_profile.h"
#include "models/document_kv.h"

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
    // Gives the written file.
    static QString printBytes(const QString &name, const QByteArray &bytes);
};
