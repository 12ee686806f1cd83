#include "db/db_utils.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "services/backup/backup_archive.h"
#include "services/files/file_steps.h"
#include "support/memory_protected_store.h"
#include "support/file_bytes.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "support/forked_child.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <functional>
#include <optional>

namespace {

constexpr int kStopped = 77;
constexpr int kFinished = 0;
constexpr int kRefused = 10;

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// What the program shows of the data: the first employee's name with the identity the vault
// pairs with it, and the appearance file.
struct Seen {
    QString name;
    QString nationalId;
    QByteArray settings;
    bool operator==(const Seen &) const = default;
};

// A data folder of one employee and identity, and an archive of a different one: after a crash
// anywhere in the restore, the next start must show wholly the one or wholly the other.
class RestoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldFolder =
            dataFolderOf(QStringLiteral("김하늘"), QStringLiteral("900101-1234567"), kOldSettings);
        const QString newFolder =
            dataFolderOf(QStringLiteral("이바다"), QStringLiteral("850505-2345678"), kNewSettings);
        archive = QDir(testsupport::freshDir(QStringLiteral("archive")))
                      .filePath(QStringLiteral("backup.zip"));
        {
            HrStore source(keys, QFileInfo(newFolder).absolutePath());
            source.open();
            source.backupToZip(archive);
        }
        oldSeen = {QStringLiteral("김하늘"), QStringLiteral("900101-1234567"), kOldSettings};
        newSeen = {QStringLiteral("이바다"), QStringLiteral("850505-2345678"), kNewSettings};
    }

    // Documents/pelmora with the one employee, closed.
    QString dataFolderOf(const QString &name, const QString &nationalId,
                         const QByteArray &settings) {
        const QString documents = testsupport::freshDir(QStringLiteral("documents"));
        HrStore store(keys, documents);
        store.open();
        const qint64 id = store.ops().insertEmployee(
            testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                   .name = name,
                                   .departmentId = store.ops().departments().front().id,
                                   .positionId = store.ops().positions().front().id,
                                   .hireDate = QStringLiteral("2024-01-02")}));
        store.vault().upsertIdentity(testsupport::koreanIdentity(id, nationalId));
        testsupport::putFile(QDir(documents).filePath(QStringLiteral("pelmora/app_settings.json")),
                             settings);
        store.close();
        return QDir(documents).filePath(QStringLiteral("pelmora"));
    }

    // A fresh copy of the old data folder; returns its Documents folder.
    QString freshCopyOfOld() {
        const QString documents = testsupport::freshDir(QStringLiteral("run"));
        const QDir target(QDir(documents).filePath(QStringLiteral("pelmora")));
        QDir().mkpath(target.path());
        for (const QString &name : QDir(oldFolder).entryList(QDir::Files | QDir::Hidden)) {
            QFile::copy(QDir(oldFolder).filePath(name), target.filePath(name));
        }
        return documents;
    }

    // Opens the store and restores, stopped right before its file step number `step` (counted
    // from the start of the restore; never when 0). Meant for a child: returns how the restore
    // ended, or the number of steps it took when it was not stopped.
    int restoreStoppedAt(const QString &documents, const QString &from, int step) {
        HrStore store(keys, documents);
        store.open();
        int count = 0;
        FileSteps::setBeforeStep([&] {
            if (++count == step) _exit(kStopped);
        });
        try {
            store.restoreFromZip(from, std::nullopt);
        } catch (const AppError &) {
            return step == 0 ? count : kRefused;
        }
        return step == 0 ? count : kFinished;
    }

    // Opens the store after a crash, stopped at each step of that open in turn (each time on
    // what the stopped one left), until one open gets through. For a child: the number of
    // opens stopped.
    int openStoppedAtEveryStep(const QString &documents) {
        for (int step = 1; step < 50; ++step) {
            const int code = forkedchild::run([&] {
                HrStore store(keys, documents);
                int count = 0;
                FileSteps::setBeforeStep([&] {
                    if (++count == step) _exit(kStopped);
                });
                store.open();
                return kFinished;
            });
            if (code != kStopped) return code == kFinished ? step - 1 : 100 + code;
        }
        return 99;
    }

    // What the next start shows: 0 the old data, 1 the new, 2 anything else, 3 one of them but with
    // files of the swap left beside the live ones. For a child.
    int seenAtNextStart(const QString &documents) {
        HrStore store(keys, documents);
        store.open();
        Seen seen;
        const std::vector<Employee> employees = store.ops().employees();
        if (employees.size() == 1) {
            seen.name = employees.front().name;
            const std::optional<PiiIdentity> identity =
                store.vault().identity(employees.front().id);
            seen.nationalId =
                identity ? identity->nationalId.value_or(QString()) : QStringLiteral("(none)");
        }
        seen.settings =
            contentOf(QDir(documents).filePath(QStringLiteral("pelmora/app_settings.json")));
        const QStringList left =
            QDir(QDir(documents).filePath(QStringLiteral("pelmora")))
                .entryList({"*restor*", "*.tmp-*", "*.partial"}, QDir::Files | QDir::Hidden);
        if (seen != oldSeen && seen != newSeen) return kMixed;
        if (!left.isEmpty()) return kLeftOver;
        return seen == oldSeen ? kOld : kNew;
    }

    // Stops a restore from `from` before each of its file steps in turn, each on a fresh copy of
    // the old data folder, runs `afterCrash` on what is left, and returns what the next start
    // shows for each step (the last entry: a restore that was not stopped).
    std::vector<int> crashAtEveryStep(const QString &from,
                                      const std::function<int(const QString &)> &afterCrash = {}) {
        const int steps =
            forkedchild::run([&] { return restoreStoppedAt(freshCopyOfOld(), from, 0); });
        EXPECT_GT(steps, 10) << "fewer file steps than a swap of three files needs";
        EXPECT_LT(steps, 120);
        std::vector<QString> folders;
        std::vector<std::function<int()>> runs;
        for (int step = 1; step <= steps + 1; ++step) {
            folders.push_back(freshCopyOfOld());
            runs.push_back([this, &from, &afterCrash, folder = folders.back(), step] {
                const int code = restoreStoppedAt(folder, from, step);
                if (code != kStopped && code != kFinished && code != kRefused) return 120;
                return afterCrash && code == kStopped ? afterCrash(folder) : code;
            });
        }
        std::vector<int> ends = forkedchild::runAll(runs);
        EXPECT_EQ(ends.back() == kFinished || ends.back() == kRefused, true) << ends.back();
        std::vector<std::function<int()>> looks;
        for (const QString &folder : folders)
            looks.push_back([this, folder] { return seenAtNextStart(folder); });
        lastEnds = ends;
        return forkedchild::runAll(looks);
    }

    static constexpr int kOld = 0;
    static constexpr int kNew = 1;
    static constexpr int kMixed = 2;
    static constexpr int kLeftOver = 3;

    static inline const QByteArray kOldSettings =
        QByteArrayLiteral("{\n  \"themeId\": \"forest\"\n}");
    static inline const QByteArray kNewSettings =
        QByteArrayLiteral("{\n  \"themeId\": \"black\"\n}");

    MemoryProtectedStore keys;
    QString oldFolder;
    QString archive;
    Seen oldSeen;
    Seen newSeen;
    std::vector<int> lastEnds;
};

