#include "services/documents/payslip_export.h"

#include "services/documents/hr_document_export.h"
#include "services/platform/platform_services.h"

void PayslipExport::sendToPrinter(const QString &file) {
    // A refused job is no failure: the viewer lets the operator print, or save, it by hand.
    if (PlatformServices::printer().print(file) != 0) openFile(file);
}

void PayslipExport::printPdf(const PayslipExportData &data) {
    HrDocumentExport::printBytes(data.suggestedBaseName() + QStringLiteral(".pdf"), buildPdf(data));
}
