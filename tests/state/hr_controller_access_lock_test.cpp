/*
 * Exercises the access lock through the controller: switching it on and off, unlocking, passwords,
 * reset and individual rights. Two kinds of state meet here: the switch, flags and passwords are
 * stored in the database, while the set of unlocked capabilities belongs to one controller and is
 * gone in the next run. A wrong password gives false and a text in `lockError()`, whereas a
 * missing or too short new password throws a `FormatError`. Refused password attempts notify too,
 * so the expected counts include them.
 */
#include "controller_fixture.h"

#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <functional>

namespace {

const QString kAdmin = QStringLiteral("ADMIN");

// Hands back the message so that a test can compare its exact wording. The marker text makes the
// comparison fail when nothing is thrown; an exception of another type passes through and fails
// the test.
QString formatErrorOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const FormatError &e) {
        return e.message();
    }
    return QStringLiteral("<no format error>");
}

class AccessLockTest : public ControllerTest {
protected:
    // The lock on with the administrator password "1234", the counters cleared.
    void lockWithAdmin() {
        // This also leaves "settings" unlocked, so tests that use the helper do not start from an
        // empty unlocked set.
        controller->enableAccessLock(QStringLiteral("1234"));
        spy->clear();
    }
};

}  // namespace

TEST_F(AccessLockTest, EveryCapabilityIsOpenWhileTheLockIsOff) {
    // The flag is stored and announced even though the lock is off, but it has no effect until the
    // lock is on.
    controller->setCapabilityLocked(QStringLiteral("dashboard"), true);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(controller->store().ops().accessLockEnabled());
    for (const char *cap : {"dashboard", "payroll", "settings", "leave_approve"}) {
        EXPECT_TRUE(controller->isCapabilityOpen(QString::fromLatin1(cap))) << cap;
    }
}

TEST_F(AccessLockTest, FirstSwitchOnNeedsAnAdministratorPasswordOfFourCharacters) {
    // A missing and an empty password get the same message; the three characters of "abc" get the
    // one about length.
    EXPECT_EQ(formatErrorOf([&] { controller->enableAccessLock(); }),
              "잠금을 켜려면 관리 비밀번호를 정해야 합니다.");
    EXPECT_EQ(formatErrorOf([&] { controller->enableAccessLock(QString()); }),
              "잠금을 켜려면 관리 비밀번호를 정해야 합니다.");
    EXPECT_EQ(formatErrorOf([&] { controller->enableAccessLock(QStringLiteral("abc")); }),
              "비밀번호는 4자 이상이어야 합니다.");
    // A refusal must come before anything is stored: no switch, no password, no unlocked
    // capability and no notice.
    EXPECT_FALSE(controller->store().ops().accessLockEnabled());
    EXPECT_FALSE(ops().hasAccessPassword(kAdmin));
    EXPECT_TRUE(controller->unlockedCapabilities().isEmpty());
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(AccessLockTest, SwitchingOnLocksTheDefaultsButKeepsSettingsOpenForThisRun) {
    controller->enableAccessLock(QStringLiteral("1234"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(controller->store().ops().accessLockEnabled());
    EXPECT_EQ(controller->unlockedCapabilities(), QSet<QString>{QStringLiteral("settings")});
    EXPECT_TRUE(controller->isCapabilityOpen(QStringLiteral("settings")));
    // "dashboard" is open because it is not locked by default, not because it was unlocked: the
    // unlocked set holds "settings" alone.
    EXPECT_TRUE(controller->isCapabilityOpen(QStringLiteral("dashboard")));
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("payroll")));
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("leave_approve")));

    // The next run starts with nothing unlocked.
    controller->dispose();
    // The same keyring and folder let the second controller read what the first one stored. The
    // switch carries over, but "settings" is closed again because its opening was never stored.
    HrController nextRun(std::make_unique<HrStore>(keyring, documentsDir));
    nextRun.bootstrap();
    ASSERT_FALSE(nextRun.error());
    EXPECT_TRUE(nextRun.store().ops().accessLockEnabled());
    EXPECT_FALSE(nextRun.isCapabilityOpen(QStringLiteral("settings")));
}

TEST_F(AccessLockTest, UnlockOpensACapabilityForThisRunOnly) {
    lockWithAdmin();
    // A wrong password opens nothing, yet it notifies, so that the error text can be shown.
    EXPECT_FALSE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("wrong")));
    EXPECT_EQ(controller->lockError(), "비밀번호가 올바르지 않습니다.");
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("payroll")));

    // The administrator password opens any locked capability, but one at a time: "master" stays
    // closed. Success also clears the earlier error text.
    EXPECT_TRUE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("1234")));
    EXPECT_FALSE(controller->lockError());
    EXPECT_EQ(spy->count(), 2);
    EXPECT_TRUE(controller->isCapabilityOpen(QStringLiteral("payroll")));
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("master")));

    // Open already: no notification, nothing added.
    const QSet<QString> before = controller->unlockedCapabilities();
    // The password is not looked at when the capability is open already, either by default or by
    // an earlier unlock, so even "wrong" returns true and leaves no error.
    EXPECT_TRUE(controller->tryUnlock(QStringLiteral("dashboard"), QStringLiteral("wrong")));
    EXPECT_TRUE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("wrong")));
    EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(controller->unlockedCapabilities(), before);
    EXPECT_FALSE(controller->lockError());
}

