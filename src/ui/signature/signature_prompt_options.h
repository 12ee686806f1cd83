#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The optional parts of a signature prompt.
struct SignaturePromptOptions {
    QString documentKey;
    QString message = QStringLiteral(
        "마우스나 펜으로 서명란에 서명하세요. 서명하면 시각·서명자가 기록에 남습니다.");
    // None: the store names the real signer (the worker of a contract, else the session actor).
    std::optional<QString> signerName;
    // The operator's saved signature, offered as "내 서명 사용".
    std::optional<QByteArray> savedSignature;
};
