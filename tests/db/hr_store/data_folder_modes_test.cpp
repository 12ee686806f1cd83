#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/vault_database.h"
#include "services/appearance/appearance_config.h"
#include "services/appearance/appearance_config_service.h"
#include "support/memory_protected_store.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

#include <map>

namespace {

int modeOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 07777);
}

// Every name in the folder with its mode.
std::map<QString, int> modesIn(const QString &folder) {
    std::map<QString, int> modes;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        modes[name] = modeOf(QDir(folder).filePath(name));
    }
    return modes;
}

// The data folder in the test home's Documents, where the appearance file goes too. Files are
// made with the most permissive mask, so only the program's own modes can make them private.
class DataFolderModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedMask = ::umask(0);
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .filePath(QStringLiteral("pelmora"));
        QDir(folder).removeRecursively();
    }
    void TearDown() override { ::umask(savedMask); }

    // Opens the store, saves a change and the appearance file, and leaves the store open.
    void useTheProgram(HrStore &store) {
        AppearanceConfigService().save(AppearanceConfig::fileDefault());
        store.open();
        store.ops().putSetting(QStringLiteral("pay_day"), QStringLiteral("25"));
        store.vault().upsertIdentity(
            testsupport::koreanIdentity(1, QStringLiteral("900101-1234567")));
    }
    void expectPrivate() {
        EXPECT_EQ(modeOf(folder), 0700);
        const std::map<QString, int> modes = modesIn(folder);
        for (const char *name :
             {"hr_ops.db", "hr_ops.db-wal", "hr_ops.db-shm", "pii_vault.db", "pii_vault.db-wal",
              "pii_vault.db-shm", "app_settings.json", "pelmora.lock"}) {
            EXPECT_TRUE(modes.count(QString::fromLatin1(name))) << name << " is missing";
        }
        for (const auto &[name, mode] : modes) EXPECT_EQ(mode, 0600) << name.toStdString();
    }

    MemoryProtectedStore keys;
    QString folder;
    mode_t savedMask = 0;
};

TEST_F(DataFolderModesTest, NewDataFolderAndEveryFileInItAreTheOwnersOnly) {
    HrStore store(keys);
    useTheProgram(store);
    expectPrivate();

    // A restore brings its files in through the journal and staging names: they end private too.
    const QString archive =
        QDir(testsupport::freshDir(QStringLiteral("out"))).filePath(QStringLiteral("b.zip"));
    store.backupToZip(archive);
    store.restoreFromZip(archive, std::nullopt);
    store.vault().upsertIdentity(testsupport::koreanIdentity(2, QStringLiteral("910202-2345678")));
    expectPrivate();
}

TEST_F(DataFolderModesTest, FolderOfAnEarlierVersionIsNarrowedAtOpen) {
    {
        HrStore earlier(keys);
        useTheProgram(earlier);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    for (const auto &[name, mode] : modesIn(folder)) {
        ASSERT_EQ(::chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0644), 0);
    }

    HrStore store(keys);
    useTheProgram(store);
    expectPrivate();
}

}  // namespace
