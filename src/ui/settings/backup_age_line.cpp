/*
 * Turns an optional time of the last backup into one display line: `text` looks the time up,
 * `textFor` formats it.
 */
#include "ui/settings/backup_age_line.h"

#include "state/backup_reminder.h"

QString BackupAgeLine::text(const OpsDatabase &ops) {
    return textFor(BackupReminder::lastBackupAt(ops));
}

QString BackupAgeLine::textFor(const std::optional<QDateTime> &lastBackup) {
    if (!lastBackup) return QStringLiteral("마지막 백업: 없음");
    return QStringLiteral("마지막 백업: ") +
           lastBackup->toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
