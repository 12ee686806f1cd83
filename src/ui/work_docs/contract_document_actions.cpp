/*
 * Runs the print and save jobs for contracts, either for one document or for all of them. Each
 * public method only packs its work into a callable and passes it to printWith or save, which
 * share one busy flag, so a second job is ignored while the first is running. The guard around
 * each job turns that flag and tells the owner through the changed callback.
 */
#include "ui/work_docs/contract_document_actions.h"

#include "db/hr_store.h"
#include "db/org_repository.h"
#include "services/documents/hr_document_export.h"
#include "ui/components/busy_guard.h"
#include "ui/work_docs/paper_action_report.h"
#include "utils/app_error.h"

#include <QWidget>

namespace {

// Shared by the print job and the PDF of all contracts, so both carry the same file name.
const QString kAllBaseName = QStringLiteral("근로계약서_전체");

PrintOutcome printDocument(const ContractExportData &document) {
    return HrDocumentExport::printBytes(document.suggestedBaseName() + QStringLiteral(".pdf"),
                                        HrDocumentExport::buildContractPdf(document));
}

}  // namespace

ContractDocumentActions::ContractDocumentActions(QWidget *screen, std::function<void()> changed)
    : screen_(screen), changed_(std::move(changed)) {}

void ContractDocumentActions::print(const ContractExportData &document) {
    // The document is captured by value, so the job does not depend on the caller's copy, which a
    // page refresh may replace.
    printWith([document] { return printDocument(document); });
}

void ContractDocumentActions::printOne(const HrStore &store, qint64 contractId) {
    // The lookup and the throw sit inside the job, so a missing contract is reported like any
    // other print failure and not thrown at the caller. The store is captured by reference and
    // must outlive the job.
    printWith([&store, contractId] {
        const std::optional<ContractExportData> document = store.contractDocument(contractId);
        if (!document) throw AppError(QStringLiteral("계약서를 찾을 수 없습니다."));
        return printDocument(*document);
    });
}

void ContractDocumentActions::printAll(const HrStore &store) {
    printWith([&store] {
        return HrDocumentExport::printBytes(
            kAllBaseName + QStringLiteral(".pdf"),
            HrDocumentExport::buildContractPdfMany(store.contractDocuments()));
    });
}

void ContractDocumentActions::printWith(const std::function<PrintOutcome()> &print) {
    if (busy_) return;
    PaperActionReport::print().run(screen_, print, BusyGuard::around(screen_, busy_, [this] {
                                       if (changed_) changed_();
                                   }));
}

void ContractDocumentActions::savePdf(const ContractExportData &document) {
    // The first argument picks the format: false for PDF, true for the workbook.
    save(PaperActionReport::save(false, document.suggestedBaseName()),
         [document] { return HrDocumentExport::buildContractPdf(document); });
}

void ContractDocumentActions::saveExcel(const ContractExportData &document) {
    save(PaperActionReport::save(true, document.suggestedBaseName()),
         [document] { return HrDocumentExport::buildContractExcel(document); });
}

void ContractDocumentActions::saveAllPdf(const HrStore &store) {
    save(PaperActionReport::save(false, kAllBaseName),
         [&store] { return HrDocumentExport::buildContractPdfMany(store.contractDocuments()); });
}

void ContractDocumentActions::saveAllExcel(const HrStore &store) {
    // This workbook is a list of the contracts headed with the company's name, not a set of
    // contract papers, and so has its own builder and file name.
    save(PaperActionReport::save(true, QStringLiteral("근로계약대장")), [&store] {
        return HrDocumentExport::buildContractListExcel(store.org().company().name,
                                                        store.contractDocuments());
    });
}

void ContractDocumentActions::save(const SaveAction &action,
                                   const std::function<QByteArray()> &build) {
    // Checked before the save dialog is started, so a running print blocks a save as well, and the
    // other way round.
    if (busy_) return;
    action.run(screen_, build, BusyGuard::around(screen_, busy_, [this] {
                   if (changed_) changed_();
               }));
}
