/*
 * Takes a store through backup, restore and key export, and checks what is left on disk after
 * success and after failure. Most archives start from backupOfKim: bundleOfKim decodes its zip, a
 * test changes one entry, archiveOf encodes it again, and restoreFromZip receives the result.
 * Refusal tests first move the live data on from the backup, so a restore that went through by
 * mistake would show in the names, the settings or the file bytes. The fixture points TMPDIR at a
 * folder of its own before it opens the store and puts it back after the store is gone.
 */
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/ops_schema.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "services/backup/backup_archive.h"
#include "services/keys/vault_key_export.h"
#include "services/keys/vault_key_service.h"
#include "support/store_fixture.h"
#include "support/refusals.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "support/zip_test_kit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>

namespace {

// Lower case is the form the key export is expected to return, even when the stored entry is in
// capitals.
const QString kLegacyHex =
    QStringLiteral("4b1d7e0c9a2f3e5d6c8b7a9f0e1d2c3b4a5f6e7d8c9b0a1f2e3d4c5b6a7f8e9d");
// Well formed, so it gets past the format check and fails on the vault itself, unlike the
// malformed text "abc".
const QString kOtherHex =
    QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
// The two settings texts differ, so reading the file back tells whether a restore replaced it.
const QByteArray kSettingsAtBackup = QByteArrayLiteral("{\n  \"themeId\": \"forest\"\n}");
const QByteArray kSettingsLater = QByteArrayLiteral("{\n  \"themeId\": \"black\"\n}");
// One sentence covers a missing key, a wrong key and an empty vault entry.
const QString kCannotOpen =
    QStringLiteral("백업을 열 수 없습니다. 예전 백업이면 그때 받아 둔 키 파일을 지정하세요.");

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Creates missing parent folders. The assertion needs a void function and leaves just this helper,
// so the calling test goes on after a failed open.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A database file built by hand and returned as the bytes an archive entry would carry.
QByteArray databaseBytes(const QString &path,
                         const std::function<void(SqliteConnection &)> &build) {
    // A database left from an earlier call would be opened with its tables and key still in place.
    QFile::remove(path);
    {
        // The inner scope ends the connection before the file is read, so the bytes hold what
        // build wrote.
        SqliteConnection db(path);
        build(db);
    }
    return readFile(path);
}

constexpr std::filesystem::perms kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The result is compared for equality with kOwnerOnly, so an extra group, other or special bit
// fails the test.
std::filesystem::perms permissionsOf(const QString &path) {
    return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::mask;
}

// Hidden names are included so that leftovers starting with a dot show up. QDir sorts by name,
// which lets tests compare whole lists; a missing folder gives an empty list.
QStringList namesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class HrStoreBackupTest : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        const QString documentsFolder = testsupport::freshDir(QStringLiteral("documents"));
        scratch = testsupport::freshDir(QStringLiteral("scratch"));
        // The store's temporary folders land here, so a test can see that none is left behind.
        savedTmp = qgetenv("TMPDIR");
        tmp = testsupport::freshDir(QStringLiteral("tmp"));
        // Set before the store opens, so whatever it creates from then on lands in the watched
        // folder.
        qputenv("TMPDIR", tmp.toUtf8());
        openStore(documentsFolder);
    }
    void TearDown() override {
        // The store goes first, so that its closing still runs under the redirected TMPDIR.
        store.reset();
        qputenv("TMPDIR", savedTmp);
    }

    // With an empty name this is the data folder itself, which is how the directory listings use
    // it.
    QString dataFile(const QString &name) const {
        return QDir(documents).filePath(QStringLiteral("pelmora/") + name);
    }
    QString scratchFile(const QString &name) const { return QDir(scratch).filePath(name); }

    qint64 addEmployee(const QString &employeeNo, const QString &name) {
        return store->ops().insertEmployee(
            testsupport::employee({.employeeNo = employeeNo,
                                   .name = name,
                                   .departmentId = store->ops().departments().front().id,
                                   .positionId = store->ops().positions().front().id,
                                   .hireDate = QStringLiteral("2024-01-02")}));
    }
    void addIdentity(qint64 employeeId, const QString &nationalId) {
        store->vault().upsertIdentity(testsupport::koreanIdentity(employeeId, nationalId));
    }
    QStringList employeeNames() {
        QStringList names;
        for (const Employee &e : store->ops().employees()) names << e.name;
        return names;
    }

    // Both live files with every committed change folded into them.
    std::pair<QByteArray, QByteArray> liveBytes() {
        // Without the checkpoint a change could sit in the -wal file and a comparison of the main
        // files would miss it. TRUNCATE also empties the log.
        store->ops().db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        store->vault().db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return {readFile(dataFile(QStringLiteral("hr_ops.db"))),
                readFile(dataFile(QStringLiteral("pii_vault.db")))};
    }

    // A backup of one employee with an identity number, made while the write-ahead log still
    // holds the change, with the appearance file of that time.
    QString backupOfKim() {
        // Inserts E001 on each call, so a test calls this once, directly or through bundleOfKim.
        // The id is kept for later identity lookups.
        kim = addEmployee(QStringLiteral("E001"), QStringLiteral("김하늘"));
        addIdentity(kim, QStringLiteral("900101-1234567"));
        writeFile(dataFile(QStringLiteral("app_settings.json")), kSettingsAtBackup);
        // The out folder is normally absent in the fresh scratch folder, so the backup has to
        // create it.
        return store->backupToZip(scratchFile(QStringLiteral("out/backup.zip")));
    }

    // The bundle of a fresh backup, for building archives with one entry changed.
    BackupBundle bundleOfKim() { return BackupArchive::decode(readFile(backupOfKim())); }
    // A repeated name overwrites the earlier archive, so a path must be used before the name is
    // given to another bundle.
    QString archiveOf(const BackupBundle &bundle, const QString &name) {
        const QString path = scratchFile(name);
        writeFile(path, BackupArchive::encode(bundle));
        return path;
    }

    // A vault as older installations left it: keyed with a raw 64-digit key.
    QByteArray legacyVaultBytes() {
        // The identity belongs to employee id 1 and differs from Kim's number, so reading it back
        // tells which vault is live.
        return databaseBytes(
            scratchFile(QStringLiteral("legacy_vault.db")), [](SqliteConnection &db) {
                testsupport::fillRawKeyedVault(
                    db, kLegacyHex,
                    testsupport::koreanIdentity(1, QStringLiteral("800202-2345678")));
            });
    }

    QString scratch;
    QString tmp;
    QByteArray savedTmp;
    qint64 kim = 0;
};

