/*
 * Takes the controller through a backup, a restore, a refused restore and the export of an old
 * vault key. The restore test changes employees, actor name and lock after the archive is made, so
 * that each of them shows which state came back. `watchBusy` records the busy flag at each
 * notification, which shows the order of steps that a final value would hide.
 */
#include "controller_fixture.h"

#include "state/backup_reminder.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

class BackupRestoreTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // A fatal failure in the base `SetUp` returns only from that call; without this test the
        // body would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // Only the path is made here; the file does not exist until a test writes it.
        archive = QDir(testsupport::freshDir(QStringLiteral("backups")))
                      .filePath(QStringLiteral("PELMORA_BACKUP_test.zip"));
    }

    // `busy` at every notification from here on.
    std::shared_ptr<std::vector<bool>> watchBusy() {
        // The connection stays in place after the calling test has let go of its pointer, so the
        // callback holds its own share of the list.
        auto trail = std::make_shared<std::vector<bool>>();
        QObject::connect(controller.get(), &HrController::changed, controller.get(),
                         [trail, this] { trail->push_back(controller->busy()); });
        return trail;
    }

    QString archive;
};

QStringList names(const std::vector<Employee> &employees) {
    QStringList out;
    for (const Employee &e : employees) out << e.name;
    return out;
}

}  // namespace

TEST_F(BackupRestoreTest, BackupWritesTheArchiveAndNotifiesOnce) {
    EXPECT_TRUE(BackupReminder::isDue(ops()));
    EXPECT_EQ(controller->backupData(archive), archive);
    EXPECT_TRUE(QFile::exists(archive));
    // The last-backup line and the reminder are drawn again at once.
    EXPECT_EQ(spy->count(), 1);
    // The backup stores its own time, which turns the reminder from due to not due.
    EXPECT_FALSE(BackupReminder::isDue(ops()));
    EXPECT_EQ(BackupReminder::message(ops()), "마지막 백업: 오늘");
}

TEST_F(BackupRestoreTest, RestoreBringsBackTheArchivedDataAndLocksTheRunAgain) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    controller->setSessionActorName(QStringLiteral("백업담당"));
    controller->backupData(archive);

    addEmployee(QStringLiteral("E002"), QStringLiteral("이둘"));
    controller->setSessionActorName(QStringLiteral("나중사람"));
    controller->enableAccessLock(QStringLiteral("1234"));
    ASSERT_TRUE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("1234")));
    // The second employee was inserted behind the controller, so its list has to be read again
    // before both can be counted.
    controller->reload();
    ASSERT_EQ(controller->employees().size(), 2u);

    // Attached after the preparations, so the trail holds the notices of the restore alone.
    const auto trail = watchBusy();
    const RestoreReport report = controller->restoreData(archive);
    EXPECT_EQ(report.employeeCount, 1);
    // Two notices come while the restore is under way; the last comes after the flag is cleared,
    // so a listener ends up seeing the controller free.
    EXPECT_EQ(*trail, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(controller->busy());
    EXPECT_FALSE(controller->error());
    EXPECT_EQ(names(controller->employees()), QStringList{QStringLiteral("김하나")});
    EXPECT_TRUE(controller->unlockedCapabilities().isEmpty());
    // The archive was made before the lock was switched on, so the restored database has it off.
    EXPECT_FALSE(controller->store().ops().accessLockEnabled());
    EXPECT_EQ(controller->sessionActorName(), "백업담당");
}

TEST_F(BackupRestoreTest, RefusedArchiveLeavesTheDataInPlaceAndTheWindowUsable) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    controller->enableAccessLock(QStringLiteral("1234"));
    QFile junk(archive);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a zip archive");
    junk.close();

    const auto trail = watchBusy();
    EXPECT_ANY_THROW(controller->restoreData(archive));
    EXPECT_FALSE(controller->busy());
    EXPECT_FALSE(controller->error());
    // Only the first and last entries are fixed: busy at the start, free at the end, even though
    // an exception left the call.
    EXPECT_EQ(trail->back(), false);
    EXPECT_EQ(trail->front(), true);
    EXPECT_EQ(names(controller->employees()), QStringList{QStringLiteral("김하나")});
    // Nothing was replaced, so what this run opened stays open.
    EXPECT_EQ(controller->unlockedCapabilities(), QSet<QString>{QStringLiteral("settings")});
}

TEST_F(BackupRestoreTest, LegacyVaultKeyExportNeedsAStoredKey) {
    const QString target =
        QDir(testsupport::freshDir(QStringLiteral("keys"))).filePath(QStringLiteral("vault.key"));
    EXPECT_FALSE(controller->store().hasLegacyVaultHex());
    // Caught by hand because the message is checked too; `ADD_FAILURE` reports the case where
    // nothing is thrown.
    try {
        controller->exportVaultKey(target);
        ADD_FAILURE() << "exported without a key";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), "키 파일을 만들 수 없습니다.");
    }

    // Written straight into the keyring while the store is open; the next call sees it, so the
    // answer is not remembered from the opening. The value is 64 hexadecimal digits, which spell
    // 32 bytes.
    keyring.write(QStringLiteral("pii_vault_sqlcipher_key_hex"), QString(64, QLatin1Char('a')));
    EXPECT_TRUE(controller->store().hasLegacyVaultHex());
    EXPECT_EQ(controller->exportVaultKey(target), target);
    EXPECT_TRUE(QFile::exists(target));
    // An export changes no data on show, so neither the refused nor the successful one notifies.
    EXPECT_EQ(spy->count(), 0);
}
