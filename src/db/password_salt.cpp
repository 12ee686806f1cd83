/*
 * Draws 16 random bytes, by default from the system generator, and returns them as 32 lower-case
 * hex digits.
 */
#include "db/password_salt.h"

#include <QByteArray>

QString PasswordSalt::newSaltHex() { return newSaltHex(*QRandomGenerator::system()); }

QString PasswordSalt::newSaltHex(QRandomGenerator &random) {
    QByteArray bytes(16, Qt::Uninitialized);
    for (char &b : bytes) b = static_cast<char>(random.bounded(256));
    return QString::fromLatin1(bytes.toHex());
}