TEST_F(HrStoreBackupTest, BackupThenRestoreBringsBackTheBackedUpDataAndAppearance) {
    const QString archive = backupOfKim();
    EXPECT_EQ(permissionsOf(archive), kOwnerOnly);
    EXPECT_FALSE(store->ops().settingValue(QStringLiteral("last_backup_at")).isEmpty());
    EXPECT_TRUE(namesIn(tmp).isEmpty());

    // Everything added from here to the restore is newer than the backup and must be gone
    // afterwards: the employee, the identity and the settings text.
    const qint64 later = addEmployee(QStringLiteral("E002"), QStringLiteral("이바다"));
    addIdentity(later, QStringLiteral("910202-2345678"));
    writeFile(dataFile(QStringLiteral("app_settings.json")), kSettingsLater);

    const RestoreReport report = store->restoreFromZip(archive, std::nullopt);

    EXPECT_EQ(report.employeeCount, 1);
    EXPECT_EQ(employeeNames(), QStringList{QStringLiteral("김하늘")});
    EXPECT_EQ(store->vault().identity(kim)->nationalId, QStringLiteral("900101-1234567"));
    // Shows that the vault was replaced along with the operations file; otherwise an identity
    // would remain for an employee who no longer exists.
    EXPECT_FALSE(store->vault().identity(later).has_value());
    EXPECT_EQ(store->status().identityCount, 1);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("app_settings.json"))), kSettingsAtBackup);
    // Both databases take writes again, and nothing of the swap is left beside them.
    addEmployee(QStringLiteral("E003"), QStringLiteral("박산"));
    addIdentity(kim, QStringLiteral("900101-7654321"));
    // Kim from the backup plus E003; E002 is not among them.
    EXPECT_EQ(store->ops().employees().size(), 2u);
    // The full list is compared, so a leftover staging or rollback file fails the test. The -wal
    // and -shm files belong here because both databases are open and have just been written.
    EXPECT_EQ(
        namesIn(dataFile(QString())),
        (QStringList{QStringLiteral("app_settings.json"), QStringLiteral("hr_ops.db"),
                     QStringLiteral("hr_ops.db-shm"), QStringLiteral("hr_ops.db-wal"),
                     QStringLiteral("pelmora.lock"), QStringLiteral("pii_vault.db"),
                     QStringLiteral("pii_vault.db-shm"), QStringLiteral("pii_vault.db-wal")}));
    EXPECT_TRUE(namesIn(tmp).isEmpty());
    // A vault keyed with the passphrase needs no legacy key, so none was stored.
    EXPECT_FALSE(keys.read(VaultKeyService::entryName()).has_value());
}