TEST_F(AccessLockTest, CapabilityPasswordOpensOnlyItsCapability) {
    lockWithAdmin();
    controller->setAccessPassword(QStringLiteral("pay-pass"), QStringLiteral("payroll"),
                                  QStringLiteral("CAP"));
    EXPECT_EQ(spy->count(), 1);
    // The password belongs to "payroll" alone and is refused for "master", although it is stored
    // and correct.
    EXPECT_FALSE(controller->tryUnlock(QStringLiteral("master"), QStringLiteral("pay-pass")));
    EXPECT_TRUE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("pay-pass")));

    // Both attempts above notified, so the count starts again before the refused password.
    spy->clear();
    EXPECT_THROW(controller->setAccessPassword(QStringLiteral("abc"), QStringLiteral("master"),
                                               QStringLiteral("CAP")),
                 FormatError);
    EXPECT_EQ(spy->count(), 0);

    // The arguments run kind first, then capability; `setAccessPassword` takes the password, the
    // capability and then the kind.
    controller->deleteAccessPassword(QStringLiteral("CAP"), QStringLiteral("payroll"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(ops().hasAccessPassword(QStringLiteral("CAP"), QStringLiteral("payroll")));
}

TEST_F(AccessLockTest, SwitchingOffNeedsTheAdministratorPasswordAndKeepsTheFlags) {
    lockWithAdmin();
    // "dashboard" is not locked by default, so finding it closed at the end proves that this flag
    // outlived the switching off.
    controller->setCapabilityLocked(QStringLiteral("dashboard"), true);
    ASSERT_TRUE(controller->tryUnlock(QStringLiteral("payroll"), QStringLiteral("1234")));
    spy->clear();

    EXPECT_FALSE(controller->disableAccessLock(QStringLiteral("wrong")));
    // This text names the administrator password, unlike the general one that `tryUnlock` sets.
    EXPECT_EQ(controller->lockError(), "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_TRUE(controller->store().ops().accessLockEnabled());
    EXPECT_EQ(spy->count(), 1);

    EXPECT_TRUE(controller->disableAccessLock(QStringLiteral("1234")));
    EXPECT_FALSE(controller->lockError());
    EXPECT_FALSE(controller->store().ops().accessLockEnabled());
    // Switching off also forgets what was unlocked, "settings" included.
    EXPECT_TRUE(controller->unlockedCapabilities().isEmpty());
    EXPECT_EQ(spy->count(), 2);

    // Back on without a new password; the flag chosen before still holds.
    controller->enableAccessLock();
    EXPECT_TRUE(controller->store().ops().accessLockEnabled());
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("dashboard")));
    // The unlock made before switching off does not come back with the lock.
    EXPECT_FALSE(controller->isCapabilityOpen(QStringLiteral("payroll")));
    EXPECT_TRUE(ops().adminPasswordMatches(QStringLiteral("1234")));
}

TEST_F(AccessLockTest, ResetNeedsTheAdministratorPasswordWhenOneIsStored) {
    lockWithAdmin();
    EXPECT_FALSE(controller->resetAccessLock(QStringLiteral("wrong")));
    EXPECT_EQ(controller->lockError(), "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_TRUE(controller->store().ops().accessLockEnabled());
    EXPECT_TRUE(ops().hasAccessPassword(kAdmin));
    EXPECT_EQ(spy->count(), 1);

    // A reset goes further than switching off: it also deletes the administrator password and the
    // stored capability flags.
    EXPECT_TRUE(controller->resetAccessLock(QStringLiteral("1234")));
    EXPECT_FALSE(controller->lockError());
    EXPECT_FALSE(controller->store().ops().accessLockEnabled());
    EXPECT_FALSE(ops().hasAccessPassword(kAdmin));
    EXPECT_EQ(count("access_lock_caps"), 0);
    EXPECT_TRUE(controller->unlockedCapabilities().isEmpty());

    // Without an administrator password any text resets.
    controller->setCapabilityLocked(QStringLiteral("payroll"), true);
    EXPECT_TRUE(controller->resetAccessLock(QString()));
    EXPECT_EQ(count("access_lock_caps"), 0);
}

TEST_F(AccessLockTest, PositionAndEmployeeRights) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const qint64 position = positionId();

    controller->setPositionAllowed(position, QStringLiteral("payroll"), true);
    EXPECT_TRUE(ops().positionCapAllowed(position, QStringLiteral("payroll")));
    controller->setPositionAllowed(position, QStringLiteral("payroll"), false);
    EXPECT_FALSE(ops().positionCapAllowed(position, QStringLiteral("payroll")));

    controller->setEmployeeCapMode(employee, QStringLiteral("master"), false);
    // An override has three states. Comparing an optional with false holds only when a false is
    // stored; an absent value would fail. The last check, after nullopt, asks instead that no
    // override is left.
    EXPECT_EQ(ops().employeeCapOverride(employee, QStringLiteral("master")), false);
    controller->setEmployeeCapMode(employee, QStringLiteral("master"), true);
    EXPECT_EQ(ops().employeeCapOverride(employee, QStringLiteral("master")), true);
    controller->setEmployeeCapMode(employee, QStringLiteral("master"), std::nullopt);
    EXPECT_FALSE(ops().employeeCapOverride(employee, QStringLiteral("master")));
    // Two position calls and three employee calls, one notice each; inserting the employee
    // directly added none.
    EXPECT_EQ(spy->count(), 5);
}
