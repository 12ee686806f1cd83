#pragma once

#include "models/signature_save_request.h"

#include <QString>

// The content hash stored with every electronic signature: it binds the picture to the document
// and signer role it was given for, so a picture copied onto another document no longer matches.
class SignatureHash {
public:
    SignatureHash() = delete;

    // SHA-256 of "TYPE|id|key|ROLE|" (UTF-8) followed by the PNG bytes, as 64 lower-case
    // hexadecimal digits. The signer's name is deliberately left out.
    static QString of(const SignatureSaveRequest &request);
};