std::string listed(const std::vector<int> &codes) {
    std::string text;
    for (const int code : codes) text += std::to_string(code) + " ";
    return text;
}

// Stopped before every file step (rename, link, unlink, sync, creation) of the restore, the
// next start shows one backup whole: the old data until every new file is complete, then the
// new, which the start finishes putting in place.
TEST_F(RestoreCrashTest, CrashBeforeAnyFileStepLeavesWhollyTheOldOrWhollyTheNewData) {
    const std::vector<int> seen = crashAtEveryStep(archive);
    ASSERT_GT(seen.size(), 2u);
    EXPECT_EQ(lastEnds.back(), kFinished);
    EXPECT_EQ(seen.front(), kOld) << listed(seen);
    EXPECT_EQ(seen.back(), kNew) << listed(seen);
    bool turned = false;
    for (const int code : seen) {
        EXPECT_TRUE(code == kOld || code == kNew) << listed(seen);
        // Once the next start finishes the restore, every later crash does too.
        if (turned) EXPECT_EQ(code, kNew) << listed(seen);
        turned = turned || code == kNew;
    }
}

// The new files are in place but do not open (an operations file the upgrade refuses), so
// the restore puts the previous files back; a crash anywhere on that way back too.
TEST_F(RestoreCrashTest, CrashWhileARefusedRestoreIsUndoneLeavesTheOldData) {
    BackupBundle bundle = BackupArchive::decode(contentOf(archive));
    const QString foreign =
        QDir(testsupport::freshDir(QStringLiteral("foreign"))).filePath(QStringLiteral("f.db"));
    {
        SqliteConnection db(foreign);
        db.exec(QStringLiteral("CREATE TABLE employees (x INTEGER)"));
    }
    bundle.opsBytes = contentOf(foreign);
    const QString refused =
        QDir(testsupport::freshDir(QStringLiteral("refused"))).filePath(QStringLiteral("r.zip"));
    testsupport::putFile(refused, BackupArchive::encode(bundle));

    const std::vector<int> seen = crashAtEveryStep(refused);
    EXPECT_EQ(lastEnds.back(), kRefused);
    for (const int code : seen) EXPECT_EQ(code, kOld) << listed(seen);
}

// A crash while the next start finishes or undoes the interrupted restore, at each step of
// that start in turn: the start after carries on, and still shows one backup whole.
TEST_F(RestoreCrashTest, CrashWhileTheNextStartRecoversIsRecoveredByTheStartAfter) {
    const std::vector<int> seen = crashAtEveryStep(archive, [this](const QString &folder) {
        const int stopped = openStoppedAtEveryStep(folder);
        return stopped < 50 ? kStopped : stopped;
    });
    int recoveriesWithSteps = 0;
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(lastEnds[i], kStopped) << listed(lastEnds);
        EXPECT_TRUE(seen[i] == kOld || seen[i] == kNew) << listed(seen);
        recoveriesWithSteps += seen[i] == kNew ? 1 : 0;
    }
    EXPECT_GT(recoveriesWithSteps, 0) << listed(seen);
}

}  // namespace
