#pragma once

#include "models/signature_save_request.h"

#include <QString>

#include <functional>

class HrController;
class QWidget;

// The approver signs on the pad, then `confirm` stores the signature together with the
// confirmation; a cancelled pad, or a screen closed meanwhile, confirms nothing. True when
// confirmed; a refusal is reported on the message bar while the screen is there, and leaves
// no signature behind.
bool signAndConfirm(QWidget *screen, HrController &hr, qint64 documentId, const char *documentType,
                    const QString &title, const QString &message,
                    const std::function<void(const SignatureSaveRequest &)> &confirm);

// The read-only card's text of a confirmed document: `signedLead`, the approver and the day of
// the signature; `unsignedText` for one confirmed without a signature.
QString confirmedNotice(HrController &hr, qint64 documentId, const char *documentType,
                        const QString &signedLead, const QString &unsignedText);