TEST_F(HrStoreBackupTest, ArchiveHoldsUnfoldedChangesAndItsVaultStaysEncrypted) {
    const BackupBundle bundle = bundleOfKim();
    EXPECT_EQ(bundle.manifest.opsSchemaVersion, OpsSchema::currentVersion);
    EXPECT_EQ(bundle.manifest.vaultSchemaVersion, 2);
    EXPECT_FALSE(bundle.manifest.includesKey);
    EXPECT_EQ(bundle.settingsBytes, std::optional<QByteArray>(kSettingsAtBackup));

    const QString opsCopy = scratchFile(QStringLiteral("ops_copy.db"));
    // The copy has no -wal file beside it, so Kim's row can be found just if the entry itself
    // contains it.
    writeFile(opsCopy, bundle.opsBytes);
    {
        SqliteConnection db(opsCopy);
        EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM employees WHERE name = ?"),
                            {QStringLiteral("김하늘")}),
                  1);
    }

    const QString vaultCopy = scratchFile(QStringLiteral("vault_copy.db"));
    writeFile(vaultCopy, bundle.vaultBytes);
    {
        SqliteConnection db(vaultCopy);
        try {
            // SQLite reads the file at the first query, not at the open, so the refusal is
            // expected here. Without the key the encrypted header does not look like a database.
            db.queryOne(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            ADD_FAILURE() << "the vault copy opened without its passphrase";
        } catch (const SqliteError &e) {
            EXPECT_EQ(e.libraryText(), QStringLiteral("file is not a database"));
        }
    }
    // Declared before the vault that works on its connection, so the connection is destroyed last.
    OpenedVault opened = VaultDatabase::openEncrypted(vaultCopy, VaultPassphrase::current());
    VaultDatabase vault(*opened.db, vaultCopy);
    EXPECT_EQ(vault.identity(kim)->nationalId, QStringLiteral("900101-1234567"));
}

TEST_F(HrStoreBackupTest, TemporaryFolderWithSingleQuoteStillCopiesTheDatabases) {
    // An apostrophe would end an SQL string literal early if the path were put into a statement
    // unescaped.
    const QString quoted = QDir(tmp).filePath(QStringLiteral("it's here"));
    QDir().mkpath(quoted);
    // Changed after the store was opened, so the backup must take the folder from the environment
    // when it runs. TearDown restores the variable.
    qputenv("TMPDIR", quoted.toUtf8());
    const BackupBundle bundle = bundleOfKim();
    EXPECT_FALSE(bundle.opsBytes.isEmpty());
    EXPECT_FALSE(bundle.vaultBytes.isEmpty());
    EXPECT_TRUE(namesIn(quoted).isEmpty());
}

