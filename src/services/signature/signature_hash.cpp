/*
 * Hashes the request's identifying fields and picture in one SHA-256 run.
 */
#include "services/signature/signature_hash.h"

#include <QCryptographicHash>
#include <QLatin1Char>

QString SignatureHash::of(const SignatureSaveRequest &request) {
    // Field order and separators are part of the digest: changing either makes hashes already
    // stored stop matching.
    const QString prefix = request.documentType + QLatin1Char('|') +
                           QString::number(request.documentId) + QLatin1Char('|') +
                           request.documentKey + QLatin1Char('|') + request.signerRole +
                           QLatin1Char('|');
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(prefix.toUtf8());
    hash.addData(request.png);
    return QString::fromLatin1(hash.result().toHex());
}
