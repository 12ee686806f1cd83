#pragma once

#include "services/backup/backup_bundle.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class ZipReader;

// The backup ZIP, to and from memory. It reads and writes no file of its own, and treats the
// archive as untrusted: entries are looked up by name only and never become paths.
class BackupArchive {
public:
    BackupArchive() = delete;

    // Largest entry accepted: the databases, and the small text entries.
    static constexpr qint64 kMaxDatabaseBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr qint64 kMaxTextBytes = qint64(16) * 1024 * 1024;
    // Largest restore: everything an archive may inflate to on disk, together.
    static constexpr qint64 kMaxRestoreBytes = qint64(3) * 1024 * 1024 * 1024;

    static QByteArray encode(const BackupBundle &bundle);
    static BackupBundle decode(const QByteArray &zipBytes);
    // What `decode` reads before the databases, with its checks in its order (the two
    // databases only looked for): the bundle without database bytes.
    static BackupBundle readDetails(const ZipReader &zip);
    // "PELMORA_BACKUP_" yyyyMMdd "_" HHmmss ".zip".
    static QString suggestedFileName(const QDateTime &localTime);
};
