#pragma once

#include "support/ops_file_fixture.h"

#include <QString>

// A fresh, migrated operations file per test, with rows of people and pay months put in by
// plain SQL so the store's own writes are not needed to set a case up.
class PayrollStoreTest : public testsupport::OpsFileFixture {
protected:
    void SetUp() override;

    qint64 addDepartment(const QString &name);
    qint64 addEmployee(const QString &employeeNo, const QString &name, qint64 departmentId,
                       const QString &status = QStringLiteral("ACTIVE"),
                       const QString &hireDate = QStringLiteral("2020-03-02"),
                       const QString &probationEnd = QString());
    qint64 addPeriod(int year, int month, const QString &status = QStringLiteral("CALCULATED"),
                     const QString &payDate = QString(), const QString &periodEnd = QString());
    qint64 addPayroll(qint64 periodId, qint64 employeeId, qint64 gross = 0, qint64 deduction = 0,
                      const QString &status = QStringLiteral("DRAFT"));
    qint64 addLine(qint64 payrollId, const QString &kind, const QString &code, qint64 amount,
                   bool manual = false);
    qint64 rows(const QString &table);

    qint64 positionId = 0;
};
