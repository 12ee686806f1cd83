#include "db/db_utils.h"
#include "db/hr_store.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "support/store_fixture.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <thread>

namespace {

// A connection that meets another's write lock waits for it to go instead of failing at once:
// the lock of a short transaction elsewhere no longer fails a save.
TEST(ConcurrentAccess, WriterWaitsOutAnotherConnectionsShortTransaction) {
    const QString path =
        QDir(testsupport::freshDir(QStringLiteral("busy"))).filePath(QStringLiteral("shared.db"));
    SqliteConnection holder(path);
    holder.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    holder.exec(QStringLiteral("CREATE TABLE t (v INTEGER)"));
    SqliteConnection writer(path);

    holder.exec(QStringLiteral("BEGIN IMMEDIATE"));
    holder.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    std::thread finisher([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.exec(QStringLiteral("COMMIT"));
    });
    try {
        writer.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
    } catch (const SqliteError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    finisher.join();
    EXPECT_EQ(scalarInt(writer, QStringLiteral("SELECT count(*) FROM t")), 2);
}

class VaultLoggingTest : public testsupport::StoreFixture {
protected:
    void SetUp() override { openStore(testsupport::freshDir(QStringLiteral("documents"))); }
};

// The vault logs ahead like the operations file: a reader in the middle of a read never blocks
// the vault's half of a save.
TEST_F(VaultLoggingTest, VaultCommitsWhileAReaderHoldsASnapshot) {
    EXPECT_EQ(asString(store->vault().db().queryOne(QStringLiteral("PRAGMA journal_mode"))->at(0)),
              QStringLiteral("wal"));
    store->vault().upsertIdentity(testsupport::koreanIdentity(1, QStringLiteral("900101-1234567")));

    OpenedVault reader =
        VaultDatabase::openEncrypted(store->vault().path, VaultPassphrase::current());
    reader.db->exec(QStringLiteral("BEGIN"));
    EXPECT_EQ(scalarInt(*reader.db, QStringLiteral("SELECT count(*) FROM pii_identities")), 1);

    store->vault().upsertIdentity(testsupport::koreanIdentity(2, QStringLiteral("910202-2345678")));
    EXPECT_EQ(store->vault().identityCount(), 2);
    // The reader still sees its snapshot.
    EXPECT_EQ(scalarInt(*reader.db, QStringLiteral("SELECT count(*) FROM pii_identities")), 1);
    reader.db->exec(QStringLiteral("COMMIT"));
    reader.db->close();
}

}  // namespace
