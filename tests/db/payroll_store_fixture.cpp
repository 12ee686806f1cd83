#include "payroll_store_fixture.h"

#include "db/db_utils.h"
#include "support/temp_home.h"

#include <QDate>
#include <QDir>

void PayrollStoreTest::SetUp() {
    const QString path = QDir(testsupport::freshDir(QStringLiteral("payrollstore")))
                             .filePath(QStringLiteral("hr_ops.db"));
    conn = std::make_unique<SqliteConnection>(path);
    ops = std::make_unique<OpsDatabase>(*conn, path);
    ops->configure();
    ops->migrate();
    conn->exec(
        QStringLiteral("INSERT INTO positions (code, name, grade_level, created_at, "
                       "updated_at) VALUES ('T-POS', '사원', 1, '2024-01-01', '2024-01-01')"));
    positionId = conn->lastInsertId();
}

qint64 PayrollStoreTest::addDepartment(const QString &name) {
    conn->exec(QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                              "VALUES (?, ?, '2024-01-01', '2024-01-01')"),
               {QStringLiteral("T-") + name, name});
    return conn->lastInsertId();
}

qint64 PayrollStoreTest::addEmployee(const QString &employeeNo, const QString &name,
                                     qint64 departmentId, const QString &status,
                                     const QString &hireDate, const QString &probationEnd) {
    conn->exec(QStringLiteral("INSERT INTO employees (employee_no, name, department_id, "
                              "position_id, hire_date, probation_end_date, employment_type, "
                              "employment_status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, "
                              "?, 'REGULAR', ?, '2024-01-01', '2024-01-01')"),
               {employeeNo, name, departmentId, positionId, hireDate,
                probationEnd.isEmpty() ? SqlValue() : SqlValue(probationEnd), status});
    return conn->lastInsertId();
}

qint64 PayrollStoreTest::addPeriod(int year, int month, const QString &status,
                                   const QString &payDate, const QString &periodEnd) {
    const QDate first(year, month, 1);
    const QString start = first.toString(QStringLiteral("yyyy-MM-dd"));
    const QString end = periodEnd.isEmpty()
                            ? first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"))
                            : periodEnd;
    const QString pay = payDate.isEmpty()
                            ? first.addMonths(1).addDays(9).toString(QStringLiteral("yyyy-MM-dd"))
                            : payDate;
    conn->exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, "
                              "period_end, pay_date, status, created_at) "
                              "VALUES (?, ?, ?, ?, ?, ?, '2024-01-01')"),
               {year, month, start, end, pay, status});
    return conn->lastInsertId();
}

qint64 PayrollStoreTest::addPayroll(qint64 periodId, qint64 employeeId, qint64 gross,
                                    qint64 deduction, const QString &status) {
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

qint64 PayrollStoreTest::rows(const QString &table) {
    // Only fixed table names of the schema are passed in.
    return scalarInt(*conn, QStringLiteral("SELECT COUNT(*) FROM ") + table);
}
