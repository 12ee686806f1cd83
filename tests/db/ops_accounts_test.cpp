/*
 * Tests the accounts of the operations store and its session actor, the account under which audit
 * rows are written. The actor is kept twice, as an id in the store object and as settings in the
 * database: choosing an actor writes both, and restoreSessionActor rebuilds the id from the
 * settings at the next start. Accounts created on demand, for a given name or as device signer,
 * draw salts from a generator the caller passes in. The fixture's counting generator makes the
 * hashes predictable and reveals whether an account was created at all.
 */
#include "db/db_utils.h"
#include "db/password_hash.h"
#include "models/mail_placeholders.h"
#include "ops_store_fixture.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class OpsAccountsTest : public OpsStoreTest {
protected:
    // The account must exist, because the query result is dereferenced directly; the tests pass
    // ids the store has just returned.
    SqlRow account(qint64 id) {
        return *conn->queryOne(QStringLiteral("SELECT * FROM app_users WHERE id = ?"), {id});
    }
    // A second store over the same file, as at the next start of the program.
    std::unique_ptr<OpsDatabase> reopened() {
        // Both stores share one connection, so the new one sees the stored settings, but its own
        // actor id stays empty until restoreSessionActor is called.
        return std::make_unique<OpsDatabase>(*conn, ops->path);
    }
};

TEST_F(OpsAccountsTest, SettingTheActorStoresItAndAuditsUnderTheNewActor) {
    const qint64 id = insertAccount(QStringLiteral("박영희"));
    ops->setSessionActorUserId(id);

    EXPECT_EQ(ops->sessionActorUserId(), id);
    EXPECT_EQ(storedSetting("session_actor_user_id"), QString::number(id));
    EXPECT_EQ(storedSetting("session_actor_name"), QStringLiteral("박영희"));
    // The query has neither filter nor order, so it relies on the switch of actor being the first
    // thing audited in this test. The new account is both the actor and the entity of that row.
    const auto audit = conn->queryOne(QStringLiteral("SELECT * FROM audit_logs"));
    ASSERT_TRUE(audit.has_value());
    EXPECT_EQ(asInt((*audit)["actor_user_id"]), id);
    EXPECT_EQ(asString((*audit)["action"]), QStringLiteral("SESSION_ACTOR"));
    EXPECT_EQ(asString((*audit)["entity_type"]), QStringLiteral("app_user"));
    EXPECT_EQ(asInt((*audit)["entity_id"]), id);
    EXPECT_EQ(asString((*audit)["detail"]), QStringLiteral("박영희"));

    const auto actor = ops->sessionActor();
    ASSERT_TRUE(actor.has_value());
    EXPECT_EQ(actor->username, QStringLiteral("박영희"));
}

// An inactive account and an unknown id get the same message. The refusal must come before any
// effect: the id in memory, the stored setting and the number of audit rows all stay as they were.
TEST_F(OpsAccountsTest, UnknownOrInactiveActorIsRefusedAndNothingChanges) {
    const qint64 current = insertAccount(QStringLiteral("current"));
    const qint64 retired = insertAccount(QStringLiteral("retired"), QStringLiteral("HR"), false);
    ops->setSessionActorUserId(current);
    const qint64 auditRows = count(QStringLiteral("audit_logs"));

    for (const qint64 id : {retired, qint64{999}}) {
        try {
            ops->setSessionActorUserId(id);
            ADD_FAILURE() << "accepted " << id;
        } catch (const StateError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("계정을 찾을 수 없습니다."));
        }
    }
    EXPECT_EQ(ops->sessionActorUserId(), current);
    EXPECT_EQ(storedSetting("session_actor_user_id"), QString::number(current));
    EXPECT_EQ(count(QStringLiteral("audit_logs")), auditRows);
}