TEST_F(HrStoreBackupTest, FailedBackupLeavesNoTemporaryFolderAndNoBackupMark) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하늘"));
    // The target's parent is a file, so the archive cannot be written.
    writeFile(scratchFile(QStringLiteral("blocker")), "x");
    EXPECT_THROW(store->backupToZip(scratchFile(QStringLiteral("blocker/backup.zip"))),
                 FileSystemError);
    EXPECT_TRUE(namesIn(tmp).isEmpty());
    // The mark may be set just after the archive is in place; set earlier, it would report a
    // backup that does not exist.
    EXPECT_TRUE(store->ops().settingValue(QStringLiteral("last_backup_at")).isEmpty());
}

TEST_F(HrStoreBackupTest, ArchiveReplacesAnEarlierFileAsOwnerOnly) {
    const QString target = scratchFile(QStringLiteral("out/backup.zip"));
    writeFile(target, "earlier");
    // Opens the old file to group and others, so the owner-only result shows that its permissions
    // were not carried over.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
    backupOfKim();
    EXPECT_EQ(permissionsOf(target), kOwnerOnly);
    // Decoding proves that the old text was replaced by a complete archive; the listing after it
    // proves that no partial file stayed beside it.
    EXPECT_EQ(BackupArchive::decode(readFile(target)).manifest.opsSchemaVersion,
              OpsSchema::currentVersion);
    EXPECT_EQ(namesIn(scratchFile(QStringLiteral("out"))),
              QStringList{QStringLiteral("backup.zip")});
}

// Every refused archive leaves the live files byte for byte as they were, the appearance file
// and the protected store unchanged, and the store open on the current data.
TEST_F(HrStoreBackupTest, RefusedArchivesChangeNothing) {
    const BackupBundle good = bundleOfKim();
    // Now the live store has two employees and the backup one, so a restore that slipped through
    // would lose a name.
    addEmployee(QStringLiteral("E002"), QStringLiteral("이바다"));
    writeFile(dataFile(QStringLiteral("app_settings.json")), kSettingsLater);

    BackupBundle garbageOps = good;
    garbageOps.opsBytes = QByteArray(8192, 'z');

    BackupBundle newerSchema = good;
    const QString newerFile = scratchFile(QStringLiteral("newer.db"));
    writeFile(newerFile, good.opsBytes);
    // The temporary connection is gone at the end of this statement, so the read that follows sees
    // the raised version. One above the current version is the smallest value that counts as
    // newer.
    SqliteConnection(newerFile).exec(
        QStringLiteral("PRAGMA user_version = %1").arg(OpsSchema::currentVersion + 1));
    newerSchema.opsBytes = readFile(newerFile);

    BackupBundle legacyVault = good;
    legacyVault.vaultBytes = legacyVaultBytes();

    BackupBundle emptyVault = good;
    emptyVault.vaultBytes.clear();

    const QString noManifest = scratchFile(QStringLiteral("no_manifest.zip"));
    // Built entry by entry, because archiveOf starts from a bundle and a bundle carries a
    // manifest.
    writeFile(noManifest, ziptest::makeZip({{QStringLiteral("hr_ops.db"), good.opsBytes},
                                            {QStringLiteral("pii_vault.db"), good.vaultBytes}}));

    // The key text is what a user would type with the archive; the message is compared in full.
    struct Case {
        const char *label;
        QString archive;
        std::optional<QString> keyText;
        QString message;
    };
    const QString damaged = QStringLiteral(
        "백업의 운영 데이터(hr_ops.db)가 손상되었거나 데이터베이스가 아니어서 복구할 수 없습니다.");
    // The last case pairs a valid archive with a bad key text, so its message can come from the
    // key check alone: a malformed key is refused even where none is needed.
    const std::vector<Case> cases{
        {"garbage operations entry", archiveOf(garbageOps, "garbage.zip"), std::nullopt, damaged},
        {"newer schema", archiveOf(newerSchema, "newer.zip"), std::nullopt,
         QStringLiteral(
             "이 백업은 더 새 버전의 프로그램에서 만든 것이라 이 버전에서는 복구할 수 없습니다.")},
        {"legacy vault without its key", archiveOf(legacyVault, "legacy.zip"), std::nullopt,
         kCannotOpen},
        {"legacy vault with another key", archiveOf(legacyVault, "legacy.zip"), kOtherHex,
         kCannotOpen},
        {"empty vault entry", archiveOf(emptyVault, "empty_vault.zip"), std::nullopt, kCannotOpen},
        {"no manifest", noManifest, std::nullopt,
         QStringLiteral("백업에 manifest.json 이(가) 없습니다.")},
        {"malformed key text", archiveOf(good, "good.zip"), QStringLiteral("abc"),
         QStringLiteral("키 형식이 올바르지 않습니다.")},
    };

    // One store goes through all the cases, so each refusal must also leave it usable for the
    // next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Taken anew in each round, directly before the attempt, so the comparison covers that
        // attempt alone.
        const auto before = liveBytes();
        try {
            store->restoreFromZip(c.archive, c.keyText);
            ADD_FAILURE() << "the archive was restored";
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Compared as a boolean, so a failure does not print two whole databases.
        EXPECT_TRUE(liveBytes() == before);
        EXPECT_EQ(readFile(dataFile(QStringLiteral("app_settings.json"))), kSettingsLater);
        // One case supplies a well-formed key that opens nothing; it must not stay in the key
        // store.
        EXPECT_FALSE(keys.read(VaultKeyService::entryName()).has_value());
        EXPECT_EQ(employeeNames(),
                  (QStringList{QStringLiteral("김하늘"), QStringLiteral("이바다")}));
        EXPECT_EQ(store->status().identityCount, 1);
        // The fragment matches names with "restore" as well as "restoring", so staged and
        // set-aside files are both caught.
        EXPECT_EQ(namesIn(dataFile(QString())).filter(QStringLiteral("restor")), QStringList{});
        EXPECT_TRUE(namesIn(tmp).isEmpty());
    }
}

