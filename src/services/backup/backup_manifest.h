#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

// The entry "manifest.json" of a backup: what marks the archive as this system's.
struct BackupManifest {
    QString createdAt;         // local ISO-8601 time of the backup; "" when the file has none
    int opsSchemaVersion = 0;  // carried for information only
    int vaultSchemaVersion = 0;
    bool includesKey = false;  // the archive carries "vault_key.hex"

    // "app" first, then the four fields in order.
    nlohmann::ordered_json toJson() const;
    // Refuses an object whose "app" is not exactly "pelmora"; missing fields read as empty and 0.
    static BackupManifest fromJson(const nlohmann::ordered_json &object);

    bool operator==(const BackupManifest &) const = default;
};
