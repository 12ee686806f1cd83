/*
 * Opens a store with one department and one position and offers helpers that write the employees,
 * contracts, pay and severance records a document test reads. SetUp has to come first, since
 * addEmployee() uses the two ids it stores. The ids then feed one another: addPayroll() needs one
 * from addPeriod() and one from addEmployee(). Most helpers go through the repositories, while
 * salary terms and payroll rows are inserted with plain SQL.
 */
#include "document_store_fixture.h"

#include "db/db_utils.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

void DocumentStoreTest::SetUp() {
    openStore(testsupport::freshDir(QStringLiteral("documentstore")));
    departmentId_ =
        testsupport::insertDepartment(db(), QStringLiteral("T-HR"), QStringLiteral("인사팀"));
    positionId_ =
        testsupport::insertPosition(db(), QStringLiteral("T-MGR"), QStringLiteral("대리"), 2);
}

// Everyone added here has the same department, position and hire date, so tests tell employees
// apart by number and name.
qint64 DocumentStoreTest::addEmployee(const QString &employeeNo, const QString &name) {
    return testsupport::insertEmployee(db(), {.employeeNo = employeeNo,
                                              .name = name,
                                              .departmentId = departmentId_,
                                              .positionId = positionId_,
                                              .hireDate = QStringLiteral("2021-04-01")});
}

qint64 DocumentStoreTest::addContract(qint64 employeeId, const QString &contractNo,
                                      const QString &startDate,
                                      const std::optional<QString> &signedDate) {
    // The support builder fills in the working terms; only the title and the signing date are set
    // on top. Passing nullopt leaves the contract without a signing date.
    EmploymentContract contract =
        testsupport::weekdayContract(employeeId, contractNo, startDate, QStringLiteral("ACTIVE"));
    contract.title = QStringLiteral("근로계약서");
    contract.signedDate = signedDate;
    return store->work().saveContract(contract);
}

// Without an end date the term stays open. The annual salary is derived as twelve times the base,
// so 3,000,000 gives 36,000,000. Overlapping terms are not adjusted here, so the caller has to
// pass ranges that fit together.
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
    // Matches the hire date that addEmployee() writes; the two have to change together.
    settlement.hireDateSnapshot = QStringLiteral("2021-04-01");
    // Only the amount is set, and the other parts of the result keep their defaults.
    settlement.result.amount = amount;
    settlement.status = status;
    ops().upsertSeverance(settlement);
}

qint64 DocumentStoreTest::addPeriod(int year, int month, const QString &status) {
    // The month is padded to two digits: 2024 and 3 give "2024-03-01". Its first eight characters,
    // "2024-03-", then serve as the stem for the other two dates. Day 28 exists in every month, so
    // February needs no special case.
    const QString start = QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    const qint64 id = ops().payroll().insertPayrollPeriod(year, month, start, start.left(8) + "28",
                                                          start.left(8) + "25", std::nullopt);
    // The insert takes no status, so it is set in a second step.
    ops().updatePeriodStatus(id, status);
    return id;
}

qint64 DocumentStoreTest::addPayroll(qint64 periodId, qint64 employeeId, qint64 basePay) {
    db().exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, work_days, "
                             "status) VALUES (?, ?, 20, 'CONFIRMED')"),
              {periodId, employeeId});
    // Read before the items go in, because later inserts would move the last id on.
    const qint64 id = db().lastInsertId();
    // Inserted out of kind order: the record must still list earnings before deductions.
    ops().payroll().insertPayrollItem(id, QStringLiteral("EMPLOYER"), QStringLiteral("NP_ER"),
                                      QStringLiteral("국민연금(회사)"), basePay / 20);
    // The amounts are whole-number fractions of the base pay: 3,000,000 gives a deduction of
    // 60,000 and an employer share of 150,000.
    ops().payroll().insertPayrollItem(id, QStringLiteral("DEDUCTION"), QStringLiteral("IT"),
                                      QStringLiteral("소득세"), basePay / 50);
    ops().payroll().insertPayrollItem(id, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"),
                                      QStringLiteral("기본급"), basePay);
    // Has to follow the last item, so that the totals take in all three.
    ops().payroll().refreshPayrollTotals(id);
    return id;
}

qint64 DocumentStoreTest::actAs(const QString &name) {
    // The salt is passed as a function, so one is made only if ensureNamedActor() calls it.
    return ops().ensureNamedActor(name, [this] { return store->newPasswordSalt(); });
}

qint64 DocumentStoreTest::count(const QString &sql, const SqlParams &params) {
    return scalarInt(db(), sql, params);
}

// Draws a line one pixel high on white, from x = 2 to x = 21. Different inks give different
// pictures, so a test can tell one image from another.
QByteArray DocumentStoreTest::png(const QColor &ink) {
    QImage image(24, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 2; x < 22; ++x) image.setPixelColor(x, 4, ink);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device that is open for writing; the buffer puts what it receives
    // into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
