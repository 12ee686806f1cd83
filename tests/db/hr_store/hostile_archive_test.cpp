#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/vault_database.h"
#include "services/backup/backup_archive.h"
#include "services/backup/backup_archive_file.h"
#include "support/file_bytes.h"
#include "support/store_fixture.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "support/forked_child.h"
#include "support/zip_test_kit.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;
// More than a restore streams through at any time, far less than any entry of the bombs.
constexpr long long kMemoryBound = 256 * kMiB;

const QByteArray kManifest =
    QByteArrayLiteral(R"({"app": "pelmora", "createdAt": "2025-07-31T18:05:09"})");
const QString kCannotOpen =
    QStringLiteral("백업을 열 수 없습니다. 예전 백업이면 그때 받아 둔 키 파일을 지정하세요.");

// Every file of the data folder, byte for byte, but the databases' shared-memory indexes, which
// every checkpoint rewrites.
std::map<QString, QByteArray> filesIn(const QString &folder) {
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (!name.endsWith(QStringLiteral("-shm")))
            files[name] = testsupport::fileBytes(QDir(folder).filePath(name));
    }
    return files;
}

class HostileArchiveTest : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        scratch = testsupport::freshDir(QStringLiteral("scratch"));
        openStore(testsupport::freshDir(QStringLiteral("documents")));
        const qint64 id = store->ops().insertEmployee(
            testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                   .name = QStringLiteral("김하늘"),
                                   .departmentId = store->ops().departments().front().id,
                                   .positionId = store->ops().positions().front().id,
                                   .hireDate = QStringLiteral("2024-01-02")}));
        store->vault().upsertIdentity(
            testsupport::koreanIdentity(id, QStringLiteral("900101-1234567")));
        good = BackupArchive::decode(
            testsupport::fileBytes(store->backupToZip(scratchFile(QStringLiteral("good.zip")))));
    }

    QString scratchFile(const QString &name) const { return QDir(scratch).filePath(name); }
    QString archiveOf(const QByteArray &zip, const QString &name) {
        const QString path = scratchFile(name);
        testsupport::putFile(path, zip);
        return path;
    }

    // The restore runs in a child, a program of its own whose memory peak is measured; its
    // refusal must be `message`, and every file of the data folder as it was, byte for byte,
    // with the committed changes folded into the databases.
    void expectRefusedInBoundedMemory(const QString &archive, const QString &message) {
        store->close();
        const QString folder = QDir(documents).filePath(QStringLiteral("pelmora"));
        enum {
            kRefusedAsExpected = 0,
            kOtherRefusal = 1,
            kRestored = 2,
            kTooMuchMemory = 3,
            kFilesChanged = 4
        };
        const int outcome = forkedchild::run([&] {
            HrStore child(keys, documents);
            child.open();
            const auto snapshot = [&] {
                child.ops().db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                child.vault().db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
                return filesIn(folder);
            };
            const std::map<QString, QByteArray> before = snapshot();
            const long long base = forkedchild::peakResidentBytes();
            int result = kRestored;
            try {
                child.restoreFromZip(archive, std::nullopt);
            } catch (const AppError &e) {
                result = e.message() == message ? kRefusedAsExpected : kOtherRefusal;
                if (result == kOtherRefusal) fprintf(stderr, "refused with: %s\n", e.what());
            }
            if (forkedchild::peakResidentBytes() - base > kMemoryBound) return int(kTooMuchMemory);
            if (snapshot() != before) return int(kFilesChanged);
            return result;
        });
        EXPECT_EQ(outcome, kRefusedAsExpected);
        store->open();
        EXPECT_EQ(store->ops().employees().size(), 1u);
    }

    QString scratch;
    BackupBundle good;
};

