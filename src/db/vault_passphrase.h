#pragma once

#include <QString>

// The passphrase that keys every vault. It is a setting: PELMORA_VAULT_PASSPHRASE overrides
// the built-in value, which stays the default so vaults keyed with it keep opening. A vault
// opens only with the passphrase it was keyed with, so the value must not change between runs.
// Never log, show or store it.
class VaultPassphrase {
public:
    static constexpr const char *environmentVariable = "PELMORA_VAULT_PASSPHRASE";

    // The environment value when set and not empty, otherwise the default.
    static QString current();
    static QString defaultValue();
};
