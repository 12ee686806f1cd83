/*
 * Puts rows into a freshly opened store and reads them back as plain text, so that settlement
 * tests can set up a year and compare the database before and after a call. SetUp opens the store
 * and picks a department and a position, which the employee helper then uses. A payroll needs its
 * pay month and employee first, and a pay line needs its payroll, so the helpers return the ids to
 * pass on. Write failures are staged with temporary triggers on the same connection.
 */
#include "settlements_store_fixture.h"

#include "db/db_utils.h"
#include "db/vault_database.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

void SettlementsStoreTest::SetUp() {
    // The store has to be open first, because db() reaches the connection through it.
    openStore(testsupport::freshDir(QStringLiteral("settlements")));
    departmentId = scalarInt(db(), QStringLiteral("SELECT MIN(id) FROM departments"));
    positionId = scalarInt(db(), QStringLiteral("SELECT MIN(id) FROM positions"));
}

void SettlementsStoreTest::TearDown() { store->close(); }

qint64 SettlementsStoreTest::addEmployee(const QString &employeeNo, const QString &name,
                                         const QString &hireDate) {
    return ops().insertEmployee(testsupport::employee({.employeeNo = employeeNo,
                                                       .name = name,
                                                       .departmentId = departmentId,
                                                       .positionId = positionId,
                                                       .hireDate = hireDate}));
}

void SettlementsStoreTest::setBaseSalary(qint64 employeeId, qint64 baseSalary,
                                         const QString &from) {
    store->vault().replaceCurrentSalary(testsupport::monthlyTerm(employeeId, from, baseSalary));
}

void SettlementsStoreTest::setAnnualLeave(qint64 employeeId, int year, double granted, double used,
                                          double carried, double expired) {
    // Written straight into the table, so any mix of days can be set up. The annual leave type
    // must exist, since its id is dereferenced without a check.
    db().exec(QStringLiteral("INSERT INTO leave_balances (employee_id, year, leave_type_id, "
                             "granted_days, used_days, carried_days, expired_days) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {employeeId, year, *ops().leaveLedger().annualLeaveTypeId(), granted, used, carried,
               expired});
}

double SettlementsStoreTest::annualUsedDays(qint64 employeeId, int year) {
    return ops().annualLeaveSnapshot(employeeId, year).used;
}

qint64 SettlementsStoreTest::addPeriod(int year, int month, const QString &status) {
    return testsupport::insertPayMonth(db(), year, month, status);
}

qint64 SettlementsStoreTest::addPayroll(qint64 periodId, qint64 employeeId, qint64 grossPay) {
    // The month must already be stored: the row is dereferenced unchecked, and its status decides
    // that of the payroll.
    const QString monthStatus = asString(
        db().queryOne(QStringLiteral("SELECT status FROM payroll_periods WHERE id = ?"), {periodId})
            ->at(0));
    // Deductions start at 0, so net equals gross: 3,000,000 is stored as 3,000,000, 0 and
    // 3,000,000.
    db().exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, gross_pay, "
                             "total_deduction, net_pay, status) VALUES (?, ?, ?, 0, ?, ?)"),
              {periodId, employeeId, grossPay, grossPay,
               isPayrollPeriodLocked(monthStatus) ? QStringLiteral("CONFIRMED")
                                                  : QStringLiteral("DRAFT")});
    return db().lastInsertId();
}

qint64 SettlementsStoreTest::addLine(qint64 payrollId, const QString &kind, const QString &code,
                                     qint64 amount, bool manual) {
    ops().payroll().insertPayrollItem(payrollId, kind, code, code + QStringLiteral(" 항목"), amount,
                                      manual);
    // This is the id of the connection's latest insert, so nothing else may be inserted between
    // the item and this read.
    return db().lastInsertId();
}

QStringList SettlementsStoreTest::tableContents(const QString &table) {
    QStringList rows;
    // Only fixed table names of the schema are passed in.
    for (const SqlRow &row :
         db().query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id"))) {
        QStringList cells;
        // A NULL cell is spelled out, so a change between NULL and an empty text shows in a
        // comparison.
        for (int i = 0; i < row.size(); ++i) cells << asString(row.at(i), QStringLiteral("NULL"));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The totals come first, then the lines in id order. The payroll's status is not selected, so a
// change of status alone does not show here. An unknown id gives an empty list.
QStringList SettlementsStoreTest::payrollContents(qint64 payrollId) {
    QStringList rows;
    for (const SqlRow &row :
         db().query(QStringLiteral("SELECT gross_pay, total_deduction, net_pay FROM payrolls "
                                   "WHERE id = ?"),
                    {payrollId})) {
        rows << QStringLiteral("%1|%2|%3")
                    .arg(asInt(row.at(0)))
                    .arg(asInt(row.at(1)))
                    .arg(asInt(row.at(2)));
    }
    for (const SqlRow &row :
         db().query(QStringLiteral("SELECT id, item_kind, type_code, amount, is_manual "
                                   "FROM payroll_items WHERE payroll_id = ? ORDER BY id"),
                    {payrollId})) {
        // The line's id is part of the text, so a line rewritten under a new id counts as a change
        // even when its amounts agree.
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(asInt(row.at(0)))
                    .arg(asString(row.at(1)), asString(row.at(2)))
                    .arg(asInt(row.at(3)))
                    .arg(asInt(row.at(4)));
    }
    return rows;
}

SqlRows SettlementsStoreTest::auditRows(const QString &action) {
    // Ordered by id, so back() is the row added last.
    return db().query(QStringLiteral("SELECT * FROM audit_logs WHERE action = ? ORDER BY id"),
                      {action});
}

qint64 SettlementsStoreTest::count(const QString &table) {
    return testsupport::rowCount(db(), table);
}

void SettlementsStoreTest::failWrites(const QString &triggerName, const QString &when) {
    // The second argument is the trigger's timing and table, such as "BEFORE INSERT ON
    // audit_logs". A TEMP trigger belongs to this connection and is not stored in the database
    // file. ABORT undoes the failing statement but leaves an open transaction to the caller.
    db().execScript(QStringLiteral("CREATE TEMP TRIGGER %1 %2 BEGIN "
                                   "SELECT RAISE(ABORT, 'disk I/O error'); END;")
                        .arg(triggerName, when));
}

void SettlementsStoreTest::stopFailing(const QString &triggerName) {
    // Without IF EXISTS, a name that was never created is an error.
    db().execScript(QStringLiteral("DROP TRIGGER %1;").arg(triggerName));
}
