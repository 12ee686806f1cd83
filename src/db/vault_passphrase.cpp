/*
 * The environment is read again on each call, and an unset variable counts as an empty one.
 */
#include "db/vault_passphrase.h"

#include <QtGlobal>

QString VaultPassphrase::current() {
    const QString configured = qEnvironmentVariable(environmentVariable);
    return configured.isEmpty() ? defaultValue() : configured;
}

QString VaultPassphrase::defaultValue() { return QStringLiteral("vmqzrtwpyg5940hbxnce"); }
