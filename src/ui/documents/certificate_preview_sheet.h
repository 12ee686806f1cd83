#pragma once

#include "models/certificate_export_data.h"
#include "ui/documents/document_paper.h"

// A certificate on paper, laid out like the printed one and drawn from the same record.
class CertificatePreviewSheet : public DocumentPaper {
    Q_OBJECT

public:
    explicit CertificatePreviewSheet(const CertificateExportData &data, QWidget *parent = nullptr);

    // The company table of the sheet; unlike the printed company rows it has no trade row.
    static QList<DocumentKv> companyRows(const CompanyProfile &company);
};
