/*
 * Opens a store for each test and gives it builders and direct table reads to work with. SetUp has
 * to run first, because employee() fills in the department and position ids picked up there.
 * employee() only builds a value and addEmployee() writes it; count() and auditRows() then query
 * the tables through the store's own connections.
 */
#include "employee_store_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

void EmployeeStoreTest::SetUp() {
    openStore(testsupport::freshDir(QStringLiteral("documents")));
    // front() needs a non-empty list, so opening the store must already have put a department and
    // a position in place.
    deptId = store->ops().departments().front().id;
    posId = store->ops().positions().front().id;
}

void EmployeeStoreTest::TearDown() {
    // TearDown runs even when SetUp fails, so the pointer may still be null here.
    if (store) store->close();
}

Employee EmployeeStoreTest::employee(const QString &employeeNo, const QString &hireDate,
                                     const QString &type) const {
    return testsupport::employee({.employeeNo = employeeNo,
                                  .name = QStringLiteral("사원 ") + employeeNo,
                                  .departmentId = deptId,
                                  .positionId = posId,
                                  .hireDate = hireDate,
                                  .employmentType = type});
}

qint64 EmployeeStoreTest::addEmployee(const Employee &e) { return store->ops().insertEmployee(e); }

SqliteConnection &EmployeeStoreTest::opsDb() const { return store->ops().db(); }
SqliteConnection &EmployeeStoreTest::vaultDb() const { return store->vault().db(); }

qint64 EmployeeStoreTest::count(SqliteConnection &db, const QString &sql,
                                const SqlParams &params) const {
    return scalarInt(db, sql, params);
}

QStringList EmployeeStoreTest::auditRows() const {
    QStringList rows;
    for (const SqlRow &row : opsDb().query(QStringLiteral(
             "SELECT action, entity_type, entity_id, detail FROM audit_logs ORDER BY id"))) {
        // The four-string arg() fills all places in one pass, so a "%1" inside a detail text stays
        // as it is. A null entity_id shows as "-", which keeps it apart from id 0.
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(asString(row["action"]), asString(row["entity_type"]),
                         row["entity_id"].isNull() ? QStringLiteral("-")
                                                   : QString::number(asInt(row["entity_id"])),
                         asString(row["detail"]));
    }
    return rows;
}
