#pragma once

#include "db/org_repository.h"
#include "models/employee.h"
#include "support/ops_file_fixture.h"

#include <QString>

#include <memory>

// A fresh, migrated operations file per test with the organisation repository over the same
// connection, and small builders for the rows most cases need.
class OrgStoreTest : public testsupport::OpsFileFixture {
protected:
    void SetUp() override;

    qint64 addDepartment(const QString &code, qint64 sortOrder = 0, bool active = true);
    qint64 addPosition(const QString &code, qint64 gradeLevel = 1, bool active = true);
    // An ACTIVE "REGULAR" employee hired on 2020-03-02 in the fixture's department and position.
    Employee employee(const QString &employeeNo, const QString &name = QString());
    qint64 addEmployee(const Employee &e) { return ops->insertEmployee(e); }

    qint64 count(const QString &table);

    std::unique_ptr<OrgRepository> org;
    qint64 deptId = 0;
    qint64 posId = 0;
};
