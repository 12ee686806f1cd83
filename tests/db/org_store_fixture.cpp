#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "support/temp_home.h"

#include <QDir>

void OrgStoreTest::SetUp() {
    const QString path = QDir(testsupport::freshDir(QStringLiteral("orgstore")))
                             .filePath(QStringLiteral("hr_ops.db"));
    conn = std::make_unique<SqliteConnection>(path);
    ops = std::make_unique<OpsDatabase>(*conn, path);
    ops->configure();
    ops->migrate();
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

Employee OrgStoreTest::employee(const QString &employeeNo, const QString &name) {
    Employee e;
    e.employeeNo = employeeNo;
    e.name = name.isEmpty() ? QStringLiteral("사원") + employeeNo : name;
    e.departmentId = deptId;
    e.positionId = posId;
    e.hireDate = QStringLiteral("2020-03-02");
    e.employmentType = QStringLiteral("REGULAR");
    e.employmentStatus = QStringLiteral("ACTIVE");
    e.weeklyWorkHours = 40.0;
    e.isActive = true;
    return e;
}

qint64 OrgStoreTest::count(const QString &table) {
    // Only fixed table names of the schema are passed in.
    return scalarInt(*conn, QStringLiteral("SELECT COUNT(*) FROM ") + table);
}
