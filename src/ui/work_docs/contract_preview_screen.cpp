/*
 * Shows one contract as a sheet of paper with buttons to print, save, edit and sign it. Each
 * refresh reads the document from the store again and rebuilds the sheet, and the buttons work on
 * that loaded copy. Printing and saving go through the shared document actions, whose busy flag
 * disables the whole row of buttons. Signing sends the drawn image to the controller.
 */
#include "ui/work_docs/contract_preview_screen.h"

#include "db/hr_store.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/screen_prompts.h"
#include "ui/documents/contract_preview_sheet.h"
#include "ui/documents/document_desk.h"
#include "ui/signature/signature_prompt_options.h"
#include "ui/work_docs/contract_dialog.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ContractPreviewScreen::ContractPreviewScreen(const ShellContext &context, qint64 contractId,
                                             QWidget *parent)
    : SettlementPage(context, QStringLiteral("계약서를 찾을 수 없습니다."), parent),
      contractId_(contractId), actions_(this, [this] { showBusy(); }) {
    setObjectName(QStringLiteral("contractPreviewScreen"));
    // The handlers test document_ because it is empty when the contract cannot be found, and an
    // empty optional must not be dereferenced.
    print_ = addAction(QStringLiteral("인쇄"), [this] {
        if (document_) actions_.print(*document_);
    });
    pdf_ = addAction(QStringLiteral("PDF"), [this] {
        if (document_) actions_.savePdf(*document_);
    });
    addAction(QStringLiteral("엑셀"), [this] {
        if (document_) actions_.saveExcel(*document_);
    });
    addAction(QStringLiteral("수정"), [this] {
        if (document_ && !busy()) editEmploymentContract(this, hr(), document_->contract);
    });
    companySign_ = addAction(QStringLiteral("회사 서명"), [this] {
        sign(QString::fromLatin1(SignerRole::company), QStringLiteral("회사(갑) 전자서명"));
    });
    employeeSign_ = addAction(QStringLiteral("근로자 서명"), [this] {
        sign(QString::fromLatin1(SignerRole::employee), QStringLiteral("근로자(을) 전자서명"));
    });
    // Comes after the buttons are added, since a refresh shows them and sets their enabled state.
    refreshNow();
}

void ContractPreviewScreen::refresh() {
    document_ = hr().store().contractDocument(contractId_);
    // The old sheet goes before the check for a missing contract, and the pointer is cleared at
    // once, so the early return leaves neither a stale paper nor a dangling pointer behind
    // sheet().
    delete sheet_;
    sheet_ = nullptr;
    setMissing(!document_);
    if (!document_) return;
    setTitle(document_->title);
    showActions(actionButtons());
    sheet_ = new DocumentDesk(new ContractPreviewSheet(*document_));
    body()->addWidget(sheet_);
    // A refresh can arrive while a job is running, so the buttons are set from the current busy
    // state and not simply enabled.
    showBusy();
}

void ContractPreviewScreen::showBusy() {
    for (QPushButton *button : actionButtons()) button->setEnabled(!busy());
}

void ContractPreviewScreen::sign(const QString &signerRole, const QString &title) {
    // Repeats the busy test although the buttons are disabled then, because this method is public
    // and can be called without them.
    if (busy() || !document_) return;
    // The page may be closed while the signature pad is open. After the pad returns, nothing of
    // this object may be touched until the pointer has been checked.
    const QPointer<ContractPreviewScreen> alive(this);
    const SignaturePromptOptions options;
    const std::optional<QByteArray> png =
        ScreenPrompts::current().askSignature(this, title, options.message, options.savedSignature);
    if (!png || !alive) return;
    // The holder reloads and the paper is drawn again with the signature on it; the store names
    // the worker or the operator as the signer.
    hr().saveElectronicSignature(
        {.documentId = contractId_,
         .documentKey = options.documentKey,
         .documentType = QString::fromLatin1(SignatureDocumentType::contract),
         .png = *png,
         .signerName = options.signerName.value_or(QString()),
         .signerRole = signerRole});
}
