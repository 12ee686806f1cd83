/*
 * Prepares a database for store tests and gives them short ways to add rows and look at raw state.
 * SetUp opens the file; the insert helpers and readers then work over the fixture's connection, so
 * they belong after it. The salt source is independent of the database and shares its counter with
 * saltsHandedOut.
 */
#include "ops_store_fixture.h"

#include "db/db_utils.h"
#include "support/store_kit.h"

void OpsStoreTest::SetUp() { openOpsFile(QStringLiteral("opsstore")); }

// The lambda keeps its own share of the counter, so it may outlive the fixture. Sources made by
// one fixture continue a single sequence: after "salt-1" from one, another gives "salt-2".
SaltSource OpsStoreTest::countingSalt() {
    auto counter = saltCount_;
    return [counter] { return QStringLiteral("salt-%1").arg(++*counter); };
}

qint64 OpsStoreTest::insertDepartment(const QString &code) {
    return testsupport::insertDepartment(*conn, code, code);
}

qint64 OpsStoreTest::insertPosition(const QString &code) {
    return testsupport::insertPosition(*conn, code, code);
}

qint64 OpsStoreTest::insertEmployee(const QString &employeeNo, qint64 departmentId,
                                    qint64 positionId, const QString &status, bool active) {
    return testsupport::insertEmployee(*conn, {.employeeNo = employeeNo,
                                               .name = employeeNo,
                                               .departmentId = departmentId,
                                               .positionId = positionId,
                                               .hireDate = QStringLiteral("2020-03-02"),
                                               .status = status,
                                               .isActive = active});
}

// Without an email, one is built from the username, so accounts with different names get different
// addresses.
qint64 OpsStoreTest::insertAccount(const QString &username, const QString &role, bool active,
                                   const QString &email) {
    conn->exec(QStringLiteral("INSERT INTO app_users (username, email, password_hash, "
                              "password_salt, role, is_active, created_at) "
                              "VALUES (?, ?, 'x', 'y', ?, ?, '2024-01-01')"),
               {username, email.isEmpty() ? username + QStringLiteral("@example.invalid") : email,
                role, active});
    // Must be read right after the insert, since a further insert on this connection would change
    // it.
    return conn->lastInsertId();
}

qint64 OpsStoreTest::count(const QString &table) { return testsupport::rowCount(*conn, table); }

QString OpsStoreTest::storedSetting(const char *key) {
    const auto row =
        conn->queryOne(QStringLiteral("SELECT value FROM app_settings WHERE key = ?"), {key});
    // The marker keeps a missing row apart from a row whose value is empty.
    return row ? asString((*row)["value"]) : QStringLiteral("<none>");
}
