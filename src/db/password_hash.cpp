/*
 * Hashes the salt as its text, not as decoded bytes, so equal inputs give equal digests.
 */
#include "db/password_hash.h"

#include <QCryptographicHash>

QString PasswordHash::hashPassword(const QString &password, const QString &salt) {
    const QByteArray input = salt.toUtf8() + QByteArrayLiteral("::") + password.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex());
}
