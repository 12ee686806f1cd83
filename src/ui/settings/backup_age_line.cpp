#include "ui/settings/backup_age_line.h"

#include "state/backup_reminder.h"

QString BackupAgeLine::text(OpsDatabase &ops) { return textFor(BackupReminder::lastBackupAt(ops)); }

QString BackupAgeLine::textFor(const std::optional<QDateTime> &lastBackup) {
    if (!lastBackup) return QStringLiteral("마지막 백업: 없음");
    QString iso = lastBackup->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).left(16);
    iso.replace(QLatin1Char('T'), QLatin1Char(' '));
    return QStringLiteral("마지막 백업: ") + iso;
}
