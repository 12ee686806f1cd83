/*
 * Asks for a signature and hands it to the caller's confirmation, then words the notice for a
 * confirmed document. Both functions use the approver role, so the notice finds the signature
 * saved under that role.
 */
#include "ui/settlement/settlement_signing.h"

#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/signature/signature_prompt_options.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QPointer>
#include <QWidget>

bool signAndConfirm(QWidget *screen, HrController &hr, qint64 documentId, const char *documentType,
                    const QString &title, const QString &message,
                    const std::function<void(const SignatureSaveRequest &)> &confirm) {
    // The screen may be destroyed while the prompt is open, so it is checked before it is used
    // again.
    const QPointer<QWidget> alive(screen);
    try {
        const std::optional<QByteArray> png =
            ScreenPrompts::current().askSignature(screen, title, message, hr.savedSignaturePng());
        // A cancelled prompt or a vanished screen ends here without confirming anything or showing
        // a message.
        if (!png || !alive) return false;
        // No name: the store signs in the session actor's.
        confirm(SignatureSaveRequest{.documentId = documentId,
                                     .documentType = QString::fromLatin1(documentType),
                                     .png = *png,
                                     .signerRole = QString::fromLatin1(SignerRole::approver)});
        // True means that confirm returned without throwing.
        return true;
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(screen, errorText(e));
        return false;
    }
}

QString confirmedNotice(HrController &hr, qint64 documentId, const char *documentType,
                        const QString &signedLead, const QString &unsignedText) {
    // Without a stored signature the plain text is returned; otherwise the first ten characters of
    // the signing time give its date, as in "2025-03-04".
    const std::optional<ElectronicSignature> signature = hr.store().ops().signatureOf(
        QString::fromLatin1(documentType), documentId, QString::fromLatin1(SignerRole::approver));
    return signature ? signedLead + signature->signerName + QStringLiteral(" 전자서명 ") +
                           signature->signedAt.left(10)
                     : unsignedText;
}
