/*
 * Checks password hashing and salts on their own, then the access lock through `ops` on the store
 * that the OpsStoreTest fixture provides. The lock tests go from the switch and the capability
 * flags to storing passwords, and from there to which password opens which capability. Several of
 * them read or change the tables through `conn`, so the stored form is tested as well as the
 * answers. PasswordUnlockTest prepares positions, employees and one password per scope, which its
 * tests then alter.
 */
#include "db/db_utils.h"
#include "db/password_hash.h"
#include "db/password_salt.h"
#include "ops_store_fixture.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <map>

namespace {

// Fixed digests pin the stored form: with another separator, order, encoding or letter case,
// hashes already stored would stop matching their passwords. The Korean password covers the
// encoding.
TEST(PasswordHashTest, HashesSaltThenSeparatorThenPasswordAsLowerHex) {
    struct Case {
        const char *salt;
        const char *password;
        const char *hex;
    };
    // Reference digests of "<salt>::<password>" in UTF-8.
    const Case cases[] = {
        {"0123456789abcdef0123456789abcdef", "1234",
         "6beed8ce717a0df23652c2a426d33305524029e7290c530dacfc6b1a123c718b"},
        {"salt", "비밀번호", "be46f2f25a808a8508c32802d66da8fb4d72c902b3f55882b4ca2c496e5cf7fa"},
        // Salt and password swapped gives another digest: the order counts.
        {"1234", "0123456789abcdef0123456789abcdef",
         "59ecd9f6a7ab847d82876775d6aa5a17c43d3d47cfa3eacc6417bd14fa9cb358"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            PasswordHash::hashPassword(QString::fromUtf8(c.password), QString::fromUtf8(c.salt)),
            QString::fromLatin1(c.hex))
            << c.salt << " / " << c.password;
    }
}

// Two salts from the default source must differ; the overload that takes a generator makes the
// byte coverage below repeatable.
TEST(PasswordSaltTest, SaltsAreThirtyTwoLowerHexDigitsAndDiffer) {
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    const QString first = PasswordSalt::newSaltHex();
    const QString second = PasswordSalt::newSaltHex();
    EXPECT_TRUE(hex.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(hex.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);

    // Every byte value must be reachable, including those that need a leading zero.
    QRandomGenerator fixed(7);
    QSet<QString> pairs;
    // 400 salts of 16 bytes give 6400 draws for 256 values, enough for each value to turn up with
    // this fixed seed.
    for (int i = 0; i < 400; ++i) {
        const QString salt = PasswordSalt::newSaltHex(fixed);
        for (int j = 0; j < 32; j += 2) pairs.insert(salt.mid(j, 2));
    }
    EXPECT_EQ(pairs.size(), 256);
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class AccessLockTest : public OpsStoreTest {};

// "payroll" is locked by default and so follows the switch, while "dashboard" is open by default
// and must stay open even when the switch is on.
TEST_F(AccessLockTest, LockIsOnOnlyForTheExactTextOne) {
    const std::pair<const char *, bool> cases[] = {{"0", false},  {"true", false}, {" 1", false},
                                                   {"1 ", false}, {"", false},     {"1", true}};
    for (const auto &[value, on] : cases) {
        // The setting is written directly because setAccessLockEnabled() stores just "1" or "0"
        // and could not produce the near misses.
        ops->putSetting(QStringLiteral("access_lock_enabled"), QString::fromLatin1(value));
        EXPECT_EQ(ops->accessLockEnabled(), on) << '"' << value << '"';
        EXPECT_EQ(ops->isCapabilityLocked(QStringLiteral("payroll")), on) << '"' << value << '"';
        EXPECT_FALSE(ops->isCapabilityLocked(QStringLiteral("dashboard")));
    }
    // A missing row must count as off, just like a wrong text, even for "settings", whose own
    // default is locked.
    conn->exec(QStringLiteral("DELETE FROM app_settings WHERE key = 'access_lock_enabled'"));
    EXPECT_FALSE(ops->accessLockEnabled());
    EXPECT_FALSE(ops->isCapabilityLocked(QStringLiteral("settings")));

    ops->setAccessLockEnabled(true);
    EXPECT_EQ(ops->settingValue(QStringLiteral("access_lock_enabled")), QStringLiteral("1"));
    ops->setAccessLockEnabled(false);
    EXPECT_EQ(ops->settingValue(QStringLiteral("access_lock_enabled")), QStringLiteral("0"));
}

// The switch has to be on first, since isCapabilityLocked() answers false for everything while it
// is off. A capability outside the known eight, here "unknown", counts as open.
TEST_F(AccessLockTest, DefaultFlagsApplyUntilARowIsStored) {
    ops->setAccessLockEnabled(true);
    const std::map<QString, bool> defaults = {
        {"dashboard", false}, {"employees", false},    {"work", false},
        {"payroll", true},    {"audit", true},         {"master", true},
        {"settings", true},   {"leave_approve", true}, {"unknown", false}};
    for (const auto &[cap, locked] : defaults) {
        EXPECT_EQ(ops->isCapabilityLocked(cap), locked) << cap.toStdString();
    }
    // Each stored flag is the opposite of its default, so a lookup that ignored the rows would
    // fail in both directions.
    ops->setCapabilityLocked(QStringLiteral("dashboard"), true);
    ops->setCapabilityLocked(QStringLiteral("payroll"), false);
    EXPECT_TRUE(ops->isCapabilityLocked(QStringLiteral("dashboard")));
    EXPECT_FALSE(ops->isCapabilityLocked(QStringLiteral("payroll")));
    ops->setCapabilityLocked(QStringLiteral("dashboard"), false);
    EXPECT_FALSE(ops->accessLock().capabilityLockFlag(QStringLiteral("dashboard")));
}

// The comparison covers order as well as values, so a reordered default list fails here too.
TEST_F(AccessLockTest, CapFlagsListTheEightInOrderWithStoredExtrasAtTheEnd) {
    const OpsDatabase::CapabilityFlags defaults = {
        {"dashboard", false}, {"employees", false}, {"work", false},    {"payroll", true},
        {"audit", true},      {"master", true},     {"settings", true}, {"leave_approve", true}};
    EXPECT_EQ(ops->accessLockCapFlags(), defaults);

    // "reports" is stored before "work" and still has to come last: the eight keep their fixed
    // places whatever the order of storing.
    ops->setCapabilityLocked(QStringLiteral("reports"), true);
    ops->setCapabilityLocked(QStringLiteral("work"), true);
    OpsDatabase::CapabilityFlags expected = defaults;
    // Index 2 is "work", which changes its value in place instead of being listed a second time.
    expected[2].second = true;
    expected.emplace_back(QStringLiteral("reports"), true);
    EXPECT_EQ(ops->accessLockCapFlags(), expected);
}

// One row exists before seeding, so seeding may add only the seven that are absent: 1 + 7 = 8.
// Overwriting would turn "payroll" back to locked.
TEST_F(AccessLockTest, SeedingKeepsStoredFlags) {
    ops->setCapabilityLocked(QStringLiteral("payroll"), false);
    ops->seedDefaultLockCaps();
    EXPECT_EQ(count(QStringLiteral("access_lock_caps")), 8);
    EXPECT_FALSE(ops->accessLock().capabilityLockFlag(QStringLiteral("payroll")));
    EXPECT_TRUE(ops->accessLock().capabilityLockFlag(QStringLiteral("audit")));
}

// Length is counted in UTF-16 units, not bytes: "가나1" is 3 units but 7 bytes in UTF-8, so a byte
// count would wrongly accept it.
TEST_F(AccessLockTest, PasswordsShorterThanFourCodeUnitsAreRefused) {
    const std::pair<const char *, bool> cases[] = {
        {"", false}, {"abc", false}, {"가나1", false}, {"abcd", true}, {"가나12", true}};
    for (const auto &[password, accepted] : cases) {
        // Using the password as its own scope id gives each case a separate row, so an accepted
        // case cannot hide a refused one.
        const QString scope = QString::fromUtf8(password);
        if (accepted) {
            EXPECT_NO_THROW(
                ops->setAccessPassword(scope, scope, QStringLiteral("CAP"), countingSalt()));
            EXPECT_TRUE(ops->hasAccessPassword(QStringLiteral("CAP"), scope));
        } else {
            // A try block is used instead of EXPECT_THROW because the sentence shown to the user
            // is checked too.
            try {
                ops->setAccessPassword(scope, scope, QStringLiteral("CAP"), countingSalt());
                ADD_FAILURE() << "accepted " << password;
            } catch (const FormatError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("비밀번호는 4자 이상이어야 합니다."));
            }
            EXPECT_FALSE(ops->hasAccessPassword(QStringLiteral("CAP"), scope));
        }
    }
    // Only "abcd" and "가나12" were accepted, so two rows prove that the refusals stored nothing.
    EXPECT_EQ(count(QStringLiteral("access_passwords")), 2);
}

TEST_F(AccessLockTest, StoredPasswordIsSaltedHashAndReplacedBySettingAgain) {
    // The administrator's scope has no id. The null QString passed here must be stored as empty
    // text, because the query below looks for scope_id = '' and would not find an SQL NULL.
    ops->setAccessPassword(QStringLiteral("first-pw"), QString(), QStringLiteral("ADMIN"),
                           countingSalt());
    auto row = conn->queryOne(QStringLiteral(
        "SELECT password_hash, password_salt FROM access_passwords WHERE scope_type = 'ADMIN' "
        "AND scope_id = ''"));
    ASSERT_TRUE(row.has_value());
    // A predictable salt lets the test compute the expected hash itself instead of only checking
    // that some hash is there.
    EXPECT_EQ(asString((*row)["password_salt"]), QStringLiteral("salt-1"));
    EXPECT_EQ(asString((*row)["password_hash"]),
              PasswordHash::hashPassword(QStringLiteral("first-pw"), QStringLiteral("salt-1")));
    EXPECT_TRUE(ops->hasAccessPassword(QStringLiteral("ADMIN")));
    EXPECT_TRUE(ops->adminPasswordMatches(QStringLiteral("first-pw")));
    EXPECT_FALSE(ops->adminPasswordMatches(QStringLiteral("First-pw")));

    // Scope type and id together identify a password, so setting it again replaces the row: the
    // count stays 1 and the old password stops working.
    ops->setAccessPassword(QStringLiteral("second-pw"), QString(), QStringLiteral("ADMIN"),
                           countingSalt());
    EXPECT_EQ(count(QStringLiteral("access_passwords")), 1);
    EXPECT_FALSE(ops->adminPasswordMatches(QStringLiteral("first-pw")));
    EXPECT_TRUE(ops->adminPasswordMatches(QStringLiteral("second-pw")));

    ops->deleteAccessPassword(QStringLiteral("ADMIN"), QString());
    EXPECT_FALSE(ops->hasAccessPassword(QStringLiteral("ADMIN")));
    EXPECT_FALSE(ops->adminPasswordMatches(QStringLiteral("second-pw")));
}

// Real random salts are used here because the point is that equal passwords cannot be recognised
// by equal hashes.
TEST_F(AccessLockTest, SamePasswordUnderTwoScopesGetsTwoHashes) {
    ops->setAccessPassword(QStringLiteral("shared"), QStringLiteral("payroll"),
                           QStringLiteral("CAP"), [] { return PasswordSalt::newSaltHex(); });
    ops->setAccessPassword(QStringLiteral("shared"), QStringLiteral("audit"), QStringLiteral("CAP"),
                           [] { return PasswordSalt::newSaltHex(); });
    // The query names no order, so the two rows are only compared with each other, never matched
    // to "payroll" or "audit".
    const SqlRows rows =
        conn->query(QStringLiteral("SELECT password_hash, password_salt FROM access_passwords"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(asString(rows[0]["password_salt"]), asString(rows[1]["password_salt"]));
    EXPECT_NE(asString(rows[0]["password_hash"]), asString(rows[1]["password_hash"]));
}

// Two positions, employees under them with and without their own permissions, and one
// password per scope.
class PasswordUnlockTest : public OpsStoreTest {
protected:
    // The base SetUp() comes first because the inserts and `ops` calls below work on the store it
    // prepares.
    void SetUp() override {
        OpsStoreTest::SetUp();
        const qint64 dept = insertDepartment(QStringLiteral("D1"));
        manager = insertPosition(QStringLiteral("MGR"));
        staff = insertPosition(QStringLiteral("STF"));
        // Each position gets a capability the other lacks, so an answer taken from the wrong
        // position shows up.
        ops->setPositionCap(QStringLiteral("payroll"), manager);
        ops->setPositionCap(QStringLiteral("work"), staff);

        follows = insertEmployee(QStringLiteral("E1"), dept, manager);
        // This override and the next one contradict the position: staff lacks payroll but E2 is
        // allowed it, while the manager position has payroll but E3 is denied it.
        allowedOverride = insertEmployee(QStringLiteral("E2"), dept, staff);
        ops->setEmployeeCap(true, QStringLiteral("payroll"), allowedOverride);
        deniedOverride = insertEmployee(QStringLiteral("E3"), dept, manager);
        ops->setEmployeeCap(false, QStringLiteral("payroll"), deniedOverride);
        // The resigned employee holds payroll through the position and audit through an override,
        // so a refusal can come only from the employment status.
        resigned = insertEmployee(QStringLiteral("E4"), dept, manager, QStringLiteral("RESIGNED"));
        ops->setEmployeeCap(true, QStringLiteral("audit"), resigned);
        // The status stays ACTIVE and only the last argument switches the record off, which
        // separates this case from the resigned one.
        inactive =
            insertEmployee(QStringLiteral("E5"), dept, manager, QStringLiteral("ACTIVE"), false);
        onLeave = insertEmployee(QStringLiteral("E6"), dept, manager, QStringLiteral("LEAVE"));

        // Every scope gets a different password, so a password in the cases points to exactly one
        // scope. The ids "abc" and "9x" are not numbers; they check that such rows open nothing.
        const auto set = [this](const char *scopeType, const QString &scopeId, const char *pw) {
            ops->setAccessPassword(QString::fromUtf8(pw), scopeId, QString::fromLatin1(scopeType),
                                   countingSalt());
        };
        set("ADMIN", QString(), "admin-pw");
        set("CAP", QStringLiteral("audit"), "cap-audit");
        set("POSITION", QString::number(manager), "pos-manager");
        set("POSITION", QString::number(staff), "pos-staff");
        set("POSITION", QStringLiteral("abc"), "pos-garbage");
        set("EMPLOYEE", QString::number(follows), "emp-follows");
        set("EMPLOYEE", QString::number(allowedOverride), "emp-allowed");
        set("EMPLOYEE", QString::number(deniedOverride), "emp-denied");
        set("EMPLOYEE", QString::number(resigned), "emp-resigned");
        set("EMPLOYEE", QString::number(inactive), "emp-inactive");
        set("EMPLOYEE", QString::number(onLeave), "emp-on-leave");
        set("EMPLOYEE", QStringLiteral("9x"), "emp-garbage");
    }

    // Row ids filled in by SetUp(), which the tests use to change permissions and passwords
    // afterwards.
    qint64 manager = 0, staff = 0;
    qint64 follows = 0, allowedOverride = 0, deniedOverride = 0, resigned = 0, inactive = 0,
           onLeave = 0;
};

// Take "emp-allowed": for payroll the override of E2 decides and opens it, though staff lacks it;
// for work there is no override, so the staff position decides and opens it as well.
TEST_F(PasswordUnlockTest, EachScopeOpensWhatItMayOpen) {
    struct Case {
        const char *capability;
        const char *password;
        bool opens;
    };
    const Case cases[] = {
        // The administrator's password opens everything, even capabilities nobody knows.
        {"payroll", "admin-pw", true},
        {"leave_approve", "admin-pw", true},
        {"no-such-cap", "admin-pw", true},
        {"payroll", "Admin-pw", false},
        // A capability password opens its capability only.
        {"audit", "cap-audit", true},
        {"payroll", "cap-audit", false},
        // Position passwords follow the position's permissions.
        {"payroll", "pos-manager", true},
        {"work", "pos-manager", false},
        {"work", "pos-staff", true},
        {"payroll", "pos-staff", false},
        {"payroll", "pos-garbage", false},
        // Employees without an override follow their position.
        {"payroll", "emp-follows", true},
        {"work", "emp-follows", false},
        // An override decides over the position either way.
        {"payroll", "emp-allowed", true},
        {"work", "emp-allowed", true},
        {"payroll", "emp-denied", false},
        // Someone who has left, or whose record is switched off, opens nothing.
        {"payroll", "emp-resigned", false},
        {"audit", "emp-resigned", false},
        {"payroll", "emp-inactive", false},
        // Leave of absence is still employment.
        {"payroll", "emp-on-leave", true},
        {"payroll", "emp-garbage", false},
        {"payroll", "nobody's", false},
        {"payroll", "", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ops->passwordUnlocksCapability(QString::fromLatin1(c.capability),
                                                 QString::fromUtf8(c.password)),
                  c.opens)
            << c.capability << " / " << c.password;
    }
}

// The lock is off and payroll is flagged open, yet the password check still answers from passwords
// and permissions alone. Whether a password is needed at all is a separate question, answered by
// isCapabilityLocked().
TEST_F(PasswordUnlockTest, UnlockIgnoresTheLockSwitchAndFlags) {
    EXPECT_FALSE(ops->accessLockEnabled());
    ops->setCapabilityLocked(QStringLiteral("payroll"), false);
    EXPECT_TRUE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("pos-manager")));
}

TEST_F(PasswordUnlockTest, APasswordSharedByTwoScopesOpensWhatEitherMayOpen) {
    // This replaces "pos-staff", so the staff and manager positions now share one password under
    // two rows.
    ops->setAccessPassword(QStringLiteral("pos-manager"), QString::number(staff),
                           QStringLiteral("POSITION"), countingSalt());
    // Payroll is allowed by the manager row only and work by the staff row only. A search that
    // stopped at the first matching password would fail one of these two checks.
    EXPECT_TRUE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("pos-manager")));
    EXPECT_TRUE(
        ops->passwordUnlocksCapability(QStringLiteral("work"), QStringLiteral("pos-manager")));
}

