/*
 * Prepares the ground for the sample-company tests: a store opened on a fresh folder, helpers that
 * compare table snapshots, and a company of the operator's own to place beside the sample. That
 * company is built in dependency order, because later rows need the ids of earlier ones: employee
 * first, then vault data, leave, contract, evaluation and payroll, and last the signatures that
 * point at those documents. It ends with the steps an installation would run anyway, so a snapshot
 * taken afterwards differs from a later one by the sample alone.
 */
#include "sample_company_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/password_salt.h"
#include "db/sample_seed.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/temp_home.h"

// Walks the tables of the later snapshot, so a table found only in the earlier one is not
// reported. A table new in the later one counts from 0, and a loss comes out negative: 10 rows
// after 3 give 7, 3 after 10 give -7. A row edited in place changes no count and stays unseen.
std::map<QString, qint64> countChanges(const TableRows &before, const TableRows &after) {
    std::map<QString, qint64> changes;
    for (const auto &[table, rows] : after) {
        const auto was = before.find(table);
        const qint64 delta = rows.size() - (was == before.end() ? 0 : was->second.size());
        if (delta != 0) changes[table] = delta;
    }
    return changes;
}

// Works on its own copy, so the caller's snapshot stays whole. A name that isn't in the snapshot
// is ignored.
TableRows without(TableRows rows, const QStringList &tables) {
    for (const QString &table : tables) rows.erase(table);
    return rows;
}

void SampleCompanyTest::SetUp() { openStore(testsupport::freshDir(QStringLiteral("documents"))); }

// These accessors ask the store at each call and keep no reference of their own.
OpsDatabase &SampleCompanyTest::ops() const { return store->ops(); }
VaultDatabase &SampleCompanyTest::vault() const { return store->vault(); }
SqliteConnection &SampleCompanyTest::opsDb() const { return store->ops().db(); }
SqliteConnection &SampleCompanyTest::vaultDb() const { return store->vault().db(); }

// The index counts from 0 and must lie within the seed's list of numbers; index 3 is the fourth
// employee. The sample has to be installed for the lookup to find a row.
qint64 SampleCompanyTest::sampleEmployeeId(int index) const {
    return scalarInt(opsDb(), QStringLiteral("SELECT id FROM employees WHERE employee_no = ?"),
                     {SampleSeed::sampleEmployeeNumbers().at(index)});
}

// The department is found by code, so it must exist before the call, as must the STAFF position.
// Name and hire date are fixed, so tests tell these employees apart by number or by the returned
// id.
qint64 SampleCompanyTest::addRealEmployee(const QString &number, const QString &departmentCode) {
    return ops().insertEmployee(testsupport::employee(
        {.employeeNo = number,
         .name = QStringLiteral("강실제"),
         .departmentId =
             scalarInt(opsDb(), QStringLiteral("SELECT id FROM departments WHERE code = ?"),
                       {departmentCode}),
         .positionId =
             scalarInt(opsDb(), QStringLiteral("SELECT id FROM positions WHERE code = 'STAFF'")),
         .hireDate = QStringLiteral("2025-03-03")}));
}

// Type and role are converted as Latin-1, so plain ASCII codes are expected. The document is named
// by a numeric id, with a text key beside it that stays null unless the caller gives one.
void SampleCompanyTest::addSignature(const char *documentType, qint64 documentId, const char *role,
                                     const QString &documentKey) {
    ops().upsertElectronicSignature({.documentId = documentId,
                                     .documentKey = documentKey,
                                     .documentType = QString::fromLatin1(documentType),
                                     .png = QByteArray("png"),
                                     .signerName = QStringLiteral("서명자"),
                                     .signerRole = QString::fromLatin1(role)},
                                    std::nullopt, QStringLiteral("hash"));
}

