/*
 * Opens a backup ZIP from disk and settles whether it can be restored before a database is
 * unpacked. Construction reads the small entries, remembers where both databases sit and adds up
 * the declared sizes; extraction then reuses those positions. The check against free disk space is
 * a separate call, which the caller has to make before extracting.
 */
#include "services/backup/backup_archive_file.h"

#include "services/backup/backup_archive.h"
#include "utils/app_error.h"

#include <algorithm>
#include <utility>

namespace {

const QString kOps = QStringLiteral("hr_ops.db");
const QString kVault = QStringLiteral("pii_vault.db");

// Rounds up to whole units of 1048576 bytes: 1 byte gives 1, and 1048577 bytes give 2.
QString megabytes(qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); }

}  // namespace

BackupArchiveFile::BackupArchiveFile(const QString &path)
    : zip_(ZipReader::fromFile(path)), details_(BackupArchive::readDetails(zip_)) {
    // readDetails() throws when either database is missing, so these lookups hold a value.
    opsIndex_ = *zip_.find(kOps);
    vaultIndex_ = *zip_.find(kVault);
    const qint64 ops = zip_.declaredSize(opsIndex_, kOps);
    const qint64 vault = zip_.declaredSize(vaultIndex_, kVault);
    for (const auto &[name, size] : {std::pair{kOps, ops}, std::pair{kVault, vault}}) {
        if (size > BackupArchive::kMaxDatabaseBytes) {
            throw FormatError(QStringLiteral("백업의 %1 항목이 너무 큽니다.").arg(name));
        }
    }
    declaredBytes_ = ops + vault + (details_.settingsBytes ? details_.settingsBytes->size() : 0);
    // Two databases of 2 GiB each pass the single limit, yet their 4 GiB total exceeds the 3 GiB
    // allowed together.
    if (declaredBytes_ > BackupArchive::kMaxRestoreBytes) {
        throw FormatError(
            QStringLiteral("백업의 압축을 풀면 %1 MB나 되어 복구할 수 없습니다. 복구할 수 있는 "
                           "자료는 모두 합쳐 %2 MB까지입니다.")
                .arg(megabytes(declaredBytes_), megabytes(BackupArchive::kMaxRestoreBytes)));
    }
}

void BackupArchiveFile::requireRoom(qint64 availableBytes) const {
    // An exact fit is accepted.
    if (declaredBytes_ <= availableBytes) return;
    throw FileSystemError(
        QStringLiteral("디스크 공간이 부족해 복구할 수 없습니다. (필요 %1 MB, 남은 공간 %2 MB)")
            .arg(megabytes(declaredBytes_), megabytes(std::max<qint64>(availableBytes, 0))));
}

void BackupArchiveFile::extractOps(StagingFile &target) const {
    zip_.extract(opsIndex_, kOps, BackupArchive::kMaxDatabaseBytes, target);
}

void BackupArchiveFile::extractVault(StagingFile &target, std::optional<qint64> prefix) const {
    zip_.extract(vaultIndex_, kVault, BackupArchive::kMaxDatabaseBytes, target, prefix);
}
