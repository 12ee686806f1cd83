#include "ops_store_fixture.h"

#include "db/db_utils.h"
#include "support/temp_home.h"

#include <QDir>

void OpsStoreTest::SetUp() {
    const QString path = QDir(testsupport::freshDir(QStringLiteral("opsstore")))
                             .filePath(QStringLiteral("hr_ops.db"));
    conn = std::make_unique<SqliteConnection>(path);
    ops = std::make_unique<OpsDatabase>(*conn, path);
    ops->configure();
    ops->migrate();
}

SaltSource OpsStoreTest::countingSalt() {
    auto counter = saltCount_;
    return [counter] { return QStringLiteral("salt-%1").arg(++*counter); };
}

qint64 OpsStoreTest::insertDepartment(const QString &code) {
    conn->exec(QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                              "VALUES (?, ?, '2024-01-01', '2024-01-01')"),
               {code, code});
    return conn->lastInsertId();
}

qint64 OpsStoreTest::insertPosition(const QString &code) {
    conn->exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, created_at, "
                              "updated_at) VALUES (?, ?, 1, '2024-01-01', '2024-01-01')"),
               {code, code});
    return conn->lastInsertId();
}

qint64 OpsStoreTest::insertEmployee(const QString &employeeNo, qint64 departmentId,
                                    qint64 positionId, const QString &status, bool active) {
    conn->exec(QStringLiteral("INSERT INTO employees (employee_no, name, department_id, "
                              "position_id, hire_date, employment_type, employment_status, "
                              "is_active, created_at, updated_at) VALUES (?, ?, ?, ?, "
                              "'2020-03-02', 'REGULAR', ?, ?, '2024-01-01', '2024-01-01')"),
               {employeeNo, employeeNo, departmentId, positionId, status, active});
    return conn->lastInsertId();
}

qint64 OpsStoreTest::insertAccount(const QString &username, const QString &role, bool active,
                                   const QString &email) {
    conn->exec(QStringLiteral("INSERT INTO app_users (username, email, password_hash, "
                              "password_salt, role, is_active, created_at) "
                              "VALUES (?, ?, 'x', 'y', ?, ?, '2024-01-01')"),
               {username, email.isEmpty() ? username + QStringLiteral("@example.invalid") : email,
                role, active});
    return conn->lastInsertId();
}

qint64 OpsStoreTest::count(const QString &table) {
    // Only fixed table names of the schema are passed in.
    return scalarInt(*conn, QStringLiteral("SELECT COUNT(*) FROM ") + table);
}

QString OpsStoreTest::storedSetting(const char *key) {
    const auto row =
        conn->queryOne(QStringLiteral("SELECT value FROM app_settings WHERE key = ?"), {key});
    return row ? asString((*row)["value"]) : QStringLiteral("<none>");
}
