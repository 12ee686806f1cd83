#pragma once

#include "models/contract_export_data.h"
#include "ui/components/settlement_page.h"
#include "ui/work_docs/contract_document_actions.h"

#include <QtGlobal>

class QPushButton;

#include <optional>

// One contract on paper over the shell, printed, saved, edited, and signed by the company (갑)
// and the worker (을); once both have signed, the store fills a blank signed date with today.
class ContractPreviewScreen : public SettlementPage {
    Q_OBJECT

public:
    ContractPreviewScreen(const ShellContext &context, qint64 contractId,
                          QWidget *parent = nullptr);

    qint64 contractId() const { return contractId_; }
    bool busy() const { return actions_.busy(); }
    // The paper shown now, none while the contract is missing.
    QWidget *sheet() const { return sheet_; }
    QPushButton *printButton() const { return print_; }
    QPushButton *pdfButton() const { return pdf_; }
    QPushButton *companySignButton() const { return companySign_; }
    QPushButton *employeeSignButton() const { return employeeSign_; }

    // `signerRole` is "COMPANY" or "EMPLOYEE"; a cancelled pad saves nothing.
    void sign(const QString &signerRole, const QString &title);

protected:
    void refresh() override;

private:
    void showBusy();

    qint64 contractId_;
    ContractDocumentActions actions_;
    std::optional<ContractExportData> document_;
    QWidget *sheet_ = nullptr;
    QPushButton *print_;
    QPushButton *pdf_;
    QPushButton *companySign_;
    QPushButton *employeeSign_;
};
