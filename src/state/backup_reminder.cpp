/*
 * Measures the time since the last backup in full days and turns it into a due flag or a message
 * for the operator. Both read the stored time anew on each call, and no stored time counts as due.
 */
#include "state/backup_reminder.h"

#include "db/last_backup_time.h"
#include "db/ops_database.h"

namespace {

QDateTime nowOr(const std::optional<QDateTime> &now) {
    return now ? *now : QDateTime::currentDateTime();
}

}  // namespace

std::optional<QDateTime> BackupReminder::lastBackupAt(const OpsDatabase &db) {
    return lastBackupTime(db);
}

// Counts elapsed 24-hour spans, not calendar dates: 6 days and 23 hours give 6, which is not yet
// due, while exactly 7 days give 7, which is.
qint64 BackupReminder::wholeDaysSince(const QDateTime &last, const QDateTime &now) {
    // Integer division cuts toward zero, as the day count must.
    return last.msecsTo(now) / (qint64(24) * 60 * 60 * 1000);
}

bool BackupReminder::isDue(const OpsDatabase &db, const std::optional<QDateTime> &now) {
    const std::optional<QDateTime> last = lastBackupAt(db);
    if (!last) return true;
    return wholeDaysSince(*last, nowOr(now)) >= intervalDays;
}

QString BackupReminder::message(const OpsDatabase &db, const std::optional<QDateTime> &now) {
    const std::optional<QDateTime> last = lastBackupAt(db);
    if (!last) return QStringLiteral("아직 백업한 적이 없습니다. 설정에서 백업하세요.");
    const qint64 days = wholeDaysSince(*last, nowOr(now));
    if (days > 0) {
        return QStringLiteral("마지막 백업이 %1일 전입니다. %2일마다 백업하세요.")
            .arg(days)
            .arg(intervalDays);
    }
    return QStringLiteral("마지막 백업: 오늘");
}
