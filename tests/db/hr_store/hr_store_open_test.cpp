/*
 * Opens, closes and reopens the employee data store over real SQLite files in a fresh folder, and
 * checks what each step leaves behind. A start opens the operations file first and the vault
 * second, and seeds departments after both, so the failing starts break one stage at a time and
 * look at which connections exist and which are closed. The database accessors throw before the
 * first open, but after a close they hand out the closed connections instead. Old vaults take
 * their key from a protected store kept in memory.
 */
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/ops_schema.h"
#include "db/org_repository.h"
#include "db/password_salt.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "db/hr_store.h"
#include "support/memory_protected_store.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Readable failure output for row lists.
inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << list.join(QStringLiteral("\n")).toStdString();
}

namespace {

const QString kLegacyHex =
    QStringLiteral("9a3c5e7f1b2d4f6a8c0e1f2a3b4c5d6e7f8091a2b3c4d5e6f708192a3b4c5d6e");

// Every row of every table, in a stable order, each led by its table's name.
QStringList everyRow(SqliteConnection &db) {
    // The table name in front keeps equal rows of two tables apart, so comparing two of these
    // lists also notices a row that moved from one table to another.
    QStringList rows;
    for (const auto &[table, texts] : testsupport::tableRows(db)) {
        for (const QString &row : texts) rows << table + QLatin1Char('|') + row;
    }
    return rows;
}

qint64 userVersion(SqliteConnection &db) {
    return asInt(db.queryOne(QStringLiteral("PRAGMA user_version"))->at(0));
}

class HrStoreOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        documents = testsupport::freshDir(QStringLiteral("documents"));
        store = std::make_unique<HrStore>(keys, documents);
    }

    QString dataFile(const char *name) const {
        // Reads documents at the time of the call, so a test that points documents elsewhere gets
        // paths in the new folder.
        return QDir(documents).filePath(QStringLiteral("pelmora/") + QString::fromLatin1(name));
    }
    // Every row of the operations file, read apart from the store.
    QStringList opsContents() const {
        // The connection lasts for this call only. The tests call this while the store is closed,
        // so the result shows what has reached the disk.
        SqliteConnection db(dataFile("hr_ops.db"));
        return everyRow(db);
    }
    // A vault as older installations left it: keyed with a raw 64-digit key, one identity.
    void writeLegacyVault() {
        // SQLite creates a missing file but not a missing folder, and no store has been opened yet
        // that would have made this one.
        QDir(documents).mkpath(QStringLiteral("pelmora"));
        SqliteConnection db(dataFile("pii_vault.db"));
        PiiIdentity identity;
        identity.employeeId = 1;
        identity.nationalId = QStringLiteral("900101-1234567");
        testsupport::fillRawKeyedVault(db, kLegacyHex, identity);
    }

    // Declared before store, and therefore destroyed after it: the store is built with these keys
    // and must not outlive them.
    MemoryProtectedStore keys;
    QString documents;
    std::unique_ptr<HrStore> store;
};

TEST_F(HrStoreOpenTest, HandlesAreRefusedBeforeTheFirstOpen) {
    EXPECT_THROW(store->ops(), StateError);
    EXPECT_THROW(store->vault(), StateError);
    EXPECT_THROW(store->work(), StateError);
    EXPECT_THROW(store->org(), StateError);
    EXPECT_THROW(store->status(), StateError);
    EXPECT_THROW(store->close(), StateError);
    // Salts need no database.
    const QString salt = store->newPasswordSalt();
    // The length is fixed at 32 characters, and the second draw below must differ, so a constant
    // salt would fail.
    EXPECT_EQ(salt.size(), 32);
    EXPECT_NE(salt, store->newPasswordSalt());
}