// The name is trimmed before it is stored and looked up, so the padded name and the plain one lead
// to the same account.
TEST_F(OpsAccountsTest, NamedActorIsCreatedOnceWithAnUnusablePassword) {
    const qint64 id = ops->ensureNamedActor(QStringLiteral("  김철수 "), countingSalt());
    const SqlRow row = account(id);
    EXPECT_EQ(asString(row["username"]), QStringLiteral("김철수"));
    EXPECT_EQ(asString(row["role"]), QStringLiteral("VIEWER"));
    EXPECT_TRUE(asBool(row["is_active"]));
    EXPECT_TRUE(row["employee_id"].isNull());
    EXPECT_FALSE(asString(row["created_at"]).isEmpty());
    // The address is built from at least 16 digits and not from the name. The domain is escaped so
    // that its dots match literally, and the anchors rule out extra text on either side.
    const QRegularExpression mail(QStringLiteral("^actor\\.[0-9]{16,}@") +
                                  QRegularExpression::escape(QLatin1String(accountMailDomain)) +
                                  QLatin1Char('$'));
    EXPECT_TRUE(mail.match(asString(row["email"])).hasMatch())
        << asString(row["email"]).toStdString();
    // The hash is of a second salt nobody keeps, under the stored one.
    EXPECT_EQ(asString(row["password_salt"]), QStringLiteral("salt-1"));
    // The first salt drawn is stored and the second serves as the password, so the expected hash
    // can be recomputed here although the account has no password anyone could type.
    EXPECT_EQ(asString(row["password_hash"]),
              PasswordHash::hashPassword(QStringLiteral("salt-2"), QStringLiteral("salt-1")));
    EXPECT_EQ(ops->sessionActorUserId(), id);
    EXPECT_EQ(storedSetting("session_actor_name"), QStringLiteral("김철수"));

    EXPECT_EQ(ops->ensureNamedActor(QStringLiteral("김철수"), countingSalt()), id);
    EXPECT_EQ(count(QStringLiteral("app_users")), 1);
    // Two salts for two calls: the second call found the account and drew none.
    EXPECT_EQ(saltsHandedOut(), 2);
}

// The lookup must not fold case: "kim" and "Kim" are two accounts, and the later call makes its
// own the session actor. A refused blank name leaves that actor in place.
TEST_F(OpsAccountsTest, NamedActorMatchesNamesExactly) {
    const qint64 lower = ops->ensureNamedActor(QStringLiteral("kim"), countingSalt());
    const qint64 upper = ops->ensureNamedActor(QStringLiteral("Kim"), countingSalt());
    EXPECT_NE(lower, upper);
    EXPECT_EQ(ops->sessionActorUserId(), upper);

    for (const char *blank : {"", "   "}) {
        try {
            ops->ensureNamedActor(QString::fromLatin1(blank), countingSalt());
            ADD_FAILURE() << "accepted a blank name";
        } catch (const StateError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("이름을 넣으세요."));
        }
    }
    EXPECT_EQ(ops->sessionActorUserId(), upper);
}

// An inactive account is not taken up as an actor, and its name still occupies the unique column,
// so the attempt to create it fails in the database. The account is not revived, and the current
// actor stays.
TEST_F(OpsAccountsTest, NamedActorOfAnInactiveAccountFailsOnTheUniqueName) {
    const qint64 current = insertAccount(QStringLiteral("current"));
    ops->setSessionActorUserId(current);
    insertAccount(QStringLiteral("gone"), QStringLiteral("VIEWER"), false);
    EXPECT_THROW(ops->ensureNamedActor(QStringLiteral("gone"), countingSalt()), SqliteError);
    EXPECT_EQ(ops->sessionActorUserId(), current);
    EXPECT_EQ(count(QStringLiteral("app_users")), 2);
}

TEST_F(OpsAccountsTest, RestoreTakesBackOnlyAnActiveStoredActor) {
    EXPECT_FALSE(reopened()->sessionActorUserId().has_value());
    const qint64 id = insertAccount(QStringLiteral("operator"));
    ops->setSessionActorUserId(id);
    const qint64 settingsRows = count(QStringLiteral("app_settings"));
    const qint64 auditRows = count(QStringLiteral("audit_logs"));

    // Restoring only reads: the id comes back, while the audit and settings tables keep their row
    // counts. A restart therefore leaves no trace as a change of actor.
    auto next = reopened();
    next->restoreSessionActor();
    EXPECT_EQ(next->sessionActorUserId(), id);
    EXPECT_EQ(count(QStringLiteral("audit_logs")), auditRows);
    EXPECT_EQ(count(QStringLiteral("app_settings")), settingsRows);

    // The second store still holds the id in memory at this point, so restoring has to clear it
    // and not merely skip setting it. Audit rows written without an actor carry NULL.
    conn->exec(QStringLiteral("UPDATE app_users SET is_active = 0 WHERE id = ?"), {id});
    next->restoreSessionActor();
    EXPECT_FALSE(next->sessionActorUserId().has_value());
    EXPECT_FALSE(next->sessionActor().has_value());
    next->writeAudit(QStringLiteral("EMPLOYEE_UPDATE"), QStringLiteral("employee"), 1);
    const auto last = conn->queryOne(
        QStringLiteral("SELECT actor_user_id FROM audit_logs ORDER BY id DESC LIMIT 1"));
    EXPECT_TRUE((*last)["actor_user_id"].isNull());

    conn->exec(QStringLiteral("UPDATE app_users SET is_active = 1 WHERE id = ?"), {id});
    for (const char *text : {"abc", "", "12x"}) {
        ops->putSetting(QStringLiteral("session_actor_user_id"), QString::fromLatin1(text));
        // Puts an id back by hand before each round; otherwise the actor would already be empty
        // and the clearing would not be seen. The whole text must be a number, so "12x" is not
        // read as 12.
        next->sessionActorUserId() = id;
        next->restoreSessionActor();
        EXPECT_FALSE(next->sessionActorUserId().has_value()) << '"' << text << '"';
    }
    // A well-formed id that belongs to no account gives no actor either.
    ops->putSetting(QStringLiteral("session_actor_user_id"), QStringLiteral("4242"));
    next->restoreSessionActor();
    EXPECT_FALSE(next->sessionActorUserId().has_value());
}

