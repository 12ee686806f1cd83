#pragma once

#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/refusals.h"
#include "support/store_fixture.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

// An opened record store over a fresh Documents folder. People, attendance and leave go in by
// plain SQL; wages, accounts and fixed allowances through the vault's writers.
class PayrollMonthTest : public testsupport::StoreFixture {
protected:
    void SetUp() override;

    OpsDatabase &ops() { return store->ops(); }
    SqliteConnection &db() { return store->ops().db(); }

    qint64 addEmployee(const QString &employeeNo, const QString &name,
                       const QString &hireDate = QStringLiteral("2020-03-02"),
                       const std::optional<QString> &resignDate = std::nullopt,
                       const QString &status = QStringLiteral("ACTIVE"));
    void giveSalary(qint64 employeeId, qint64 baseSalary, qint64 hourlyRate = 0);
    void giveAccount(qint64 employeeId,
                     const QString &accountNo = QStringLiteral("110-123-456789"));
    // A monthly wage and a pay account: an employee the month can be confirmed with.
    qint64 addPaidEmployee(const QString &employeeNo, const QString &name, qint64 baseSalary,
                           const QString &hireDate = QStringLiteral("2020-03-02"));
    void addAttendance(qint64 employeeId, const QString &date, int workMinutes,
                       int overtimeMinutes);
    void closeMonth(int year, int month);

    qint64 payrollIdOf(qint64 periodId, qint64 employeeId);
    // Code to amount of the payroll's lines of one kind.
    QMap<QString, qint64> amounts(qint64 payrollId, const QString &kind);
    std::vector<PayrollItem> manualLines(qint64 payrollId);
    qint64 lineId(qint64 payrollId, const QString &kind, const QString &code);
    qint64 count(const QString &sql, const SqlParams &params = {});

private:
    qint64 departmentId_ = 0;
    qint64 positionId_ = 0;
};