TEST_F(HrStoreOpenTest, FirstOpenCreatesBothFilesSeedsAndSharesOneOperationsConnection) {
    store->open();

    EXPECT_TRUE(QFile::exists(dataFile("hr_ops.db")));
    EXPECT_TRUE(QFile::exists(dataFile("pii_vault.db")));
    // The operations version is compared with the schema's own constant, but the vault's is the
    // literal 2, so a new vault version means editing the test as well.
    EXPECT_EQ(userVersion(store->ops().db()), OpsSchema::currentVersion);
    EXPECT_EQ(userVersion(store->vault().db()), 2);
    EXPECT_EQ(store->ops().path, dataFile("hr_ops.db"));
    EXPECT_EQ(store->vault().path, dataFile("pii_vault.db"));
    // Compares addresses, not contents: the work repository must run on the very connection that
    // ops() uses, while the vault has its own.
    EXPECT_EQ(&store->work().db(), &store->ops().db());
    EXPECT_NE(&store->vault().db(), &store->ops().db());

    // Seeded, and visible through the organisation repository on the same connection.
    EXPECT_EQ(store->org().employmentTypes().size(), 7u);
    EXPECT_EQ(store->ops().departments().size(), 1u);
    EXPECT_NE(store->work().companyWorkRule().id, 0);  // not the built-in fallback
    EXPECT_FALSE(store->ops().sessionActorUserId().has_value());
    const VaultStatus status = store->status();
    EXPECT_EQ(status.opsPath, dataFile("hr_ops.db"));
    EXPECT_EQ(status.identityCount, 0);
    // Foreign keys and write-ahead logging are on.
    EXPECT_EQ(asInt(store->ops().db().queryOne("PRAGMA foreign_keys")->at(0)), 1);
    EXPECT_EQ(asString(store->ops().db().queryOne("PRAGMA journal_mode")->at(0)), "wal");
}

TEST_F(HrStoreOpenTest, OpeningAgainAfterCloseChangesNothingAndUsesNewConnections) {
    store->open();
    store->close();
    // ops() no longer throws here as it did before the first open; it returns the database object
    // with its connection closed.
    EXPECT_FALSE(store->ops().db().isOpen());
    EXPECT_FALSE(store->vault().db().isOpen());
    store->close();  // closing closed connections does nothing
    const QStringList before = opsContents();

    store->open();
    EXPECT_TRUE(store->ops().db().isOpen());
    EXPECT_TRUE(store->vault().db().isOpen());
    EXPECT_EQ(store->org().employmentTypes().size(), 7u);
    EXPECT_EQ(&store->work().db(), &store->ops().db());
    store->close();
    // Equal rows show that the second open neither seeded again nor rewrote anything, such as
    // adding a second department.
    EXPECT_EQ(opsContents(), before);

    // A second store over the same folder, as at the next start of the program.
    HrStore next(keys, documents);
    // This works only because store was closed above: a data folder that is still held makes
    // another open throw StateError.
    next.open();
    EXPECT_EQ(next.status().identityCount, 0);
    next.close();
    EXPECT_EQ(opsContents(), before);
}

