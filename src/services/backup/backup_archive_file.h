#pragma once

#include "services/backup/backup_bundle.h"
#include "services/files/zip_reader.h"

#include <QString>

#include <optional>

class StagingFile;

// A backup archive read from its file, for the restore and its confirmation. The details are
// decoded as `BackupArchive::decode` reads them, but the databases stay in the archive until
// each is inflated in chunks onto a staging file, so no entry is ever held whole in memory.
// What the entries declare is weighed before any of them is written: an archive that would
// inflate beyond the limits or the free disk space is refused up front, and one that inflates
// beyond what it declares is refused as soon as it does.
class BackupArchiveFile {
public:
    // Throws FormatError as `decode` does, and for entries declared beyond the limits
    // (`BackupArchive::kMaxDatabaseBytes` each, `kMaxRestoreBytes` together); FileSystemError
    // when the file cannot be read.
    explicit BackupArchiveFile(const QString &path);

    // The bundle without database bytes.
    const BackupBundle &details() const { return details_; }
    // What a restore writes: both databases and the appearance file, as declared.
    qint64 declaredBytes() const { return declaredBytes_; }
    // Refuses, before anything is written, an archive that needs more than `availableBytes`.
    void requireRoom(qint64 availableBytes) const;

    // Inflates "hr_ops.db" / "pii_vault.db" onto the end of the file; with `prefix` only that
    // many first bytes of the vault.
    void extractOps(StagingFile &target) const;
    void extractVault(StagingFile &target, std::optional<qint64> prefix = std::nullopt) const;

private:
    ZipReader zip_;
    BackupBundle details_;
    quint64 opsIndex_ = 0;
    quint64 vaultIndex_ = 0;
    qint64 declaredBytes_ = 0;
};