// A few megabytes that inflate honestly to 1.6 GiB for each database: refused from what the
// entries declare, before a byte is written.
TEST_F(HostileArchiveTest, BombBeyondTheRestoreLimitIsRefusedBeforeAnythingIsWritten) {
    const qint64 bomb = 1600 * kMiB;
    const QString archive =
        archiveOf(ziptest::makeZipByHand({{QStringLiteral("manifest.json"), kManifest}},
                                         {{QStringLiteral("hr_ops.db"), bomb},
                                          {QStringLiteral("pii_vault.db"), bomb}}),
                  QStringLiteral("bomb.zip"));
    EXPECT_LT(QFileInfo(archive).size(), 32 * kMiB);
    expectRefusedInBoundedMemory(
        archive, QStringLiteral("백업의 압축을 풀면 3200 MB나 되어 복구할 수 없습니다. 복구할 수 "
                                "있는 자료는 모두 합쳐 3072 MB까지입니다."));
}

// Within the limits, but the vault is a gigabyte of zeros: its first pages do not open, so it is
// refused before the rest of it, or the operations file, is written out.
TEST_F(HostileArchiveTest, VaultWhoseFirstPagesDoNotOpenIsRefusedBeforeTheRestIsStaged) {
    const QString archive =
        archiveOf(ziptest::makeZipByHand({{QStringLiteral("manifest.json"), kManifest},
                                          {QStringLiteral("hr_ops.db"), good.opsBytes}},
                                         {{QStringLiteral("pii_vault.db"), kGiB}}),
                  QStringLiteral("zeros.zip"));
    expectRefusedInBoundedMemory(archive, kCannotOpen);
}

TEST_F(HostileArchiveTest, ArchivesThatAnotherReaderWouldReadDifferentlyAreRefused) {
    BackupBundle otherVault = good;
    otherVault.vaultBytes = QByteArray(good.vaultBytes.size(), 'v');
    const QByteArray twice =
        ziptest::makeZipByHand({{QStringLiteral("manifest.json"), kManifest},
                                {QStringLiteral("hr_ops.db"), good.opsBytes},
                                {QStringLiteral("pii_vault.db"), good.vaultBytes},
                                {QStringLiteral("pii_vault.db"), otherVault.vaultBytes}});
    const QString duplicate =
        QStringLiteral("백업에 같은 이름의 항목(pii_vault.db)이 둘 이상 있어 읽을 수 없습니다.");
    expectRefusedInBoundedMemory(archiveOf(twice, QStringLiteral("twice.zip")), duplicate);
    // The codec in memory, which the restore's confirmation once used, refuses it the same way.
    try {
        BackupArchive::decode(twice);
        ADD_FAILURE() << "decoded an archive with two vaults";
    } catch (const FormatError &e) {
        EXPECT_EQ(e.message(), duplicate);
    }

    // An operations entry that inflates to more than it declares.
    QByteArray understated = BackupArchive::encode(good);
    ziptest::setDeclaredSize(understated, "hr_ops.db", quint32(good.opsBytes.size() - 1));
    expectRefusedInBoundedMemory(
        archiveOf(understated, QStringLiteral("understated.zip")),
        QStringLiteral("백업의 hr_ops.db 항목이 손상되어 읽을 수 없습니다."));
}

TEST_F(HostileArchiveTest, ArchiveIsWeighedAgainstTheFreeDiskSpace) {
    const BackupArchiveFile archive(scratchFile(QStringLiteral("good.zip")));
    const qint64 needed = good.opsBytes.size() + good.vaultBytes.size();
    EXPECT_EQ(archive.declaredBytes(), needed);
    EXPECT_NO_THROW(archive.requireRoom(needed));
    try {
        archive.requireRoom(needed - 1);
        ADD_FAILURE() << "no room was asked for";
    } catch (const FileSystemError &e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("디스크 공간이 부족해 복구할 수 없습니다.")))
            << e.what();
    }
}

// The hand-made zeros are honest: a reader that inflates them to the end finds the size and
// checksum they declare.
TEST(ZipByHand, ZeroEntriesInflateToTheirDeclaredSizeAndChecksum) {
    const QByteArray zip = ziptest::makeZipByHand(
        {{QStringLiteral("manifest.json"), kManifest}},
        {{QStringLiteral("hr_ops.db"), 1}, {QStringLiteral("pii_vault.db"), 300001}});
    const BackupBundle bundle = BackupArchive::decode(zip);
    EXPECT_EQ(bundle.opsBytes, QByteArray(1, '\0'));
    EXPECT_EQ(bundle.vaultBytes, QByteArray(300001, '\0'));
}

}  // namespace
