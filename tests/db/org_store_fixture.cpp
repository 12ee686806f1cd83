/*
 * Opens a database for each test and seeds one department and one position through the repository,
 * whose ids then fill the employees that employee() builds. The steps of SetUp depend on each
 * other: the repository needs the connection, and the seeds need the repository.
 */
#include "org_store_fixture.h"

#include "support/store_kit.h"

void OrgStoreTest::SetUp() {
    openOpsFile(QStringLiteral("orgstore"));
    org = std::make_unique<OrgRepository>(*conn);
    deptId = addDepartment(QStringLiteral("HQ"));
    posId = addPosition(QStringLiteral("STAFF"), 5);
}

qint64 OrgStoreTest::addDepartment(const QString &code, qint64 sortOrder, bool active) {
    Department d;
    d.code = code;
    d.name = code + QStringLiteral("팀");
    d.sortOrder = sortOrder;
    d.isActive = active;
    return org->saveDepartment(d);
}

qint64 OrgStoreTest::addPosition(const QString &code, qint64 gradeLevel, bool active) {
    Position p;
    p.code = code;
    p.name = code + QStringLiteral("직");
    p.gradeLevel = gradeLevel;
    p.isActive = active;
    return org->savePosition(p);
}

// Only builds the value; nothing is stored until addEmployee. It needs the ids set by SetUp.
Employee OrgStoreTest::employee(const QString &employeeNo, const QString &name) {
    return testsupport::employee(
        {.employeeNo = employeeNo,
         .name = name.isEmpty() ? QStringLiteral("사원") + employeeNo : name,
         .departmentId = deptId,
         .positionId = posId,
         .hireDate = QStringLiteral("2020-03-02")});
}

qint64 OrgStoreTest::count(const QString &table) { return testsupport::rowCount(*conn, table); }
