#pragma once

#include <QRandomGenerator>
#include <QString>

#include <optional>

class ProtectedStore;

// The legacy vault key in the per-user protected store. Older installations keyed the vault with
// it; it is read at every start, deleted once the vault has been converted, and written back by a
// restore of an old backup. Its value never goes to a file of the program or to the screen.
class VaultKeyService {
public:
    static QString entryName() { return QStringLiteral("pii_vault_sqlcipher_key_hex"); }

    explicit VaultKeyService(ProtectedStore &store,
                             QRandomGenerator &random = *QRandomGenerator::system());

    // The entry's text as stored, or none when there is no entry (or the store cannot be reached).
    std::optional<QString> readHexKey() const;
    // Stores the key in normal form, replacing any stored one; a malformed key stores nothing.
    void writeHexKey(const QString &key);
    void deleteHexKey();

private:
    ProtectedStore &store_;
    QRandomGenerator &random_;
};
