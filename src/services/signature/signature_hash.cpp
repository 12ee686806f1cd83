#include "services/signature/signature_hash.h"

#include <QCryptographicHash>
#include <QLatin1Char>

QString SignatureHash::of(qint64 documentId, const QString &documentKey,
                          const QString &documentType, const QByteArray &png,
                          const QString &signerRole) {
    const QString prefix = documentType + QLatin1Char('|') + QString::number(documentId) +
                           QLatin1Char('|') + documentKey + QLatin1Char('|') + signerRole +
                           QLatin1Char('|');
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(prefix.toUtf8());
    hash.addData(png);
    return QString::fromLatin1(hash.result().toHex());
}
