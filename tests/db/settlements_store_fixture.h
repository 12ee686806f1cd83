#pragma once

#include "db/ops_database.h"
#include "db/sql_row.h"
#include "db/sqlite_connection.h"
#include "support/refusals.h"
#include "support/store_fixture.h"

#include <QString>

// A refusal's exact sentence, or a note that nothing was refused.
template <typename F>
QString refusal(F &&call) {
    return testsupport::refusalOf(std::forward<F>(call), QStringLiteral("<no refusal>"));
}

// An opened record store on a fresh Documents folder, with people, wage terms, leave balances,
// pay months, payrolls and pay lines put in by plain SQL and the stores' own single writes, so
// every settlement is worked out from stored payrolls.
class SettlementsStoreTest : public testsupport::StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    OpsDatabase &ops() { return store->ops(); }
    SqliteConnection &db() { return store->ops().db(); }

    qint64 addEmployee(const QString &employeeNo, const QString &name,
                       const QString &hireDate = QStringLiteral("2020-01-01"));
    // A monthly wage term in force from the start date on.
    void setBaseSalary(qint64 employeeId, qint64 baseSalary,
                       const QString &from = QStringLiteral("2019-01-01"));
    void setAnnualLeave(qint64 employeeId, int year, double granted, double used,
                        double carried = 0, double expired = 0);
    double annualUsedDays(qint64 employeeId, int year);

    qint64 addPeriod(int year, int month, const QString &status = QStringLiteral("CALCULATED"));
    // The payroll's status follows its month: "CONFIRMED" in a read-only month, else "DRAFT".
    qint64 addPayroll(qint64 periodId, qint64 employeeId, qint64 grossPay);
    qint64 addLine(qint64 payrollId, const QString &kind, const QString &code, qint64 amount,
                   bool manual = false);

    // Every row of the payroll and its lines, one text each, for before-and-after comparisons.
    QStringList payrollContents(qint64 payrollId);
    QStringList tableContents(const QString &table);
    SqlRows auditRows(const QString &action);
    qint64 count(const QString &table);

    // Makes the next matching write fail inside the database, as a full disk or a broken file
    // would; the trigger stays until dropped.
    void failWrites(const QString &triggerName, const QString &when);
    void stopFailing(const QString &triggerName);

    qint64 departmentId = 0;
    qint64 positionId = 0;
};