TEST_F(HrStoreOpenTest, DataFolderIsCreatedWithMissingParentsAndDefaultsToTheUsersDocuments) {
    // Neither a nor b exists yet, so the open has to create both and then pelmora below them.
    // Reassigning documents makes dataFile follow along.
    documents = QDir(testsupport::freshDir(QStringLiteral("deep"))).filePath("a/b");
    HrStore deep(keys, documents);
    deep.open();
    EXPECT_TRUE(QFile::exists(dataFile("hr_ops.db")));
    deep.close();

    HrStore standard(keys);
    // dataDir() answers without an open. This store is never opened, so nothing is written to the
    // default folder.
    EXPECT_EQ(standard.dataDir(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath("pelmora"));
    EXPECT_TRUE(standard.dataDir().startsWith(testsupport::tempHome()));
}

TEST_F(HrStoreOpenTest, UnreadableOperationsFileFailsWithTheDatabaseErrorAndClosesIt) {
    QDir(documents).mkpath(QStringLiteral("pelmora"));
    {
        // The inner block closes the file, and so flushes it, before the store reads it. 8192
        // bytes of x lack the header that SQLite expects at the start of a database.
        QFile garbage(dataFile("hr_ops.db"));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
    }
    EXPECT_THROW(store->open(), SqliteError);
    EXPECT_FALSE(store->ops().db().isOpen());
    // The operations file comes first, so its failure leaves the vault without an object or a
    // file.
    EXPECT_THROW(store->vault(), StateError);  // never reached
    EXPECT_FALSE(QFile::exists(dataFile("pii_vault.db")));

    ASSERT_TRUE(QFile::remove(dataFile("hr_ops.db")));
    // The same store object can be opened again once the bad file is gone; the failed attempt
    // leaves no lasting state in it.
    store->open();
    EXPECT_EQ(userVersion(store->ops().db()), OpsSchema::currentVersion);
    store->close();
}

TEST_F(HrStoreOpenTest, FailureAfterTheVaultIsTakenOverClosesBothAndPassesTheSameError) {
    store->open();
    // With the table empty the next open has to seed a department, and the trigger then aborts
    // that insert. Both changes are stored in the file, so they survive the close.
    store->ops().db().exec("DELETE FROM departments");
    store->ops().db().exec("CREATE TRIGGER no_departments BEFORE INSERT ON departments "
                           "BEGIN SELECT RAISE(ABORT, 'departments are frozen'); END");
    store->close();

    try {
        store->open();
        FAIL() << "the seeding should have failed";
    } catch (const SqliteError &e) {
        // The trigger's own text must come through, which shows that closing the connections did
        // not replace the first error.
        EXPECT_TRUE(e.libraryText().contains("departments are frozen")) << e.what();
    }
    EXPECT_FALSE(store->ops().db().isOpen());
    // vault() returning at all proves that the vault had been opened before the seeding failed;
    // otherwise it would throw StateError.
    EXPECT_FALSE(store->vault().db().isOpen());
}

TEST_F(HrStoreOpenTest, LegacyKeyedVaultIsConvertedAndItsKeyEntryDeleted) {
    writeLegacyVault();
    keys.write(VaultKeyService::entryName(), kLegacyHex);

    store->open();
    EXPECT_FALSE(keys.read(VaultKeyService::entryName()).has_value());
    EXPECT_EQ(store->status().identityCount, 1);
    store->close();

    // The next start finds no key and opens the vault with the passphrase alone.
    HrStore next(keys, documents);
    next.open();
    EXPECT_EQ(next.status().identityCount, 1);
    // Reading the number back without any stored key shows that the content survived the
    // conversion, not just the row count.
    EXPECT_EQ(next.vault().identity(1)->nationalId, QStringLiteral("900101-1234567"));
    next.close();
}

TEST_F(HrStoreOpenTest, LegacyVaultWithoutAUsableKeyFailsWithTheVaultsErrorAndClosesOps) {
    struct Case {
        const char *name;
        std::optional<QString> storedKey;
        bool reachable;
    };
    // Replacing each 9 with a gives a key of the right length and alphabet that still does not
    // fit, so it gets past a format check and fails on the file itself.
    const Case cases[] = {
        {"no entry", std::nullopt, true},
        {"malformed entry", QStringLiteral("not-a-key"), true},
        {"another key", QString(kLegacyHex).replace('9', 'a'), true},
        {"store out of reach", kLegacyHex, false},
    };
    writeLegacyVault();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProtectedStore caseKeys;
        // The entry is written while the store can still be reached. Reach is cut afterwards, and
        // restored below so that the entry can be read for the comparison.
        if (c.storedKey) caseKeys.write(VaultKeyService::entryName(), *c.storedKey);
        caseKeys.setReachable(c.reachable);
        HrStore failing(caseKeys, documents);

        EXPECT_THROW(failing.open(), FormatError);
        EXPECT_FALSE(failing.ops().db().isOpen());
        EXPECT_THROW(failing.vault(), StateError);
        caseKeys.setReachable(true);
        // A failed start must leave the key entry as it was, since deleting it would make the old
        // vault unreadable for good.
        EXPECT_EQ(caseKeys.read(VaultKeyService::entryName()), c.storedKey);
    }
    // The file is still the old one: the right key converts it.
    keys.write(VaultKeyService::entryName(), kLegacyHex);
    store->open();
    EXPECT_EQ(store->status().identityCount, 1);
    store->close();
}

TEST_F(HrStoreOpenTest, UnreachableProtectedStoreDoesNotStopANormalStart) {
    // The vault is new here and opens with the passphrase alone, so no stored key is needed.
    keys.setReachable(false);
    store->open();
    EXPECT_EQ(store->status().identityCount, 0);
    store->close();
}

TEST_F(HrStoreOpenTest, StoredSessionActorIsRestoredOnlyWhileActive) {
    store->open();
    const qint64 actor = store->ops().ensureNamedActor(QStringLiteral("정하늘"),
                                                       [this] { return store->newPasswordSalt(); });
    store->close();

    store->open();
    EXPECT_EQ(store->ops().sessionActorUserId(), actor);
    // The account is switched off directly in the table, and the next open has to notice it when
    // it restores the actor.
    store->ops().db().exec("UPDATE app_users SET is_active = 0 WHERE id = ?", {actor});
    store->close();

    store->open();
    EXPECT_FALSE(store->ops().sessionActorUserId().has_value());
    EXPECT_FALSE(store->ops().sessionActor().has_value());
    store->close();
}

}  // namespace
