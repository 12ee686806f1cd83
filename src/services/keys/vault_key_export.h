#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The vault key file: the legacy vault key saved by the operator, read back to open an old backup.
class VaultKeyExport {
public:
    VaultKeyExport() = delete;

    // JSON with app, kind, createdAt and key in that order, two-space indent, no final line break.
    static QByteArray encode(const QString &createdAt, const QString &key);
    // The key of a key file, or of a file holding only the 64 digits, in normal form.
    static QString decode(const QByteArray &bytes);
    // Trimmed and lower-cased; refused unless exactly 64 hexadecimal digits.
    static QString normalizeHexKey(const QString &text);
    // "PELMORA_VAULT-KEY_" yyyyMMdd "_" HHmmss ".key.json".
    static QString suggestedFileName(const QDateTime &localTime);

private:
    static bool isHexKey(const QString &text);
};
