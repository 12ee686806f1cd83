#pragma once

#include "services/appearance/appearance_config.h"

#include <QByteArray>
#include <QString>

// Reads and writes the appearance file "app_settings.json" in the data folder.
class AppearanceConfigService {
public:
    // The file in the user's data folder.
    AppearanceConfigService();
    // Another file, for tests and tools.
    explicit AppearanceConfigService(QString filePath);

    // The file's path; its folder is created, with missing parents, when absent.
    QString filePath() const;

    // The stored record; a missing, unreadable or malformed file is replaced by the default.
    // Fails only when the default cannot be written.
    AppearanceConfig loadOrCreate() const;

    // Replaces the whole file with the record (UTF-8, two-space indent, no final line break).
    void save(const AppearanceConfig &config) const;

    // "pelmora" inside the user's Documents folder, created when missing.
    static QString dataFolder();

    // The file's bytes for a record.
    static QByteArray encode(const AppearanceConfig &config);

private:
    QString explicitPath_;
};
