#pragma once

#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "support/refusals.h"
#include "support/store_fixture.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

// An opened record store over a fresh Documents folder with one department and one position.
// Employees, pay months and payrolls go in by plain SQL; contracts, wages and settlements
// through their writers.
class DocumentStoreTest : public testsupport::StoreFixture {
protected:
    void SetUp() override;

    OpsDatabase &ops() { return store->ops(); }
    SqliteConnection &db() { return store->ops().db(); }

    qint64 addEmployee(const QString &employeeNo, const QString &name);
    qint64 addContract(qint64 employeeId, const QString &contractNo, const QString &startDate,
                       const std::optional<QString> &signedDate = std::nullopt);
    void addSalary(qint64 employeeId, const QString &from, const std::optional<QString> &to,
                   qint64 baseSalary);
    void addSeverance(qint64 employeeId, const QString &kind, const QString &asOfDate,
                      qint64 amount, const QString &status = QStringLiteral("CONFIRMED"));
    // A pay month of the given status.
    qint64 addPeriod(int year, int month, const QString &status);
    // A payroll with a base pay line, one income-tax line and one employer line.
    qint64 addPayroll(qint64 periodId, qint64 employeeId, qint64 basePay);
    // Makes the named account the session actor; returns its id.
    qint64 actAs(const QString &name);

    qint64 count(const QString &sql, const SqlParams &params = {});
    // A small valid PNG.
    static QByteArray png(const QColor &ink);

private:
    qint64 departmentId_ = 0;
    qint64 positionId_ = 0;
};

// A StateError with exactly this sentence.
#define EXPECT_STATE_ERROR(statement, sentence) EXPECT_REFUSED(statement, StateError, sentence)
