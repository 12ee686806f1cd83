/*
 * Puts in the rows that pay store tests start from: one shared position at set-up, then
 * departments, employees, pay months, payrolls and lines on request. Each add method returns the
 * id of its new row for the next one to use as a key, so a payroll needs its month and employee
 * first, and a line needs its payroll.
 */
#include "payroll_store_fixture.h"

#include "support/store_kit.h"

void PayrollStoreTest::SetUp() {
    openOpsFile(QStringLiteral("payrollstore"));
    // addEmployee puts everyone on this position, so it has to exist before the first employee.
    positionId =
        testsupport::insertPosition(*conn, QStringLiteral("T-POS"), QStringLiteral("사원"));
}

qint64 PayrollStoreTest::addDepartment(const QString &name) {
    // The code is made from the name, so two departments of one name would share a code.
    return testsupport::insertDepartment(*conn, QStringLiteral("T-") + name, name);
}

qint64 PayrollStoreTest::addEmployee(const QString &employeeNo, const QString &name,
                                     qint64 departmentId, const QString &status,
                                     const QString &hireDate, const QString &probationEnd) {
    return testsupport::insertEmployee(
        *conn, {.employeeNo = employeeNo,
                .name = name,
                .departmentId = departmentId,
                .positionId = positionId,
                .hireDate = hireDate,
                .probationEndDate =
                    probationEnd.isEmpty() ? std::nullopt : std::optional<QString>(probationEnd),
                .status = status});
}

qint64 PayrollStoreTest::addPeriod(int year, int month, const QString &status,
                                   const QString &payDate, const QString &periodEnd) {
    // insertPayMonth takes the period end before the pay date, the reverse of this method; both
    // are strings, so a swap would still compile.
    return testsupport::insertPayMonth(*conn, year, month, status, periodEnd, payDate);
}

qint64 PayrollStoreTest::addPayroll(qint64 periodId, qint64 employeeId, qint64 gross,
                                    qint64 deduction, const QString &status) {
    // The net may fall below zero, and the totals are stored as given, whatever lines are added
    // later.
    conn->exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, gross_pay, "
                              "total_deduction, net_pay, status) VALUES (?, ?, ?, ?, ?, ?)"),
               {periodId, employeeId, gross, deduction, gross - deduction, status});
    return conn->lastInsertId();
}

qint64 PayrollStoreTest::addLine(qint64 payrollId, const QString &kind, const QString &code,
                                 qint64 amount, bool manual) {
    conn->exec(QStringLiteral("INSERT INTO payroll_items (payroll_id, item_kind, type_code, "
                              "type_name, amount, is_manual) VALUES (?, ?, ?, ?, ?, ?)"),
               {payrollId, kind, code, code + QStringLiteral(" 항목"), amount, manual});
    return conn->lastInsertId();
}

qint64 PayrollStoreTest::rows(const QString &table) { return testsupport::rowCount(*conn, table); }
