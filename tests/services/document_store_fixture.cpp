/*
 * Builds the data that document store tests run on: a real HrStore in a fresh directory, with one
 * department and one position already in it. The helpers then add rows that hang on each other, so
 * a test calls them in that order: an employee first, then contracts, salary terms and settlements
 * for it, and a period before the payrolls in it. Some rows go in as plain SQL and others through
 * the store's own repositories. Ids come back to the caller to be passed to the next helper.
 */
#include "document_store_fixture.h"

#include "db/db_utils.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

void DocumentStoreTest::SetUp() {
    documents = testsupport::freshDir(QStringLiteral("documentstore"));
    store = std::make_unique<HrStore>(keys, documents);
    // Opened before the first insert, which needs the store's tables to be there.
    store->open();
    db().exec(QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                             "VALUES ('T-HR', '인사팀', '2024-01-01', '2024-01-01')"));
    // Read straight after its own insert, because the next insert replaces the last id. The
    // position id below follows the same rule.
    departmentId_ = db().lastInsertId();
    db().exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, created_at, "
                             "updated_at) VALUES ('T-MGR', '대리', 2, '2024-01-01', '2024-01-01')"));
    positionId_ = db().lastInsertId();
}

// Each employee shares the department and position from SetUp and the hire date 2021-04-01, so
// only the number and name tell two of them apart.
qint64 DocumentStoreTest::addEmployee(const QString &employeeNo, const QString &name) {
    db().exec(QStringLiteral("INSERT INTO employees (employee_no, name, department_id, "
                             "position_id, hire_date, employment_type, employment_status, "
                             "created_at, updated_at) VALUES (?, ?, ?, ?, '2021-04-01', "
                             "'REGULAR', 'ACTIVE', '2024-01-01', '2024-01-01')"),
              {employeeNo, name, departmentId_, positionId_});
    return db().lastInsertId();
}

qint64 DocumentStoreTest::addContract(qint64 employeeId, const QString &contractNo,
                                      const QString &startDate,
                                      const std::optional<QString> &signedDate) {
    EmploymentContract contract;
    contract.employeeId = employeeId;
    contract.contractNo = contractNo;
    contract.contractType = QStringLiteral("REGULAR");
    contract.title = QStringLiteral("근로계약서");
    contract.startDate = startDate;
    contract.weeklyHours = 40;
    contract.workDays = QStringLiteral("1,2,3,4,5");
    contract.workStartTime = QStringLiteral("09:00");
    contract.workEndTime = QStringLiteral("18:00");
    // The status below is ACTIVE whether or not a signed date is given, so an unsigned contract
    // can be in force.
    contract.signedDate = signedDate;
    contract.status = QStringLiteral("ACTIVE");
    return store->work().saveContract(contract);
}

void DocumentStoreTest::addSalary(qint64 employeeId, const QString &from,
                                  const std::optional<QString> &to, qint64 baseSalary) {
    // Written directly: the vault's own writer closes earlier open terms.
    store->vault().db().exec(
        QStringLiteral("INSERT INTO pii_salary_terms (employee_id, effective_from, effective_to, "
                       "pay_cycle, base_salary, annual_salary, hourly_rate, currency, "
                       "created_at) VALUES (?, ?, ?, 'MONTHLY', ?, ?, 0, 'KRW', '2024-01-01')"),
        {employeeId, from, to, baseSalary, baseSalary * 12});
}

void DocumentStoreTest::addSeverance(qint64 employeeId, const QString &kind,
                                     const QString &asOfDate, qint64 amount,
                                     const QString &status) {
    SeveranceSettlement settlement;
    settlement.employeeId = employeeId;
    settlement.kind = kind;
    settlement.asOfDate = asOfDate;
    // The same hire date that addEmployee stores, so the snapshot agrees with the employee row.
    settlement.hireDateSnapshot = QStringLiteral("2021-04-01");
    settlement.amount = amount;
    settlement.status = status;
    ops().upsertSeverance(settlement);
}

qint64 DocumentStoreTest::addPeriod(int year, int month, const QString &status) {
    // The month is padded to two digits, so 2025 and 3 give 2025-03-01. Its first eight
    // characters, 2025-03-, then take 28 and 25 as the day, and both exist in every month,
    // February included.
    const QString start = QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    const qint64 id = ops().insertPayrollPeriod(year, month, start, start.left(8) + "28",
                                                start.left(8) + "25", std::nullopt);
    ops().updatePeriodStatus(id, status);
    return id;
}

qint64 DocumentStoreTest::addPayroll(qint64 periodId, qint64 employeeId, qint64 basePay) {
    db().exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, work_days, "
                             "status) VALUES (?, ?, 20, 'CONFIRMED')"),
              {periodId, employeeId});
    const qint64 id = db().lastInsertId();
    // Inserted out of kind order: the record must still list earnings before deductions.
    ops().insertPayrollItem(id, QStringLiteral("EMPLOYER"), QStringLiteral("NP_ER"),
                            QStringLiteral("국민연금(회사)"), basePay / 20);
    // The amounts use whole-number division: a base pay of 2,000,000 gives 100,000 for the
    // employer item and 40,000 for this deduction.
    ops().insertPayrollItem(id, QStringLiteral("DEDUCTION"), QStringLiteral("IT"),
                            QStringLiteral("소득세"), basePay / 50);
    ops().insertPayrollItem(id, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"),
                            QStringLiteral("기본급"), basePay);
    // Comes after the three items, so that the totals can take them in.
    ops().refreshPayrollTotals(id);
    return id;
}

qint64 DocumentStoreTest::actAs(const QString &name) {
    // The salt is handed over as a callback, so it is made when ensureNamedActor asks for it and
    // not before.
    return ops().ensureNamedActor(name, [this] { return store->newPasswordSalt(); });
}

qint64 DocumentStoreTest::count(const QString &sql, const SqlParams &params) {
    return scalarInt(db(), sql, params);
}

// Draws a white 24 by 8 picture with one line of 20 pixels, x from 2 to 21, in the given ink. Two
// different inks give pictures a test can tell apart.
QByteArray DocumentStoreTest::png(const QColor &ink) {
    QImage image(24, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 2; x < 22; ++x) image.setPixelColor(x, 4, ink);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
