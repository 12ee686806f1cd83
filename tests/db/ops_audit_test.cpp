/*
 * Checks what the operations store writes to its audit log and how it lists it again. Each test
 * picks the session actor through the fixture, writes rows with writeAudit and reads them back
 * with auditLogs, so the actor of a row comes from the session and not from an argument. The actor
 * stays in force until the next switch, and setting one writes a row of its own, which the fixture
 * removes. The listing is expected newest first, with the account's name, mail and role joined in.
 */
#include "db/db_utils.h"
#include "models/audit_codes.h"
#include "ops_store_fixture.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class OpsAuditTest : public OpsStoreTest {
protected:
    void SetUp() override {
        OpsStoreTest::SetUp();
        hong = insertAccount(QStringLiteral("Hong"), QStringLiteral("HR"), true,
                             QStringLiteral("hong@example.invalid"));
        lee = insertAccount(QStringLiteral("이순신"), QStringLiteral("PAYROLL"), true,
                            QStringLiteral("yi@example.invalid"));
    }

    // Makes the account the session actor as the program does, and drops the audit row of that
    // switch so that each test sees only the rows it writes itself.
    void actAs(std::optional<qint64> actor) {
        // Clearing the actor returns before the DELETE, so the exact row counts in the tests also
        // depend on clearing writing no row.
        if (!actor) {
            ops->accounts().clearSessionActor();
            return;
        }
        ops->accounts().setSessionActorUserId(*actor);
        conn->exec(QStringLiteral("DELETE FROM audit_logs WHERE action = ?"),
                   {QString::fromLatin1(AuditAction::sessionActor)});
    }

    // The actor stays set after the write. Action and entity are read as Latin-1 and must be plain
    // ASCII; Korean text belongs in detail, which is already a QString.
    void writeAs(std::optional<qint64> actor, const char *action, const char *entity,
                 std::optional<qint64> entityId, std::optional<QString> detail) {
        actAs(actor);
        ops->writeAudit(QString::fromLatin1(action), QString::fromLatin1(entity), entityId,
                        std::move(detail));
    }

    static QStringList actions(const std::vector<AuditLog> &logs) {
        QStringList list;
        for (const AuditLog &log : logs) list << log.action;
        return list;
    }

    qint64 hong = 0;
    qint64 lee = 0;
};

TEST_F(OpsAuditTest, WrittenRowsReadBackWithTheActorJoined) {
    writeAs(hong, "EMPLOYEE_UPDATE", "employee", 12, QStringLiteral("부서 변경"));
    writeAs(std::nullopt, "HOLIDAY_SEED", "holiday", std::nullopt, std::nullopt);

    const auto raw =
        conn->queryOne(QStringLiteral("SELECT * FROM audit_logs WHERE action = 'HOLIDAY_SEED'"));
    // Absent values must be stored as SQL NULL. The raw query looks at the columns directly,
    // because the empty optionals of the listing could not tell how the absence was stored.
    EXPECT_TRUE((*raw)["actor_user_id"].isNull());
    EXPECT_TRUE((*raw)["entity_id"].isNull());
    EXPECT_TRUE((*raw)["detail"].isNull());
    EXPECT_FALSE(asString((*raw)["created_at"]).isEmpty());

    const auto logs = ops->auditLogs(std::nullopt, QString());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].action, QStringLiteral("HOLIDAY_SEED"));
    EXPECT_EQ(logs[0].entityType, QStringLiteral("holiday"));
    EXPECT_FALSE(logs[0].entityId.has_value());
    EXPECT_FALSE(logs[0].detail.has_value());
    EXPECT_FALSE(logs[0].actorUsername.has_value());
    EXPECT_EQ(logs[0].actorLabel(), QStringLiteral("(시스템)"));

    EXPECT_EQ(logs[1].entityId, 12);
    EXPECT_EQ(logs[1].detail, QStringLiteral("부서 변경"));
    EXPECT_EQ(logs[1].actorUsername, QStringLiteral("Hong"));
    EXPECT_EQ(logs[1].actorEmail, QStringLiteral("hong@example.invalid"));
    EXPECT_EQ(logs[1].actorRole, QStringLiteral("HR"));
    EXPECT_EQ(logs[1].createdAt,
              asString((*conn->queryOne(QStringLiteral(
                  "SELECT created_at FROM audit_logs WHERE entity_id = 12")))["created_at"]));
}

