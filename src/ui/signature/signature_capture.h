#pragma once

#include "ui/signature/signature_prompt_options.h"
#include "ui/signature/signature_save_request.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

inline const QString kSignatureCaptureMessage =
    QStringLiteral("마우스나 펜으로 서명란에 서명하세요.");

// The signature dialog over the calling screen: the PNG drawn (520 x 180 on white) or the saved
// signature reused, or none when the operator cancelled.
std::optional<QByteArray>
captureElectronicSignature(QWidget *context, const QString &title,
                           const QString &message = kSignatureCaptureMessage,
                           const std::optional<QByteArray> &savedSignature = std::nullopt);

// Captures a signature and hands it to `save` for the document, key and role (an empty signer
// name when none is given, which the store turns into the real signer's). False when cancelled or
// when the calling screen went away meanwhile; a failure of `save` passes to the caller.
bool promptAndSaveSignature(QWidget *context, const SignatureSaver &save, qint64 documentId,
                            const QString &documentType, const QString &signerRole,
                            const QString &title, const SignaturePromptOptions &options = {});
