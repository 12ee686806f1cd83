/*
 * Keeps one key under a fixed entry name in the protected store: writes are normalized by
 * VaultKeyExport first, while reads return the stored text without checking it.
 */
#include "services/keys/vault_key_service.h"

#include "services/platform/protected_store.h"
#include "services/keys/vault_key_export.h"

VaultKeyService::VaultKeyService(ProtectedStore &store, QRandomGenerator &random)
    : store_(store), random_(random) {}

std::optional<QString> VaultKeyService::readHexKey() const { return store_.read(entryName()); }

void VaultKeyService::writeHexKey(const QString &key) {
    store_.write(entryName(), VaultKeyExport::normalizeHexKey(key));
}

void VaultKeyService::deleteHexKey() { store_.remove(entryName()); }
