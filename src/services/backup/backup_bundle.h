#pragma once

#include "services/backup/backup_manifest.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A backup in memory: decoded from an archive, or about to be encoded into one.
struct BackupBundle {
    BackupManifest manifest;
    QByteArray opsBytes;            // the whole file "hr_ops.db"
    QByteArray vaultBytes;          // the whole file "pii_vault.db", encrypted as the vault is
    std::optional<QString> keyHex;  // the legacy vault key of an old backup
    std::optional<QByteArray> settingsBytes;  // "app_settings.json", byte for byte

    bool hasKey() const { return keyHex.has_value() && !keyHex->isEmpty(); }
};