// Permissions are looked up at each check, so removing one takes effect without touching the
// passwords.
TEST_F(PasswordUnlockTest, RemovingPermissionsClosesAgain) {
    EXPECT_TRUE(ops->positionCapAllowed(manager, QStringLiteral("payroll")));
    ops->deletePositionCap(manager, QStringLiteral("payroll"));
    EXPECT_FALSE(ops->positionCapAllowed(manager, QStringLiteral("payroll")));
    EXPECT_FALSE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("pos-manager")));
    // E1 has no override and loses payroll together with the position.
    EXPECT_FALSE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("emp-follows")));

    // An override has three states: denied, allowed and none. An empty optional does not equal
    // false, so this check also proves that the denial is stored.
    EXPECT_EQ(ops->employeeCapOverride(deniedOverride, QStringLiteral("payroll")), false);
    ops->setEmployeeCap(true, QStringLiteral("payroll"), deniedOverride);
    EXPECT_EQ(ops->employeeCapOverride(deniedOverride, QStringLiteral("payroll")), true);
    // The position lost payroll above, so only the override can be opening it here.
    EXPECT_TRUE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("emp-denied")));
    ops->deleteEmployeeCap(deniedOverride, QStringLiteral("payroll"));
    EXPECT_EQ(ops->employeeCapOverride(deniedOverride, QStringLiteral("payroll")), std::nullopt);
    // Back to the position, which no longer allows payroll.
    EXPECT_FALSE(
        ops->passwordUnlocksCapability(QStringLiteral("payroll"), QStringLiteral("emp-denied")));
}

