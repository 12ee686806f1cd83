#include "db/hr_store.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/ops_schema.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "db/vault_schema.h"
#include "services/backup/backup_archive.h"
#include "db/last_backup_time.h"
#include "services/backup/backup_archive_file.h"
#include "services/backup/database_file_swap.h"
#include "services/files/file_steps.h"
#include "services/backup/restore_journal.h"
#include "services/files/staging_file.h"
#include "services/files/synced_file.h"
#include "services/keys/vault_key_export.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <exception>
#include <utility>
#include <vector>

namespace {

const QString kSettingsFileName = QStringLiteral("app_settings.json");

QString settingsPathBeside(const QString &databasePath) {
    return QFileInfo(databasePath).dir().filePath(kSettingsFileName);
}

QTemporaryDir makeTempDir(const QString &prefix) {
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!dir.isValid()) {
        qWarning().noquote() << "pelmora: temporary folder:" << dir.errorString();
        throw FileSystemError(QStringLiteral("임시 폴더를 만들 수 없습니다. 임시 폴더의 빈 공간과 "
                                             "쓰기 권한을 확인하세요."));
    }
    return dir;
}

void foldLog(SqliteConnection &db) { db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); }

// One statement reads the database as one snapshot. The copy of a keyed vault is keyed the same.
void copyDatabase(SqliteConnection &db, const QString &target) {
    QFile::remove(target);
    foldLog(db);
    db.exec(QStringLiteral("VACUUM INTO ?"), {target});
}

std::optional<QByteArray> readIfExists(const QString &path) {
    if (!QFileInfo::exists(path)) return std::nullopt;
    return SyncedFile::read(path);
}

