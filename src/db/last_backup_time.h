#pragma once

#include <QDateTime>

#include <optional>

class OpsDatabase;

// When the data was last backed up, from the setting "last_backup_at"; none when it was never
// recorded or cannot be read.
std::optional<QDateTime> lastBackupTime(const OpsDatabase &db);