// Enabling with a password that is too short must leave no trace: the switch stays off and neither
// flags nor passwords are written.
TEST_F(AccessLockTest, EnableStartsFromDefaultsAndResetClearsEverything) {
    EXPECT_THROW(ops->enableAccessLock(QStringLiteral("abc"), countingSalt()), FormatError);
    EXPECT_FALSE(ops->accessLockEnabled());
    EXPECT_EQ(count(QStringLiteral("access_lock_caps")), 0);
    EXPECT_EQ(count(QStringLiteral("access_passwords")), 0);

    const qint64 dept = insertDepartment(QStringLiteral("D1"));
    const qint64 pos = insertPosition(QStringLiteral("P1"));
    const qint64 emp = insertEmployee(QStringLiteral("E1"), dept, pos);
    ops->enableAccessLock(QStringLiteral("admin-pw"), countingSalt());
    EXPECT_TRUE(ops->accessLockEnabled());
    EXPECT_TRUE(ops->adminPasswordMatches(QStringLiteral("admin-pw")));
    EXPECT_EQ(count(QStringLiteral("access_lock_caps")), 8);
    // A changed flag and one row in each permission table give the reset something to clear in all
    // four tables.
    ops->setCapabilityLocked(QStringLiteral("payroll"), false);
    ops->setPositionCap(QStringLiteral("work"), pos);
    ops->setEmployeeCap(false, QStringLiteral("work"), emp);

    ops->resetAccessLock();
    EXPECT_FALSE(ops->accessLockEnabled());
    for (const char *table :
         {"access_lock_caps", "access_passwords", "access_position_caps", "access_employee_caps"}) {
        EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
    }

    // Enabling again must start afresh: "payroll", opened before the reset, is locked by default
    // once more, and the earlier administrator password no longer matches.
    ops->enableAccessLock(QStringLiteral("new-admin"), countingSalt());
    EXPECT_TRUE(ops->isCapabilityLocked(QStringLiteral("payroll")));
    EXPECT_FALSE(ops->adminPasswordMatches(QStringLiteral("admin-pw")));
}

}  // namespace