// ADMIN sorts before VIEWER, and within VIEWER a@ comes before b@, so the order is b, c, a
// although they were inserted as a, b, c. The first account id follows the lowest id instead,
// which is a.
TEST_F(OpsAccountsTest, AccountsAreListedByRoleThenMailWithInactiveOnes) {
    EXPECT_TRUE(ops->appUsers().empty());
    EXPECT_FALSE(ops->firstAppUserId().has_value());
    const qint64 a = insertAccount(QStringLiteral("a"), QStringLiteral("VIEWER"), true,
                                   QStringLiteral("b@example.invalid"));
    const qint64 b = insertAccount(QStringLiteral("b"), QStringLiteral("ADMIN"), false,
                                   QStringLiteral("z@example.invalid"));
    const qint64 c = insertAccount(QStringLiteral("c"), QStringLiteral("VIEWER"), true,
                                   QStringLiteral("a@example.invalid"));
    const auto users = ops->appUsers();
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].id, b);
    EXPECT_FALSE(users[0].isActive);
    EXPECT_EQ(users[0].role, QStringLiteral("ADMIN"));
    EXPECT_EQ(users[1].id, c);
    EXPECT_EQ(users[1].email, QStringLiteral("a@example.invalid"));
    EXPECT_EQ(users[2].id, a);
    EXPECT_EQ(ops->firstAppUserId(), a);

    const auto found = ops->accounts().appUserById(c);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->username, QStringLiteral("c"));
    EXPECT_TRUE(found->isActive);
    EXPECT_FALSE(ops->accounts().appUserById(999).has_value());
}

TEST_F(OpsAccountsTest, DeviceSignerIsCreatedOnlyOnAnEmptyTable) {
    const qint64 id = ops->ensureDeviceSignerId(countingSalt());
    const SqlRow row = account(id);
    EXPECT_EQ(asString(row["username"]), QStringLiteral("device"));
    EXPECT_EQ(asString(row["email"]), QStringLiteral("device@") + QLatin1String(accountMailDomain));
    EXPECT_EQ(asString(row["role"]), QStringLiteral("ADMIN"));
    // Built like a named actor's hash: the second salt is hashed as password under the stored
    // first one.
    EXPECT_EQ(asString(row["password_hash"]),
              PasswordHash::hashPassword(QStringLiteral("salt-2"), QStringLiteral("salt-1")));
    EXPECT_TRUE(ops->accounts().appUserById(id)->isInternalAccount());
    EXPECT_EQ(ops->ensureDeviceSignerId(countingSalt()), id);
    EXPECT_EQ(count(QStringLiteral("app_users")), 1);
}

// The existing account with id 7 is inactive and not an ADMIN, yet it is chosen over the later
// one, since neither state nor role is considered. No salt is drawn because nothing is created.
TEST_F(OpsAccountsTest, DeviceSignerIsTheLowestExistingAccountOfAnyState) {
    conn->exec(QStringLiteral("INSERT INTO app_users (id, username, email, password_hash, "
                              "password_salt, role, is_active, created_at) VALUES "
                              "(7, 'x', 'x@example.invalid', 'h', 's', 'HR', 0, 'now')"));
    insertAccount(QStringLiteral("later"));
    EXPECT_EQ(ops->ensureDeviceSignerId(countingSalt()), 7);
    EXPECT_EQ(count(QStringLiteral("app_users")), 2);
    EXPECT_EQ(saltsHandedOut(), 0);
}

}  // namespace
