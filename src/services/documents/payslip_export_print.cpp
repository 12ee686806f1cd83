#include "services/documents/payslip_export.h"

#include "services/documents/hr_document_export.h"
#include "services/platform/platform_services.h"
#include "services/platform/print_job.h"

#include <QFileInfo>

PrintOutcome PayslipExport::sendToPrinter(const QString &file) {
    const PrintReply reply = PrintJob::run(PlatformServices::sharedPrinter(), file);
    PrintOutcome outcome;
    outcome.file = QFileInfo(file).absoluteFilePath();
    outcome.serverSilent = reply == PrintReply::noAnswer;
    if (reply == PrintReply::accepted) {
        outcome.kind = PrintOutcome::Kind::printed;
        return outcome;
    }
    // A job that did not go out is no failure while a viewer lets the operator print, or save,
    // the file by hand.
    outcome.kind = PlatformServices::opener().open(outcome.file)
                       ? PrintOutcome::Kind::openedInViewer
                       : PrintOutcome::Kind::notPrinted;
    return outcome;
}

PrintOutcome PayslipExport::printPdf(const PayslipExportData &data) {
    return HrDocumentExport::printBytes(data.suggestedBaseName() + QStringLiteral(".pdf"),
                                        buildPdf(data));
}
