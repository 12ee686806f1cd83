#pragma once

#include <QRandomGenerator>
#include <QString>

#include <functional>

// Hands out a fresh salt text each time it is called; the record store passes its own.
using SaltSource = std::function<QString()>;

class PasswordSalt {
public:
    PasswordSalt() = delete;

    // 16 bytes from the system's secure random source, as 32 lower-case hex digits; usable
    // directly as a SaltSource.
    static QString newSaltHex();
    static QString newSaltHex(QRandomGenerator &random);
};
