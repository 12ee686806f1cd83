#include "db/last_backup_time.h"

#include "db/ops_database.h"

std::optional<QDateTime> lastBackupTime(OpsDatabase &db) {
    const QString text = db.settingValue(QStringLiteral("last_backup_at")).trimmed();
    if (text.isEmpty()) return std::nullopt;
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}