// The checks pass, but opening the restored files fails: an operations file that the upgrade
// ladder refuses, or one of the current schema that lacks a table the start reads. The restore
// says so in Korean, and the previous files, key entry and appearance file come back.
TEST_F(HrStoreBackupTest, FailedOpenAfterTheSwapPutsThePreviousDataBack) {
    const BackupBundle good = bundleOfKim();
    addEmployee(QStringLiteral("E002"), QStringLiteral("이바다"));
    writeFile(dataFile(QStringLiteral("app_settings.json")), kSettingsLater);
    const std::function<void(SqliteConnection &)> broken[] = {
        [](SqliteConnection &db) { db.exec(QStringLiteral("CREATE TABLE employees (x INTEGER)")); },
        [](SqliteConnection &db) {
            db.exec(QStringLiteral("CREATE TABLE notes (x INTEGER)"));
            db.exec(QStringLiteral("PRAGMA user_version = 21"));
        },
    };
    int n = 0;
    for (const auto &build : broken) {
        SCOPED_TRACE(n);
        BackupBundle bundle = good;
        // The vault entry stays valid, so the failure can be laid to the operations file that the
        // message names.
        bundle.opsBytes = databaseBytes(scratchFile(QStringLiteral("foreign%1.db").arg(n)), build);
        // The number is raised here, after the database name used it, so foreign0.db goes into
        // foreign0.zip and the next round takes 1.
        const QString archive = archiveOf(bundle, QStringLiteral("foreign%1.zip").arg(n++));

        // A typed key is stored before the open and must not outlive the failed restore.
        EXPECT_REFUSED(store->restoreFromZip(archive, kOtherHex), FormatError,
                       QStringLiteral("백업의 운영 데이터(hr_ops.db)를 이 프로그램에서 열 수 "
                                      "없어 복구하지 않았습니다. 지금 데이터는 그대로입니다. 다른 "
                                      "백업을 고르세요."));

        EXPECT_EQ(employeeNames(),
                  (QStringList{QStringLiteral("김하늘"), QStringLiteral("이바다")}));
        // The previous vault must come back together with the previous operations file, since
        // identities are looked up by employee id.
        EXPECT_EQ(store->vault().identity(kim)->nationalId, QStringLiteral("900101-1234567"));
        EXPECT_EQ(readFile(dataFile(QStringLiteral("app_settings.json"))), kSettingsLater);
        EXPECT_FALSE(keys.read(VaultKeyService::entryName()).has_value());
        EXPECT_EQ(namesIn(dataFile(QString())).filter(QStringLiteral("restor")), QStringList{});
    }
    // After two failed restores the store must still take writes: the two employees from before
    // plus this one make 3.
    addEmployee(QStringLiteral("E003"), QStringLiteral("박산"));
    EXPECT_EQ(store->ops().employees().size(), 3u);
}

