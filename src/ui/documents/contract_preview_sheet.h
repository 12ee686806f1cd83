#pragma once

#include "models/contract_export_data.h"
#include "ui/documents/document_paper.h"

// A contract on paper, laid out like the printed one and drawn from the same record.
class ContractPreviewSheet : public DocumentPaper {
    Q_OBJECT

public:
    explicit ContractPreviewSheet(const ContractExportData &data, QWidget *parent = nullptr);

    // The worker's rows of the sheet: the printed ones without the status row.
    static QList<DocumentKv> workerRows(const ContractExportData &data);
};
