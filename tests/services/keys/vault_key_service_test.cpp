/*
 * Checks VaultKeyService on top of an in-memory store, after first checking that store's own
 * behaviour. The tests look at the entry from both sides, through the service and directly in the
 * store, to show where normalization happens: on writing, not on reading. They also cover what
 * remains after a refused or failed change.
 */
#include "support/memory_protected_store.h"
#include "services/keys/vault_key_service.h"

#include <gtest/gtest.h>

namespace {

const QString kEntry = QStringLiteral("pii_vault_sqlcipher_key_hex");
// Mixes letters and digits, of which only the letters change under toUpper().
const QString kLower = QString(32, u'a') + QString(32, u'7');

class VaultKeyServiceTest : public ::testing::Test {
protected:
    // Must stay above keys, which is built from it: members are initialised in order of
    // declaration. Each test gets a new pair.
    MemoryProtectedStore store;
    VaultKeyService keys{store};
};

}  // namespace

TEST(MemoryProtectedStore, KeepsEntriesApartAndReplacesValues) {
    MemoryProtectedStore store;
    EXPECT_FALSE(store.read(QStringLiteral("a")).has_value());
    store.write(QStringLiteral("a"), QStringLiteral("1"));
    store.write(QStringLiteral("b"), QString());
    store.write(QStringLiteral("a"), QStringLiteral("2"));
    EXPECT_EQ(store.read(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(store.read(QStringLiteral("b")), QString());  // an empty value is still an entry
    store.remove(QStringLiteral("a"));
    // Removing an entry that was never there is no failure.
    store.remove(QStringLiteral("never"));
    EXPECT_FALSE(store.read(QStringLiteral("a")).has_value());
    EXPECT_TRUE(store.read(QStringLiteral("b")).has_value());
}

TEST_F(VaultKeyServiceTest, WritesTheKeyInNormalFormUnderItsEntry) {
    EXPECT_FALSE(keys.readHexKey().has_value());
    keys.writeHexKey(QStringLiteral(" ") + kLower.toUpper() + QStringLiteral("\r\n"));
    // Read past the service, to show that the stored text itself is normalized.
    EXPECT_EQ(store.read(kEntry), kLower);
    EXPECT_EQ(keys.readHexKey(), kLower);

    const QString other = QString(64, u'0');
    keys.writeHexKey(other);
    EXPECT_EQ(keys.readHexKey(), other);
}

TEST_F(VaultKeyServiceTest, AMalformedKeyStoresNothing) {
    keys.writeHexKey(kLower);
    // One digit too many, one too few, the right length with a wrong letter, and nothing at all.
    for (const QString &bad :
         {kLower + QStringLiteral("a"), kLower.left(63), QString(64, u'g'), QString()}) {
        try {
            keys.writeHexKey(bad);
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("키 형식이 올바르지 않습니다."));
        }
    }
    // The key has to be checked before the store is touched; otherwise a bad one could damage the
    // good key already there.
    EXPECT_EQ(keys.readHexKey(), kLower);
}

TEST_F(VaultKeyServiceTest, ReadsTheEntryAsStoredAndDeletesIt) {
    // An entry left by an older installation is handed over as it is; the open checks it.
    store.write(kEntry, QStringLiteral("ABC"));
    EXPECT_EQ(keys.readHexKey(), QStringLiteral("ABC"));
    keys.deleteHexKey();
    EXPECT_FALSE(keys.readHexKey().has_value());
    keys.deleteHexKey();
}

TEST_F(VaultKeyServiceTest, AnUnreachableStoreHoldsNoKeyAndRefusesChanges) {
    keys.writeHexKey(kLower);
    store.setReachable(false);
    EXPECT_FALSE(keys.readHexKey().has_value());
    EXPECT_THROW(keys.writeHexKey(kLower), FileSystemError);
    // The delete is refused with an error, so the caller cannot take the key for gone; it is still
    // there once the store is back.
    EXPECT_THROW(keys.deleteHexKey(), FileSystemError);
    store.setReachable(true);
    EXPECT_EQ(keys.readHexKey(), kLower);
}
