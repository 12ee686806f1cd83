#pragma once

#include "models/company_profile.h"
#include "models/document_kv.h"

#include <QList>

// The writers of the certificate, contract and notice documents.
class HrDocumentExport {
public:
    HrDocumentExport() = delete;

    // The employer's rows of a document: name, representative, business number, business
    // type and item, address and phone; the representative and the type/item only when given.
    static QList<DocumentKv> companyPartyRows(const CompanyProfile &company);
};
