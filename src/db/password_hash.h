#pragma once

#include <QString>

// The salted hash of access-lock passwords and of the unusable passwords of the accounts the
// system creates itself.
class PasswordHash {
public:
    PasswordHash() = delete;

    // SHA-256 of the UTF-8 bytes of salt, "::" and password, as 64 lower-case hex digits.
    static QString hashPassword(const QString &password, const QString &salt);
};