RealCompany SampleCompanyTest::addRealCompany() {
    SqliteConnection &db = opsDb();
    const QString now = nowIso();
    // The same code as one of the sample's departments, with a name of its own, so a test can see
    // which of the two an installed employee ends up in.
    db.exec(QStringLiteral("INSERT INTO departments (code, name, parent_id, sort_order, is_active, "
                           "created_at, updated_at) VALUES ('HR', '인사부', NULL, 5, 1, ?, ?)"),
            {now, now});

    RealCompany real;
    real.employeeId = addRealEmployee(QStringLiteral("R-0001"), QStringLiteral("HQ"));
    const qint64 id = real.employeeId;
    // Department and employee refer to each other. The employee needs the department's id at
    // insertion, so the manager can only be set afterwards.
    db.exec(QStringLiteral("UPDATE departments SET manager_employee_id = ? WHERE code = 'HQ'"),
            {id});

    // Vault rows are tied to the operations database by this employee id alone, so the employee
    // had to be inserted first.
    vault().upsertIdentity(testsupport::koreanIdentity(id, QStringLiteral("850101-1234567")));
    PiiContact contact;
    contact.employeeId = id;
    contact.mobile = QStringLiteral("010-1234-5678");
    vault().upsertContact(contact);
    vault().upsertPrimaryBank(
        testsupport::kookminAccount(id, QStringLiteral("111-222"), QStringLiteral("강실제")));
    vault().replaceCurrentSalary(
        testsupport::monthlyTerm(id, QStringLiteral("2025-03-03"), 3000000));

    // Looked up once, because the request and the balance below must name the same leave type.
    const qint64 annual =
        scalarInt(db, QStringLiteral("SELECT id FROM leave_types WHERE code = 'ANNUAL'"));
    db.exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                           "end_date, days, status, requested_at) "
                           "VALUES (?, ?, '2026-07-20', '2026-07-20', 1, 'APPROVED', ?)"),
            {id, annual, now});
    // Agrees with the request above: one approved day used out of 11 granted.
    db.exec(QStringLiteral("INSERT INTO leave_balances (employee_id, year, leave_type_id, "
                           "granted_days, used_days) VALUES (?, 2026, ?, 11, 1)"),
            {id, annual});
    // From 09:00 to 18:00 is 540 minutes; the 480 stored are one hour less.
    db.exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                           "clock_out, work_minutes, status) "
                           "VALUES (?, '2026-07-15', '09:00', '18:00', 480, 'NORMAL')"),
            {id});
    db.exec(QStringLiteral("INSERT INTO employment_contracts (employee_id, contract_no, "
                           "contract_type, start_date, status, created_at, updated_at) "
                           "VALUES (?, 'C-R-0001', 'REGULAR', '2025-03-03', 'ACTIVE', ?, ?)"),
            {id, now, now});
    // Has to be read before the next insert, which would replace the value with the certificate's
    // id.
    const qint64 contractId = db.lastInsertId();
    db.exec(QStringLiteral("INSERT INTO certificates (employee_id, cert_type, issued_date, "
                           "created_at) VALUES (?, 'EMPLOYMENT', '2026-07-01', ?)"),
            {id, now});
    db.exec(QStringLiteral("INSERT INTO evaluation_cycles (year, name, start_date, end_date, "
                           "status, created_at) VALUES (2026, '2026 상반기 평가', '2026-01-01', "
                           "'2026-06-30', 'OPEN', ?)"),
            {now});
    // Here lastInsertId() still gives the cycle inserted just above; it is evaluated before this
    // statement runs.
    db.exec(QStringLiteral("INSERT INTO evaluations (cycle_id, employee_id, status, "
                           "overall_score, overall_grade, created_at, updated_at) "
                           "VALUES (?, ?, 'DRAFT', 3.0, 'B', ?, ?)"),
            {db.lastInsertId(), id, now, now});
    const qint64 evaluationId = db.lastInsertId();
    // Inserts one score per criterion with the code PERF. If there were none, the statement would
    // succeed and add nothing.
    db.exec(QStringLiteral("INSERT INTO evaluation_scores (evaluation_id, criterion_id, score) "
                           "SELECT ?, id, 3.0 FROM evaluation_criteria WHERE code = 'PERF'"),
            {evaluationId});

    real.julyPeriodId = ops().payroll().insertPayrollPeriod(
        2026, 7, QStringLiteral("2026-07-01"), QStringLiteral("2026-07-31"),
        QStringLiteral("2026-08-10"), QStringLiteral("2026-07 정기급여"));
    // The figures agree with each other and with the salary term: 3,000,000 gross less 300,000
    // deductions leaves 2,700,000. July 2026 has 23 weekdays, which is the number of work days.
    db.exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, work_days, "
                           "gross_pay, total_deduction, net_pay, status) "
                           "VALUES (?, ?, 23, 3000000, 300000, 2700000, 'DRAFT')"),
            {real.julyPeriodId, id});
    // Taken before the two item inserts, which need it as their parent. Those items add up to the
    // gross and deduction totals above.
    real.payrollId = db.lastInsertId();
    ops().payroll().insertPayrollItem(real.payrollId, QStringLiteral("ALLOWANCE"),
                                      QStringLiteral("BASE"), QStringLiteral("기본급"), 3000000);
    ops().payroll().insertPayrollItem(real.payrollId, QStringLiteral("DEDUCTION"),
                                      QStringLiteral("IT"), QStringLiteral("소득세"), 300000);

    addSignature("PAYSLIP", real.payrollId, "EMPLOYEE");
    addSignature("PAYROLL_PERIOD", real.julyPeriodId, "APPROVER");
    // This signature uses the employee's id together with the certificate type as key, not the id
    // of the certificate row. The other four use the id of their own document.
    addSignature("CERTIFICATE", id, "ISSUER", QStringLiteral("EMPLOYMENT"));
    addSignature("CONTRACT", contractId, "EMPLOYEE");
    addSignature("EVALUATION", evaluationId, "EVALUATOR");
    ops().setEmployeeCap(true, QStringLiteral("payroll"), id);
    ops().setAccessPassword(QStringLiteral("1234"), QString::number(id), QStringLiteral("EMPLOYEE"),
                            [] { return PasswordSalt::newSaltHex(); });

    // What the installation's closing steps would add for this employee anyway.
    ops().ensurePayProfiles();
    SampleSeed::ensureOrgMasters(ops());
    return real;
}