// The vault check opens a throwaway copy, because opening with a legacy key converts the file:
// the staged file itself must reach the store unchanged so the store's own open converts it and
// forgets the key.
bool vaultOpens(const QString &stagedVault, const std::optional<QString> &key) {
    const QTemporaryDir dir = makeTempDir(QStringLiteral("pelmora_vault_chk_"));
    const QString copy = dir.filePath(QStringLiteral("pii_vault.db"));
    if (!QFile::copy(stagedVault, copy)) return false;
    try {
        OpenedVault opened = VaultDatabase::openEncrypted(copy, VaultPassphrase::current(), key);
        opened.db->close();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// An operations file is accepted when it is an intact SQLite database with tables, of a schema
// this program can migrate from. It is only read here.
void checkOperationsFile(const QString &stagedOps) {
    const QString damaged = QStringLiteral(
        "백업의 운영 데이터(hr_ops.db)가 손상되었거나 데이터베이스가 아니어서 복구할 수 없습니다.");
    qint64 version = 0;
    qint64 tables = 0;
    QString integrity;
    try {
        SqliteConnection db(stagedOps);
        db.exec(QStringLiteral("PRAGMA query_only = ON"));
        version = scalarInt(db, QStringLiteral("PRAGMA user_version"));
        tables = scalarInt(
            db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
        integrity = asString(db.queryOne(QStringLiteral("PRAGMA quick_check"))->at(0));
        db.close();
    } catch (const std::exception &) {
        DatabaseFileSwap::removeCompanions(stagedOps);
        throw FormatError(damaged);
    }
    DatabaseFileSwap::removeCompanions(stagedOps);
    if (integrity != QStringLiteral("ok") || tables == 0) throw FormatError(damaged);
    if (version > OpsSchema::currentVersion) {
        throw FormatError(QStringLiteral(
            "이 백업은 더 새 버전의 프로그램에서 만든 것이라 이 버전에서는 복구할 수 없습니다."));
    }
}

// The stored legacy key, which a restore may change besides the files, so that a failed restore
// can put it back.
class RestoredKey {
public:
    explicit RestoredKey(VaultKeyService &keys) : keys_(keys), previousKey_(keys.readHexKey()) {}

    bool hadKey() const { return previousKey_.has_value(); }
    void store(const QString &key) {
        written_ = true;
        keys_.writeHexKey(key);
    }
    // As far as it can: the failure being handled is the one to report.
    void putBack() noexcept {
        try {
            if (written_ && previousKey_) keys_.writeHexKey(*previousKey_);
            if (written_ && !previousKey_) keys_.deleteHexKey();
        } catch (const std::exception &) {
        }
    }

private:
    VaultKeyService &keys_;
    std::optional<QString> previousKey_;
    bool written_ = false;
};

// Staged files that no journal names yet are removed when the restore stops before one does.
class StagedFiles {
public:
    explicit StagedFiles(std::vector<DatabaseFileSwap *> swaps) : swaps_(std::move(swaps)) {}
    ~StagedFiles() {
        for (DatabaseFileSwap *swap : swaps_) {
            try {
                swap->discard();
            } catch (const std::exception &) {
            }
        }
    }
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    // The journal names them from now on.
    void handOver() { swaps_.clear(); }

private:
    std::vector<DatabaseFileSwap *> swaps_;
};

// Enough of the vault's first pages for its schema, so that a key that does not fit or an
// entry that is no vault is refused before the whole entry is written out.
constexpr qint64 kVaultHeadBytes = 1024 * 1024;

bool vaultHeadOpens(const BackupArchiveFile &archive, const std::optional<QString> &key) {
    const QTemporaryDir dir = makeTempDir(QStringLiteral("pelmora_vault_chk_"));
    const QString head = dir.filePath(QStringLiteral("pii_vault.db"));
    {
        StagingFile file(head);
        archive.extractVault(file, kVaultHeadBytes);
        file.finish();
    }
    // An empty vault entry would open as a new, empty vault and silently drop all personal data.
    return FileSteps::size(head) > 0 &&
           VaultDatabase::opensWith(head, VaultPassphrase::current(), key);
}

// The restored files passed every check before they were installed, yet did not open (a
// table the upgrade needs is missing, a row the start-up cannot read): the backup is at fault,
// not this PC, so the operator hears that the current data stays. A full disk, a locked or
// read-only file keeps its own sentence.
std::exception_ptr refusalOfRestoredFiles(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const SqliteError &e) {
        switch (e.fault()) {
        case DatabaseFault::diskFull:
        case DatabaseFault::readOnly:
        case DatabaseFault::busy:
        case DatabaseFault::cannotOpen:
        case DatabaseFault::ioError:
        case DatabaseFault::outOfMemory:
            return failure;
        default:
            break;
        }
    } catch (const FileSystemError &) {
        return failure;
    } catch (...) {
    }
    return std::make_exception_ptr(FormatError(QStringLiteral(
        "백업의 운영 데이터(hr_ops.db)를 이 프로그램에서 열 수 없어 복구하지 않았습니다. 지금 "
        "데이터는 그대로입니다. 다른 백업을 고르세요.")));
}

}  // namespace

QString HrStore::backupToZip(const QString &path) {
    const QTemporaryDir work = makeTempDir(QStringLiteral("pelmora_bak_"));
    const QString opsCopy = work.filePath(QStringLiteral("hr_ops.db"));
    const QString vaultCopy = work.filePath(QStringLiteral("pii_vault.db"));
    copyDatabase(ops().db(), opsCopy);
    copyDatabase(vault().db(), vaultCopy);

    BackupBundle bundle;
    bundle.manifest.createdAt = nowIso();
    bundle.manifest.opsSchemaVersion = OpsSchema::currentVersion;
    bundle.manifest.vaultSchemaVersion = VaultSchema::currentVersion;
    bundle.manifest.includesKey = false;
    bundle.opsBytes = SyncedFile::read(opsCopy);
    bundle.vaultBytes = SyncedFile::read(vaultCopy);
    bundle.settingsBytes = readIfExists(settingsPathBeside(ops().path));

    SyncedFile::writeOwnerOnly(path, BackupArchive::encode(bundle));
    ops().putSetting(QStringLiteral("last_backup_at"), nowIso());
    return path;
}

RestoreReport HrStore::restoreFromZip(const QString &path, const std::optional<QString> &keyText) {
    // Only the small entries are read here; the databases stay in the archive until staged.
    const BackupArchiveFile archive(path);
    const BackupBundle &bundle = archive.details();

    std::optional<QString> key;
    bool keyIsStored = false;
    if (keyText && !keyText->trimmed().isEmpty()) {
        key = VaultKeyExport::normalizeHexKey(*keyText);
    } else if (bundle.hasKey()) {
        key = VaultKeyExport::normalizeHexKey(*bundle.keyHex);
    } else {
        key = keyService_.readHexKey();
        keyIsStored = true;
    }
    const QString folder = QFileInfo(ops().path).absolutePath();
    archive.requireRoom(QStorageInfo(folder).bytesAvailable());

    const QString cannotOpen =
        QStringLiteral("백업을 열 수 없습니다. 예전 백업이면 그때 받아 둔 키 파일을 지정하세요.");
    if (!vaultHeadOpens(archive, key)) throw FormatError(cannotOpen);

    // Every file is staged complete and checked before anything live is touched.
    DatabaseFileSwap opsSwap(ops().path);
    DatabaseFileSwap vaultSwap(vault().path);
    DatabaseFileSwap settingsSwap(settingsPathBeside(ops().path));
    std::vector<DatabaseFileSwap *> swaps{&opsSwap, &vaultSwap};
    if (bundle.settingsBytes) swaps.push_back(&settingsSwap);
    StagedFiles staged(swaps);
    for (DatabaseFileSwap *swap : swaps) swap->prepare();

    {
        StagingFile file(vaultSwap.stagedPath());
        archive.extractVault(file);
        file.finish();
    }
    if (!vaultOpens(vaultSwap.stagedPath(), key)) throw FormatError(cannotOpen);
    {
        StagingFile file(opsSwap.stagedPath());
        archive.extractOps(file);
        file.finish();
    }
    checkOperationsFile(opsSwap.stagedPath());
    if (bundle.settingsBytes) settingsSwap.stage(*bundle.settingsBytes);

    RestoredKey restoredKey(keyService_);
    const bool storesKey = key && key->size() == 64 && !keyIsStored;
    // From here a crash is finished or undone by the next open, as the journal says.
    RestoreJournal journal = RestoreJournal::begin(
        folder, std::vector<const DatabaseFileSwap *>(swaps.begin(), swaps.end()),
        storesKey && !restoredKey.hadKey());
    staged.handOver();
    // Everything committed is in the main files before they are closed and set aside.
    foldLog(ops().db());
    foldLog(vault().db());
    closeConnections();

    bool opening = false;
    try {
        journal.install();
        if (storesKey) restoredKey.store(*key);
        opening = true;
        openFiles();
    } catch (...) {
        const std::exception_ptr failure =
            opening ? refusalOfRestoredFiles(std::current_exception()) : std::current_exception();
        // All files go back together: one backup's operations file never stays paired with
        // another's vault. A file that cannot be put back leaves the journal in place, so the
        // next open carries on, and that failure is the one reported.
        journal.rollBack();
        restoredKey.putBack();
        journal.remove();
        openFiles();
        std::rethrow_exception(failure);
    }
    try {
        journal.commit();
    } catch (const std::exception &) {
        // The restored files are open and in place; the next open drops the kept ones.
    }
    // The archive is itself a backup: the restored data was backed up no later than it was
    // made, though its own file was copied just before that time was written.
    const QDateTime made = storedTimestamp(bundle.manifest.createdAt);
    const std::optional<QDateTime> recorded = lastBackupTime(ops());
    if (made.isValid() && (!recorded || *recorded < made)) {
        ops().putSetting(QStringLiteral("last_backup_at"),
                         made.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    }
    return RestoreReport{static_cast<int>(ops().employees().size())};
}

QString HrStore::exportVaultKey(const QString &path) {
    const std::optional<QString> key = keyService_.readHexKey();
    if (!key || key->size() != 64) {
        throw StateError(QStringLiteral("키 파일을 만들 수 없습니다."));
    }
    SyncedFile::writeOwnerOnly(path, VaultKeyExport::encode(nowIso(), *key));
    return path;
}

bool HrStore::hasLegacyVaultHex() const {
    const std::optional<QString> key = keyService_.readHexKey();
    return key && key->size() == 64;
}