TEST_F(OpsAuditTest, RowOfADeletedAccountIsStillListedWithoutActor) {
    // The account disappears but its log row must not. An inner join would return nothing here, so
    // the three actor fields have to come back empty instead.
    const qint64 gone = insertAccount(QStringLiteral("gone"));
    writeAs(gone, "LEAVE_REVIEW", "leave_request", 3, QStringLiteral("승인"));
    conn->exec(QStringLiteral("DELETE FROM app_users WHERE id = ?"), {gone});
    const auto logs = ops->auditLogs(std::nullopt, QString());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_FALSE(logs[0].actorEmail.has_value());
    EXPECT_FALSE(logs[0].actorUsername.has_value());
    EXPECT_FALSE(logs[0].actorRole.has_value());
}

TEST_F(OpsAuditTest, FiltersByEntityAndSearchesDetailActionAndActor) {
    writeAs(hong, "EMPLOYEE_CREATE", "employee", 1, QStringLiteral("홍길동 입사"));
    writeAs(lee, "PAYROLL_CONFIRM", "payroll_period", 2, QStringLiteral("2024년 5월"));
    writeAs(std::nullopt, "LEAVE_REQUEST", "leave_request", 3, QStringLiteral("50% 반차"));
    writeAs(lee, "EMPLOYEE_UPDATE", "employee", 1, std::nullopt);

    struct Case {
        std::optional<QString> entity;
        const char *search;
        QStringList expected;
    };
    // Null and empty entity both mean no filter, and a search of blanks trims down to none. The
    // entity must match in exact case, so Employee finds nothing, while the search ignores case
    // and confirm finds PAYROLL_CONFIRM. Both filters apply together: employee with 이순신 leaves one
    // of that account's two rows. The row without an actor is still found by its detail, and the
    // row without a detail by its actor.
    const Case cases[] = {
        {std::nullopt,
         "",
         {"EMPLOYEE_UPDATE", "LEAVE_REQUEST", "PAYROLL_CONFIRM", "EMPLOYEE_CREATE"}},
        {QString(),
         "   ",
         {"EMPLOYEE_UPDATE", "LEAVE_REQUEST", "PAYROLL_CONFIRM", "EMPLOYEE_CREATE"}},
        {QStringLiteral("employee"), "", {"EMPLOYEE_UPDATE", "EMPLOYEE_CREATE"}},
        {QStringLiteral("Employee"), "", {}},
        // Detail, action, the actor's mail and user name are searched, trimmed.
        {std::nullopt, " 입사 ", {"EMPLOYEE_CREATE"}},
        {std::nullopt, "confirm", {"PAYROLL_CONFIRM"}},
        {std::nullopt, "yi@example", {"EMPLOYEE_UPDATE", "PAYROLL_CONFIRM"}},
        {std::nullopt, "hong", {"EMPLOYEE_CREATE"}},
        {std::nullopt, "이순신", {"EMPLOYEE_UPDATE", "PAYROLL_CONFIRM"}},
        {QStringLiteral("employee"), "이순신", {"EMPLOYEE_UPDATE"}},
        // Typed wildcards are not escaped.
        {std::nullopt, "50%", {"LEAVE_REQUEST"}},
        {std::nullopt, "PAYROLL_CONFIRM", {"PAYROLL_CONFIRM"}},
        {std::nullopt, "nothing-like-this", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(actions(ops->auditLogs(c.entity, QString::fromUtf8(c.search))), c.expected)
            << (c.entity ? c.entity->toStdString() : "<null>") << " / " << c.search;
    }
}

TEST_F(OpsAuditTest, ListsTheNewestTwoHundred) {
    actAs(hong);
    // 205 rows against a limit of 200 drop the five oldest, so entity ids run from 205 down to 205
    // - 200 + 1 = 6. The actor is set once before the loop, so its switch row is already gone and
    // takes no place in the list.
    for (int i = 1; i <= 205; ++i) {
        ops->writeAudit(QStringLiteral("PAYROLL_LINE_EDIT"), QStringLiteral("payroll_item"), i);
    }
    const auto logs = ops->auditLogs(std::nullopt, QString());
    ASSERT_EQ(logs.size(), 200u);
    EXPECT_EQ(logs.front().entityId, 205);
    EXPECT_EQ(logs.back().entityId, 6);
}

}  // namespace