TEST_F(HrStoreBackupTest, OldArchiveOpensWithItsKeyAndIsConvertedAtTheReopen) {
    // The two bundles share the old vault and differ in where the key comes from: typed by the
    // user, or carried in the archive and announced in the manifest.
    BackupBundle typed = bundleOfKim();
    typed.vaultBytes = legacyVaultBytes();
    BackupBundle carried = typed;
    carried.keyHex = kLegacyHex;
    carried.manifest.includesKey = true;

    struct Case {
        const char *label;
        BackupBundle bundle;
        std::optional<QString> keyText;
    };
    // The typed key has blanks before it, capitals and a line break after it, so it opens the
    // vault just if the text is trimmed and case is ignored.
    const std::vector<Case> cases{
        {"key typed in capitals with blanks", typed,
         QStringLiteral("  ") + kLegacyHex.toUpper() + QStringLiteral("\n")},
        {"key carried in the archive", carried, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const RestoreReport report =
            store->restoreFromZip(archiveOf(c.bundle, "old.zip"), c.keyText);
        EXPECT_EQ(report.employeeCount, 1);
        // This number exists in the old vault alone, so reading it proves that the restored file
        // was opened with the old key and not replaced by an empty one.
        EXPECT_EQ(store->vault().identity(1)->nationalId, QStringLiteral("800202-2345678"));
        // Converted to the passphrase, so the key has nothing left to open.
        EXPECT_FALSE(keys.read(VaultKeyService::entryName()).has_value());
        // The store lets go of the vault before the test opens the same file directly.
        store->close();
        OpenedVault reopened = VaultDatabase::openEncrypted(
            dataFile(QStringLiteral("pii_vault.db")), VaultPassphrase::current());
        // False means that the file on disk already took the passphrase. A conversion put off
        // until now would be reported here as true.
        EXPECT_FALSE(reopened.migratedFromLegacyKey);
        reopened.db->close();
        // The next round restores into this store, so it has to be open again.
        store->open();
    }
}

TEST_F(HrStoreBackupTest, VaultKeyExportNeedsAStoredLegacyKey) {
    const QString target = scratchFile(QStringLiteral("keys/vault.key.json"));
    // A new store keys its vault with the passphrase and so has no legacy key to export.
    EXPECT_FALSE(store->hasLegacyVaultHex());
    try {
        store->exportVaultKey(target);
        ADD_FAILURE() << "a key file was written without a stored key";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("키 파일을 만들 수 없습니다."));
    }
    // The refusal must come before the target is created, not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(target));

    // Written straight to the key store while the HR store is open, so the following calls must
    // look the entry up afresh. The capitals must come out of the export in lower case.
    keys.write(VaultKeyService::entryName(), kLegacyHex.toUpper());
    EXPECT_TRUE(store->hasLegacyVaultHex());
    EXPECT_EQ(store->exportVaultKey(target), target);
    EXPECT_EQ(permissionsOf(target), kOwnerOnly);
    EXPECT_EQ(VaultKeyExport::decode(readFile(target)), kLegacyHex);
    // Nothing but the finished file may remain in the folder, which the export also had to create.
    EXPECT_EQ(namesIn(scratchFile(QStringLiteral("keys"))),
              QStringList{QStringLiteral("vault.key.json")});
}

}  // namespace
