/*
 * Runs SecretServiceStore against four kinds of session bus: one with a real keyring, one with no
 * keyring, none at all, and one whose service never replies. Each test points the process at its
 * bus through SessionBusAddress before it makes the store. Where a bus or keyring must be launched
 * and cannot be, the test is skipped, not failed. An unreachable store is expected to read as
 * having no entry, while writes and deletes throw.
 */
#include "private_keyring.h"

#include "services/platform/secret_service_store.h"
#include "services/keys/vault_key_service.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

const QString kEntry = QStringLiteral("pelmora_test_entry");

// Every case below sees no entry and has its writes and deletes refused, with the store's wording.
void expectUnreachable(SecretServiceStore &store) {
    // Reading does not throw: an unreachable store looks the same as a missing entry.
    EXPECT_FALSE(store.read(kEntry).has_value());
    try {
        store.write(kEntry, QStringLiteral("value"));
        ADD_FAILURE() << "write did not fail";
    } catch (const FileSystemError &e) {
        // Only the opening sentence is compared, since the detail after it depends on why the
        // store was unreachable.
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("보호 저장소에 항목을 저장하지 못했습니다.")))
            << e.what();
    }
    try {
        store.remove(kEntry);
        ADD_FAILURE() << "remove did not fail";
    } catch (const FileSystemError &e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("보호 저장소에서 항목을 지우지 못했습니다.")))
            << e.what();
    }
}

}  // namespace

TEST(SecretServiceStore, KeepsReplacesAndDeletesEntriesInARealKeyring) {
    PrivateKeyring keyring;
    if (const QString reason = keyring.start(); !reason.isEmpty()) {
        GTEST_SKIP() << "no private keyring: " << reason.toStdString();
    }
    // Declared after the keyring and so destroyed before it: the old address is back before the
    // private bus goes away.
    const SessionBusAddress bus(keyring.address());
    SecretServiceStore store(std::chrono::seconds(10));

    EXPECT_FALSE(store.read(kEntry).has_value());
    store.remove(kEntry);  // nothing to delete is no failure

    store.write(kEntry, QStringLiteral("첫 값"));
    // A second entry shows that replacing and removing kEntry leaves its neighbour alone.
    store.write(QStringLiteral("other_entry"), QStringLiteral("other"));
    EXPECT_EQ(store.read(kEntry), QStringLiteral("첫 값"));

    store.write(kEntry, QStringLiteral("둘째 값"));
    EXPECT_EQ(store.read(kEntry), QStringLiteral("둘째 값"));

    store.remove(kEntry);
    EXPECT_FALSE(store.read(kEntry).has_value());
    EXPECT_EQ(store.read(QStringLiteral("other_entry")), QStringLiteral("other"));

    // The legacy vault key goes through the same store in its normal form.
    VaultKeyService keys(store);
    // Blanks around the key are stripped and its 64 capitals lowered before it is stored.
    keys.writeHexKey(QStringLiteral("  ") + QString(64, u'C') + QStringLiteral("\n"));
    EXPECT_EQ(keys.readHexKey(), QString(64, u'c'));
    keys.deleteHexKey();
    EXPECT_FALSE(keys.readHexKey().has_value());

    // A keyring that goes away leaves the program running and simply unreachable.
    keyring.stop();
    expectUnreachable(store);
}

// The bus has no service folders, so a call to the Secret Service fails instead of starting one.
TEST(SecretServiceStore, ABusWithoutAKeyringHoldsNoEntryAndRefusesWrites) {
    PrivateKeyring keyring;
    if (const QString reason = keyring.startBus(); !reason.isEmpty()) {
        GTEST_SKIP() << "no private bus: " << reason.toStdString();
    }
    const SessionBusAddress bus(keyring.address());
    SecretServiceStore store(std::chrono::seconds(10));
    expectUnreachable(store);
}

// Nothing is launched, so there is nothing to skip for; no socket exists at this path and
// connecting fails.
TEST(SecretServiceStore, NoSessionBusHoldsNoEntryAndRefusesWrites) {
    const SessionBusAddress bus(QStringLiteral("unix:path=/nonexistent/pelmora-no-bus"));
    SecretServiceStore store(std::chrono::seconds(10));
    expectUnreachable(store);
}

TEST(SecretServiceStore, GivesUpOnAServiceThatNeverAnswers) {
    PrivateKeyring keyring;
    if (const QString reason = keyring.startSilentService(); !reason.isEmpty()) {
        GTEST_SKIP() << "no private bus: " << reason.toStdString();
    }
    const SessionBusAddress bus(keyring.address());
    // The timeout is short because each call here has to run it out.
    SecretServiceStore store(std::chrono::milliseconds(300));
    EXPECT_FALSE(store.read(kEntry).has_value());
    try {
        store.write(kEntry, QStringLiteral("value"));
        ADD_FAILURE() << "write did not fail";
    } catch (const FileSystemError &e) {
        // The cause is known here, so the whole message is compared, including the bracketed part
        // saying that the store did not answer in time.
        EXPECT_EQ(e.message(), QStringLiteral("보호 저장소에 항목을 저장하지 못했습니다. (보호 "
                                              "저장소가 제때 답하지 않았습니다.)"));
    }
}
