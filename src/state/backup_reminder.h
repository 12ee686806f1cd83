#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

class OpsDatabase;

// Whether the operator is due to back up, from the setting "last_backup_at" that the record
// store writes after each successful backup. A backup is due every seven days. "Now" defaults
// to the system clock.
class BackupReminder {
public:
    BackupReminder() = delete;

    static constexpr int intervalDays = 7;

    // None when the setting is missing, blank or not an ISO-8601 date and time.
    static std::optional<QDateTime> lastBackupAt(const OpsDatabase &db);
    static bool isDue(const OpsDatabase &db, const std::optional<QDateTime> &now = std::nullopt);
    static QString message(const OpsDatabase &db,
                           const std::optional<QDateTime> &now = std::nullopt);

private:
    // Whole days from `last` to `now`, cut toward zero (negative for a time in the future).
    static qint64 wholeDaysSince(const QDateTime &last, const QDateTime &now);
};
