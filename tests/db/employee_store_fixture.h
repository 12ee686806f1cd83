#pragma once

#include "db/sql_value.h"
#include "models/employee.h"
#include "support/store_fixture.h"

#include <QString>
#include <QStringList>

class SqliteConnection;

// An opened record store on a fresh Documents folder, with builders for the employees and the
// raw reads most employee, roster and leave cases need.
class EmployeeStoreTest : public testsupport::StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // An ACTIVE "REGULAR" employee of the seeded department and position, not yet stored.
    Employee employee(const QString &employeeNo,
                      const QString &hireDate = QStringLiteral("2020-03-02"),
                      const QString &type = QStringLiteral("REGULAR")) const;
    // Stored in the operations database alone.
    qint64 addEmployee(const Employee &e);

    SqliteConnection &opsDb() const;
    SqliteConnection &vaultDb() const;
    qint64 count(SqliteConnection &db, const QString &sql, const SqlParams &params = {}) const;
    // "ACTION|entity|id|detail" of every audit row, oldest first.
    QStringList auditRows() const;

    qint64 deptId = 0;
    qint64 posId = 0;
};
