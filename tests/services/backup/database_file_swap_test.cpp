/*
 * Drives DatabaseFileSwap against real files in a scratch folder: stage, then install, then commit
 * or rollBack. SetUp gives each test a fresh folder and the path of the live file, which is not
 * there until a test or the swap puts it there. The checks read contents back and list the folder,
 * so a leftover working file fails a test just as wrong contents do.
 */
#include "services/backup/database_file_swap.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>

namespace {

// Gives nullopt for a file that cannot be opened, which keeps a missing file apart from an empty
// one.
std::optional<QByteArray> contentOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

class DatabaseFileSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::freshDir(QStringLiteral("swap"));
        live = QDir(folder).filePath(QStringLiteral("hr_ops.db"));
    }
    QStringList names() const {
        // Qt leaves hidden files out unless asked, and a hidden leftover has to show up here too.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString folder;
    QString live;
};

// A log that closing could not fold in belongs to the old file only: the new file never sees
// it, and a rollback brings the pair back as it was.
TEST_F(DatabaseFileSwapTest, InstallDropsTheOldLogAndRollBackRestoresFileAndLog) {
    testsupport::putFile(live, "old");
    testsupport::putFile(live + "-wal", "old log");
    testsupport::putFile(live + "-shm", "index");
    DatabaseFileSwap swap(live);
    swap.stage("new");

    swap.install();
    EXPECT_EQ(contentOf(live), QByteArray("new"));
    EXPECT_FALSE(contentOf(live + "-wal"));
    EXPECT_FALSE(contentOf(live + "-shm"));

    swap.rollBack();
    EXPECT_EQ(contentOf(live), QByteArray("old"));
    EXPECT_EQ(contentOf(live + "-wal"), QByteArray("old log"));
    // The index file is not brought back; SQLite can rebuild it from the log.
    EXPECT_EQ(names(), (QStringList{"hr_ops.db", "hr_ops.db-wal"}));
}

TEST_F(DatabaseFileSwapTest, CommitForgetsThePreviousFile) {
    testsupport::putFile(live, "old");
    {
        // The inner block ends the swap's life before the checks, so they also cover what its
        // destructor does.
        DatabaseFileSwap swap(live);
        swap.stage("new");
        swap.install();
        swap.commit();
    }
    EXPECT_EQ(contentOf(live), QByteArray("new"));
    EXPECT_EQ(names(), QStringList{"hr_ops.db"});
}

TEST_F(DatabaseFileSwapTest, RollBackWithoutAnEarlierFileRemovesTheInstalledOne) {
    DatabaseFileSwap swap(live);
    swap.stage("new");
    swap.install();
    swap.rollBack();
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(DatabaseFileSwapTest, StagedFileThatWasNeverInstalledIsRemoved) {
    testsupport::putFile(live, "old");
    {
        DatabaseFileSwap swap(live);
        swap.stage("new");
        EXPECT_EQ(contentOf(swap.stagedPath()), QByteArray("new"));
        swap.rollBack();  // nothing installed: nothing to do
    }
    EXPECT_EQ(contentOf(live), QByteArray("old"));
    // The staged copy must be gone once the swap is destroyed, with the live file untouched.
    EXPECT_EQ(names(), QStringList{"hr_ops.db"});
}

}  // namespace
