/*
 * Trims and parses one stored setting, turning a result that is no valid time into none.
 */
#include "db/last_backup_time.h"

#include "db/ops_database.h"
#include "utils/format.h"

std::optional<QDateTime> lastBackupTime(const OpsDatabase &db) {
    const QDateTime parsed =
        storedTimestamp(db.settingValue(QStringLiteral("last_backup_at")).trimmed());
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}
