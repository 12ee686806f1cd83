#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class OpsDatabase;

// The line "마지막 백업: ..." of the storage card.
class BackupAgeLine {
public:
    BackupAgeLine() = delete;

    static QString text(const OpsDatabase &ops);
    // "마지막 백업: 없음", or the time to the minute with a blank for the "T".
    static QString textFor(const std::optional<QDateTime> &lastBackup);
};
