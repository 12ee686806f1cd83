#pragma once

#include "models/contract_export_data.h"
#include "services/documents/print_outcome.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class HrStore;
class QWidget;
struct SaveAction;

// The print and save actions of the contracts tab and of a contract preview, run one at a time
// behind the screen's own busy flag; a failure is reported on the screen, never thrown.
class ContractDocumentActions {
public:
    // `changed` runs when the busy flag turns, while the screen is still there.
    ContractDocumentActions(QWidget *screen, std::function<void()> changed);

    bool busy() const { return busy_; }

    // Hands the PDF of one contract (or of all, read now) to the printer and says what became
    // of it.
    void print(const ContractExportData &document);
    // Fails with "계약서를 찾을 수 없습니다." when the contract or its employee is gone.
    void printOne(const HrStore &store, qint64 contractId);
    void printAll(const HrStore &store);
    // The save dialog, then the file; the "전체" ones read the documents after the path is chosen.
    void savePdf(const ContractExportData &document);
    void saveExcel(const ContractExportData &document);
    void saveAllPdf(const HrStore &store);
    void saveAllExcel(const HrStore &store);

private:
    void printWith(const std::function<PrintOutcome()> &print);
    void save(const SaveAction &action, const std::function<QByteArray()> &build);

    QWidget *screen_;
    std::function<void()> changed_;
    bool busy_ = false;
};
