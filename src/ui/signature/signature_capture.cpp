/*
 * Runs the signature dialog modally and turns its outcome into an optional PNG, which the second
 * function hands to a caller-supplied saver. The dialog's nested event loop can destroy widgets
 * meanwhile, so one function watches the dialog and the other the calling screen before touching
 * anything further.
 */
#include "ui/signature/signature_capture.h"

#include "ui/signature/signature_capture_dialog.h"

#include <QPointer>

std::optional<QByteArray>
captureElectronicSignature(QWidget *context, const QString &title, const QString &message,
                           const std::optional<QByteArray> &savedSignature) {
    // On the heap and watched: closing the calling screen deletes the dialog with it.
    const QPointer<SignatureCaptureDialog> dialog(
        new SignatureCaptureDialog(title, message, savedSignature, context));
    const int result = dialog->exec();
    // Null here means the dialog was destroyed during exec(), so its picture can no longer be
    // read.
    if (!dialog) {
        return std::nullopt;
    }
    std::optional<QByteArray> png;
    if (result == QDialog::Accepted) {
        png = dialog->signaturePng();
    }
    delete dialog.data();
    return png;
}

bool promptAndSaveSignature(QWidget *context, const SignatureSaver &save, qint64 documentId,
                            const QString &documentType, const QString &signerRole,
                            const QString &title, const SignaturePromptOptions &options) {
    const QPointer<QWidget> screen(context);
    const std::optional<QByteArray> png =
        captureElectronicSignature(context, title, options.message, options.savedSignature);
    // A null context is allowed and does not count as a vanished screen; only a context that was
    // given and has since been destroyed stops the save.
    if (!png || (context && !screen)) {
        return false;
    }
    save(SignatureSaveRequest{.documentId = documentId,
                              .documentKey = options.documentKey,
                              .documentType = documentType,
                              .png = *png,
                              .signerName = options.signerName.value_or(QString()),
                              .signerRole = signerRole});
    return true;
}
