/*
 * Takes the sample company through installation, use, failure and removal, and compares snapshots
 * of both databases to show what changed. The central promise is symmetry: removal restores the
 * tables row for row, apart from the positions, even when an operator's own company shares
 * departments, months and cycles with the sample. Tests either call SampleSeed::install with a
 * fixed day or go through the store's visibility switch, which installs or removes. Snapshots are
 * taken once the test's own rows are in place and before the step under test, because later checks
 * measure against them.
 */
#include "sample_company_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sample_seed.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "utils/app_error.h"
#include "utils/korean_particle.h"

#include <gtest/gtest.h>

#include <QDate>

// Readable failure output for the snapshots.
inline void PrintTo(const TableRows &tables, std::ostream *os) {
    // One block per table with one row on each line, so two differing snapshots can be compared by
    // eye.
    for (const auto &[table, rows] : tables) {
        *os << "\n[" << table.toStdString() << "]\n"
            << rows.join(QStringLiteral("\n")).toStdString();
    }
}
// Both overloads stand outside the unnamed namespace because GoogleTest finds PrintTo through the
// namespace of the argument's types, and QString lives in the global one.
inline void PrintTo(const QString &text, std::ostream *os) { *os << text.toStdString(); }

namespace {

// Given to the installation as its current day, so the row counts don't depend on when the tests
// run. A working day matters: it adds three clock-ins, which a Saturday or Sunday doesn't get.
const QDate kWednesday(2026, 9, 2);

// A row's single value, or NULL text when there is no row.
QString one(SqliteConnection &db, const QString &sql, const SqlParams &params = {}) {
    const auto row = db.queryOne(sql, params);
    // "NULL" stands for a row whose value is NULL and "no row" for an empty result. An aggregate
    // such as group_concat yields a row even over nothing, so it gives "NULL" in that case.
    return row ? asString(row->at(0), QStringLiteral("NULL")) : QStringLiteral("no row");
}

// Runs install, install again, remove and remove again, with a snapshot comparison after each
// step. Both repeats must leave the rows exactly as they found them.
TEST_F(SampleCompanyTest, InstallAddsTheWholeCompanyAndRemovalTakesItBack) {
    const TableRows opsBefore = tableRows(opsDb());
    const TableRows vaultBefore = tableRows(vaultDb());
    ASSERT_FALSE(store->hasSampleData());

    SampleSeed::install(ops(), vault(), kWednesday);
    ASSERT_TRUE(store->hasSampleData());
    const TableRows opsInstalled = tableRows(opsDb());
    const TableRows vaultInstalled = tableRows(vaultDb());

    std::map<QString, qint64> opsChanges = countChanges(opsBefore, opsInstalled);
    // Only a lower bound: six payrolls with more than three lines on average make more than 18.
    // The entry is then erased, so that the exact comparison below can cover the remaining tables.
    EXPECT_GT(opsChanges[QStringLiteral("payroll_items")], 6 * 3);
    opsChanges.erase(QStringLiteral("payroll_items"));
    // The comparison works in both directions: a table that changed without being listed here
    // fails it too. Attendance is eight sample records plus the three clock-ins of the
    // installation day. Seven employees give six payrolls and six leave balances, because the last
    // one left before 2026.
    const std::map<QString, qint64> expectedOps{
        {QStringLiteral("attendance_month_locks"), 1},
        {QStringLiteral("attendance_records"), 8 + 3},
        {QStringLiteral("audit_logs"), 1},
        {QStringLiteral("career_history"), 7},
        {QStringLiteral("departments"), 4},
        {QStringLiteral("employee_status_history"), 8},
        {QStringLiteral("employees"), 7},
        {QStringLiteral("employment_contracts"), 7},
        {QStringLiteral("evaluation_cycles"), 1},
        {QStringLiteral("evaluation_scores"), 12},
        {QStringLiteral("evaluations"), 3},
        {QStringLiteral("leave_balances"), 6},
        {QStringLiteral("leave_requests"), 3},
        {QStringLiteral("pay_profiles"), 7},
        {QStringLiteral("payroll_periods"), 2},
        {QStringLiteral("payrolls"), 6},
        {QStringLiteral("positions"), 6},
    };
    EXPECT_EQ(opsChanges, expectedOps);
    const std::map<QString, qint64> expectedVault{
        {QStringLiteral("pii_bank_accounts"), 7},
        {QStringLiteral("pii_contacts"), 7},
        {QStringLiteral("pii_identities"), 7},
        {QStringLiteral("pii_salary_terms"), 7},
    };
    EXPECT_EQ(countChanges(vaultBefore, vaultInstalled), expectedVault);

    // Present already: a second installation writes nothing.
    store->setSampleDataVisible(true);
    // Compares the rows themselves, not just their number, so a value rewritten by the second call
    // would show up.
    EXPECT_EQ(tableRows(opsDb()), opsInstalled);
    EXPECT_EQ(tableRows(vaultDb()), vaultInstalled);

    store->setSampleDataVisible(false);
    EXPECT_FALSE(store->hasSampleData());
    const TableRows opsRemoved = tableRows(opsDb());
    // The positions are a catalogue the operator may have started to use; they stay.
    EXPECT_EQ(without(opsRemoved, {QStringLiteral("positions")}),
              without(opsBefore, {QStringLiteral("positions")}));
    // Pins down the exception made above: exactly the six added positions remain, and no other
    // table has a different count.
    EXPECT_EQ(countChanges(opsBefore, opsRemoved),
              (std::map<QString, qint64>{{QStringLiteral("positions"), 6}}));
    EXPECT_EQ(tableRows(vaultDb()), vaultBefore);

    store->setSampleDataVisible(false);
    EXPECT_EQ(tableRows(opsDb()), opsRemoved);
    EXPECT_EQ(tableRows(vaultDb()), vaultBefore);
}

// Checks the content of the installed company where the previous test counted rows: leave, payroll
// totals, grades, contracts, managers and salaries must fit together.
TEST_F(SampleCompanyTest, InstalledCompanyTellsItsStory) {
    SampleSeed::install(ops(), vault(), kWednesday);
    SqliteConnection &db = opsDb();
    // Holds the ids in the seed's order, counted from 0, so ids[2] is employee 3 and ids[6] is
    // employee 7.
    QList<qint64> ids;
    for (int i = 0; i < 7; ++i) ids << sampleEmployeeId(i);

    // Employee 3 took two approved annual days; employee 7 left before the year began.
    const QString used = QStringLiteral(
        "SELECT b.used_days FROM leave_balances b JOIN leave_types t ON t.id = b.leave_type_id "
        "WHERE t.code = 'ANNUAL' AND b.year = 2026 AND b.granted_days = 15 AND b.employee_id = ?");
    // The query also requires a grant of 15 days, so a wrong grant would show as "no row" instead
    // of a number. The used days come back as text with a decimal, hence "2.0".
    EXPECT_EQ(one(db, used, {ids[2]}), QStringLiteral("2.0"));
    EXPECT_EQ(one(db, used, {ids[0]}), QStringLiteral("0.0"));
    EXPECT_EQ(one(db, used, {ids[6]}), QStringLiteral("no row"));

    const auto july = ops().payrollPeriodByYearMonth(2026, 7);
    // Fatal, as the period is dereferenced from here on.
    ASSERT_TRUE(july);
    EXPECT_EQ(july->status, QStringLiteral("CONFIRMED"));
    EXPECT_EQ(july->note, QStringLiteral("7월 정기급여"));
    EXPECT_EQ(ops().payrollPeriodByYearMonth(2026, 8)->status, QStringLiteral("OPEN"));
    const std::vector<Payroll> payrolls = ops().payrollsForPeriod(july->id);
    ASSERT_EQ(payrolls.size(), 6u);
    for (const Payroll &p : payrolls) {
        SCOPED_TRACE(p.employeeId);
        // The first six ids exclude the seventh employee, so a payroll for someone already gone
        // would fail here.
        EXPECT_TRUE(ids.mid(0, 6).contains(p.employeeId));
        EXPECT_EQ(p.status, QStringLiteral("CONFIRMED"));
        EXPECT_GT(p.grossPay, 0);
        // Adds up the lines again by kind and holds them against the stored totals. With
        // allowances of 3,000,000 and deductions of 300,000, for example, the net must be
        // 2,700,000. A line of another kind enters neither sum.
        qint64 earnings = 0, deductions = 0;
        for (const PayrollItem &item : ops().payrollItems(p.id)) {
            if (item.itemKind == QLatin1String("ALLOWANCE")) earnings += item.amount;
            if (item.itemKind == QLatin1String("DEDUCTION")) deductions += item.amount;
        }
        EXPECT_EQ(p.grossPay, earnings);
        EXPECT_EQ(p.totalDeduction, deductions);
        EXPECT_EQ(p.netPay, earnings - deductions);
    }
    // The part-timer is paid by the hour with only employment insurance deducted.
    EXPECT_EQ(ops().payProfile(ids[5]).taxType, QStringLiteral("NONE"));
    // Deduction lines with amount 0 are filtered out, so such a line may exist without failing the
    // check. No month is named, so the result also shows that this employee has a single non-zero
    // deduction line in total.
    EXPECT_EQ(one(db,
                  QStringLiteral("SELECT group_concat(i.type_code) FROM payroll_items i "
                                 "JOIN payrolls p ON p.id = i.payroll_id "
                                 "WHERE p.employee_id = ? AND i.item_kind = 'DEDUCTION' "
                                 "AND i.amount <> 0"),
                  {ids[5]}),
              QStringLiteral("EI"));

    // The inner query sorts by employee, which gives the joined text a fixed order to compare
    // with.
    EXPECT_EQ(one(db, QStringLiteral("SELECT group_concat(overall_grade || ' ' || "
                                     "overall_score, ', ') FROM (SELECT * FROM evaluations "
                                     "ORDER BY employee_id)")),
              QStringLiteral("A 4.3, A 4.2, B 3.8"));
    // The contract number is "C-" followed by the employee number without its first two
    // characters. The end date is the last day of 2025, which is why this employee has no 2026
    // balance or payroll.
    EXPECT_EQ(one(db,
                  QStringLiteral("SELECT status || ' ' || contract_type || ' ' || "
                                 "contract_no || ' ' || end_date FROM employment_contracts "
                                 "WHERE employee_id = ?"),
                  {ids[6]}),
              QStringLiteral("TERMINATED REGULAR C-") +
                  SampleSeed::sampleEmployeeNumbers()[6].mid(2) + QStringLiteral(" 2025-12-31"));
    // The join leaves out departments without a manager. Five have one, and the first employee
    // manages two of them, HQ and SALES.
    EXPECT_EQ(one(db, QStringLiteral("SELECT group_concat(d.code || '=' || e.employee_no, ' ') "
                                     "FROM departments d JOIN employees e "
                                     "ON e.id = d.manager_employee_id")),
              QStringList({QStringLiteral("HQ=") + SampleSeed::sampleEmployeeNumbers()[0],
                           QStringLiteral("DEV=") + SampleSeed::sampleEmployeeNumbers()[1],
                           QStringLiteral("HR=") + SampleSeed::sampleEmployeeNumbers()[3],
                           QStringLiteral("FIN=") + SampleSeed::sampleEmployeeNumbers()[4],
                           QStringLiteral("SALES=") + SampleSeed::sampleEmployeeNumbers()[0]})
                  .join(QLatin1Char(' ')));
    EXPECT_EQ(vault().currentSalary(ids[5], QStringLiteral("2026-07-31"))->payCycle,
              QStringLiteral("HOURLY"));
    // The same date as for the part-timer above, but this employee's contract ended in 2025, so no
    // salary may be in force.
    EXPECT_FALSE(vault().currentSalary(ids[6], QStringLiteral("2026-07-31")));
}

// Follows the sample's closed month through reopening, recalculation, closing and removal, to show
// that it goes through the same store calls as a real month.
TEST_F(SampleCompanyTest, TheConfirmedSampleMonthCanBeReopenedAndCalculatedAgain) {
    SampleSeed::install(ops(), vault(), kWednesday);
    EXPECT_TRUE(store->work().isAttendanceMonthLocked(2026, 7));
    EXPECT_FALSE(store->work().isAttendanceMonthLocked(2026, 8));

    // The id is kept so that the count after recalculation refers to the same period. Six payrolls
    // again means that the old ones were replaced and not added to.
    const qint64 july = ops().payrollPeriodByYearMonth(2026, 7)->id;
    // The month was installed as confirmed, so it is reopened before the recalculation.
    store->unconfirmPayroll(july, std::nullopt, QStringLiteral("샘플 다시 계산"));
    EXPECT_EQ(store->generatePayroll(2026, 7).status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(ops().payrollsForPeriod(july).size(), 6u);

    // A sample installed before its month was closed is closed at the next start.
    opsDb().exec(QStringLiteral("DELETE FROM attendance_month_locks"));
    // Sets the state directly by SQL: a month already paid but without its attendance lock.
    // Showing the sample again must then supply the lock, although the company is already
    // installed.
    opsDb().exec(QStringLiteral("UPDATE payroll_periods SET status = 'PAID' WHERE id = ?"), {july});
    store->setSampleDataVisible(true);
    EXPECT_TRUE(store->work().isAttendanceMonthLocked(2026, 7));

    // The removal takes the closing with the month; one the operator made stays.
    store->work().setAttendanceMonthLocked(2026, 9, true);
    store->setSampleDataVisible(false);
    // July was locked through the sample and loses its lock, while September, locked by the test
    // just before the removal, keeps it.
    EXPECT_FALSE(store->work().isAttendanceMonthLocked(2026, 7));
    EXPECT_TRUE(store->work().isAttendanceMonthLocked(2026, 9));
}

// One installation day, with the number of attendance rows expected on it and their sources joined
// by commas. Without rows the sources stay empty and are not compared.
struct ClockInCase {
    QDate today;
    int rows;
    const char *sources;  // by clock-in time
};

class SampleClockIns : public SampleCompanyTest,
                       public ::testing::WithParamInterface<ClockInCase> {};

TEST_P(SampleClockIns, OnlyWorkingDaysGetTheDaysClockIns) {
    SampleSeed::install(ops(), vault(), GetParam().today);
    // Sorted by clock-in time, because the checks below address rows by position.
    const SqlRows rows = opsDb().query(
        QStringLiteral("SELECT clock_in, status, late_minutes, source FROM attendance_records "
                       "WHERE work_date = ? ORDER BY clock_in"),
        {GetParam().today.toString(QStringLiteral("yyyy-MM-dd"))});
    // Fatal, since rows[2] is read below. The cases expect either three rows or none, and the
    // empty ones leave at the next line.
    ASSERT_EQ(static_cast<int>(rows.size()), GetParam().rows);
    if (rows.empty()) return;
    // The latest arrival is the late one. At 09:12 it counts as 7 minutes late, so lateness is
    // measured from 09:05.
    EXPECT_EQ(asString(rows[2]["clock_in"]), QStringLiteral("09:12"));
    EXPECT_EQ(asString(rows[2]["status"]), QStringLiteral("LATE"));
    EXPECT_EQ(asInt(rows[2]["late_minutes"]), 7);
    QStringList sources;
    for (const SqlRow &row : rows) sources << asString(row["source"]);
    EXPECT_EQ(sources.join(QLatin1Char(',')), QString::fromLatin1(GetParam().sources));
}

// 5 and 6 September 2026 are a Saturday and a Sunday and get no rows. On 15 July the total is
// still three, because the MANUAL row already there takes the place of a clock-in and is not
// doubled.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, SampleClockIns,
    ::testing::Values(ClockInCase{kWednesday, 3, "PUNCH,PUNCH,PUNCH"},
                      ClockInCase{QDate(2026, 9, 5), 0, ""}, ClockInCase{QDate(2026, 9, 6), 0, ""},
                      // A sample attendance date: the day's own row of
                      // the second employee stays as it was.
                      ClockInCase{QDate(2026, 7, 15), 3, "PUNCH,MANUAL,PUNCH"}));

// The operator's company is in place before the sample arrives and overlaps it in the July period,
// the HR department and the evaluation cycle. Installation must work around these rows, and
// removal must not take them along.
TEST_F(SampleCompanyTest, RealCompanyKeepsEveryRowAndItsPayMonth) {
    const RealCompany real = addRealCompany();
    const TableRows opsBefore = tableRows(opsDb());
    const TableRows vaultBefore = tableRows(vaultDb());
    const QStringList julyBefore = opsBefore.at(QStringLiteral("payroll_periods"));

    SampleSeed::install(ops(), vault(), kWednesday);
    ASSERT_TRUE(store->hasSampleData());
    // The operator's July keeps its one payroll and its lines; no sample pay enters it.
    EXPECT_EQ(tableRows(opsDb()).at(QStringLiteral("payroll_periods")).first(), julyBefore.first());
    EXPECT_EQ(ops().payrollsForPeriod(real.julyPeriodId).size(), 1u);
    // Compares the whole table, so it rules out sample payroll lines in other months too, not just
    // in July.
    EXPECT_EQ(tableRows(opsDb()).at(QStringLiteral("payroll_items")),
              opsBefore.at(QStringLiteral("payroll_items")));
    // The operator's own department and cycle of the sample's code and name are used as they are.
    EXPECT_EQ(one(opsDb(),
                  QStringLiteral("SELECT d.name FROM employees e JOIN departments d "
                                 "ON d.id = e.department_id WHERE e.id = ?"),
                  {sampleEmployeeId(3)}),
              QStringLiteral("인사부"));
    // One cycle in total means that the sample's evaluations joined the operator's cycle instead
    // of creating a second of the same name.
    EXPECT_EQ(scalarInt(opsDb(), QStringLiteral("SELECT COUNT(*) FROM evaluation_cycles")), 1);

    store->setSampleDataVisible(false);
    // The snapshot includes the shared rows, so a removal that took or altered the operator's HR
    // department, cycle or July would fail here.
    EXPECT_EQ(without(tableRows(opsDb()), {QStringLiteral("positions")}),
              without(opsBefore, {QStringLiteral("positions")}));
    EXPECT_EQ(tableRows(vaultDb()), vaultBefore);
}

// The reverse of the previous test: the sample comes first, and a real employee then gets a
// department, a payroll and an evaluation inside it. Removal has to keep the shared parents that
// this employee still needs.
TEST_F(SampleCompanyTest, RemovalLeavesWhatOtherEmployeesHoldInTheSampleMonths) {
    SampleSeed::install(ops(), vault(), kWednesday);
    SqliteConnection &db = opsDb();
    const qint64 real = addRealEmployee(QStringLiteral("R-0002"), QStringLiteral("DEV"));
    const qint64 july = ops().payrollPeriodByYearMonth(2026, 7)->id;
    // A real payroll inside the sample's own July, which obliges the removal to keep that period.
    db.exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, gross_pay, "
                           "net_pay, status) VALUES (?, ?, 2500000, 2500000, 'CONFIRMED')"),
            {july, real});
    addSignature("PAYROLL_PERIOD", july, "APPROVER");
    // Needs no condition, as the sample's cycle is the only one in this store.
    const qint64 cycle = scalarInt(db, QStringLiteral("SELECT id FROM evaluation_cycles"));
    // A real employee evaluated by a sample one. The evaluation has to survive while its evaluator
    // disappears, so the removal must clear that reference and not delete the row.
    db.exec(QStringLiteral("INSERT INTO evaluations (cycle_id, employee_id, "
                           "evaluator_employee_id, status, created_at, updated_at) "
                           "VALUES (?, ?, ?, 'DRAFT', ?, ?)"),
            {cycle, real, sampleEmployeeId(0), nowIso(), nowIso()});
    db.exec(QStringLiteral("INSERT INTO evaluation_scores (evaluation_id, criterion_id, score) "
                           "SELECT ?, id, 4.0 FROM evaluation_criteria WHERE code = 'PERF'"),
            {db.lastInsertId()});

    store->setSampleDataVisible(false);
    ASSERT_FALSE(store->hasSampleData());
    // July stays because of the real payroll. The sample's August has none and goes.
    EXPECT_EQ(one(db, QStringLiteral("SELECT group_concat(year || '-' || month) "
                                     "FROM payroll_periods")),
              QStringLiteral("2026-7"));
    // The approval signature belongs to the month that was kept, so it has to stay with it.
    EXPECT_EQ(one(db,
                  QStringLiteral("SELECT COUNT(*) FROM electronic_signatures "
                                 "WHERE document_type = 'PAYROLL_PERIOD' AND document_id = ?"),
                  {july}),
              QStringLiteral("1"));
    EXPECT_EQ(one(db, QStringLiteral("SELECT employee_id || ' ' || "
                                     "COALESCE(evaluator_employee_id, 'none') FROM evaluations")),
              QString::number(real) + QStringLiteral(" none"));
    // Of the sample's 12 scores and the one added here, only the real employee's is left.
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM evaluation_scores")), 1);
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM evaluation_cycles")), 1);
    // The department a real employee moved into stays; the other sample ones go.
    EXPECT_EQ(one(db, QStringLiteral("SELECT group_concat(code) FROM (SELECT code FROM "
                                     "departments ORDER BY id)")),
              QStringLiteral("HQ,DEV"));
}

// One way to make an installation fail. The script runs on the vault or the operations database
// and must create a trigger called injected, because the test later drops it by that name. The
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct InjectedFailure {
    const char *name;
    bool onVault;
    const char *script;
};

class SampleInstallFailure : public SampleCompanyTest,
                             public ::testing::WithParamInterface<InjectedFailure> {};

// An installation writes to two databases that don't share a transaction, so a failure in either
// must leave both unchanged. The operator's company is added first, to show that undoing the
// sample spares existing rows.
TEST_P(SampleInstallFailure, LeavesBothDatabasesAsTheyWere) {
    addRealCompany();
    SqliteConnection &target = GetParam().onVault ? vaultDb() : opsDb();
    target.execScript(QString::fromUtf8(GetParam().script));
    // Taken after the script, which may itself add a table.
    const TableRows opsBefore = tableRows(opsDb());
    const TableRows vaultBefore = tableRows(vaultDb());

    EXPECT_THROW(store->setSampleDataVisible(true), SqliteError);
    EXPECT_EQ(tableRows(opsDb()), opsBefore);
    EXPECT_EQ(tableRows(vaultDb()), vaultBefore);
    // Equal rows alone wouldn't reveal a transaction left open, which would get in the way of the
    // next attempt.
    EXPECT_FALSE(opsDb().inTransaction());
    EXPECT_FALSE(vaultDb().inTransaction());

    // With the trigger gone, the same call must succeed, so the failed attempt left nothing behind
    // that blocks a new one. The vault then holds one real identity and the seven of the sample.
    target.execScript(QStringLiteral("DROP TRIGGER injected;"));
    store->setSampleDataVisible(true);
    EXPECT_TRUE(store->hasSampleData());
    EXPECT_EQ(vault().identityCount(), 1 + 7);
}

// The cases fail at successively later points. RAISE(ABORT) stops the insert at once, first in the
// vault and then at the audit entry. The last case gets past its insert: -1 matches no employee,
// but the foreign key is deferred, so SQLite checks it at the commit. Vault rows that are already
// committed then have to be taken out again.
INSTANTIATE_TEST_SUITE_P(
    Steps, SampleInstallFailure,
    ::testing::Values(InjectedFailure{"VaultContacts", true,
                                      "CREATE TRIGGER injected BEFORE INSERT ON pii_contacts "
                                      "BEGIN SELECT RAISE(ABORT, 'injected'); END;"},
                      InjectedFailure{
                          "LastOperationsStep", false,
                          "CREATE TRIGGER injected BEFORE INSERT ON audit_logs "
                          "WHEN NEW.action = 'SEED' BEGIN SELECT RAISE(ABORT, 'injected'); END;"},
                      // The vault has committed by the time the operations commit fails.
                      InjectedFailure{"OperationsCommit", false,
                                      "CREATE TABLE commit_guard (employee_id INTEGER REFERENCES "
                                      "employees(id) DEFERRABLE INITIALLY DEFERRED);"
                                      "CREATE TRIGGER injected AFTER INSERT ON audit_logs "
                                      "WHEN NEW.action = 'SEED' "
                                      "BEGIN INSERT INTO commit_guard VALUES (-1); END;"}),
    [](const ::testing::TestParamInfo<InjectedFailure> &info) { return info.param.name; });

// An approval document that names a sample employee blocks the removal. The message must name the
// document and the employee, and the attempt must leave both databases unchanged.
TEST_F(SampleCompanyTest, RemovalRefusedByAnApprovalLeavesTheCompanyInPlace) {
    SampleSeed::install(ops(), vault(), kWednesday);
    // Every call is a real attempt at removal. If none is refused, the sample is gone and the text
    // "(removed)" makes the comparison fail.
    const auto refusal = [&]() -> QString {
        try {
            store->setSampleDataVisible(false);
        } catch (const StateError &e) {
            return e.message();
        }
        return QStringLiteral("(removed)");
    };
    // Builds the expected sentence with the employee's name as stored. The title arrives with its
    // quotation marks and subject particle, which depends on the last syllable: 가 after 품의, which
    // ends in a vowel, and 이 after 휴가 신청, which ends in a consonant.
    const auto naming = [&](const char *title, qint64 sample) {
        const QString name =
            asString(opsDb()
                         .query(QStringLiteral("SELECT name FROM employees WHERE id = ?"), {sample})
                         .front()["name"]);
        return QStringLiteral("결재 문서 ") + QString::fromUtf8(title) +
               QStringLiteral(" 예시 사원 ") + KoreanParticle::object(name) +
               QStringLiteral(" 쓰고 있어 지울 수 없습니다.");
    };
    // The author is the fourth sample employee and the approver the first. The message is expected
    // to name the first, so the order within the company decides and not the order of the columns.
    opsDb().exec(QStringLiteral("INSERT INTO approvals (doc_no, doc_type, title, "
                                "author_employee_id, approver_employee_id, created_at) "
                                "VALUES ('A-1', 'GENERAL', '품의', ?, ?, ?)"),
                 {sampleEmployeeId(3), sampleEmployeeId(0), nowIso()});
    const TableRows opsBefore = tableRows(opsDb());
    const TableRows vaultBefore = tableRows(vaultDb());

    // Of the two it names, the first employee of the company.
    EXPECT_EQ(refusal(), naming("「품의」가", sampleEmployeeId(0)));
    EXPECT_TRUE(store->hasSampleData());
    EXPECT_EQ(tableRows(opsDb()), opsBefore);
    EXPECT_EQ(tableRows(vaultDb()), vaultBefore);

    // A document between the operator's own employees that only refers to a sample one.
    opsDb().exec(QStringLiteral("DELETE FROM approvals"));
    // The earlier document had to be deleted first, or it would still cause a refusal of its own
    // and hide what this one does.
    const qint64 own = addRealEmployee(QStringLiteral("R001"), QStringLiteral("HQ"));
    opsDb().exec(QStringLiteral("INSERT INTO approvals (doc_no, doc_type, title, "
                                "author_employee_id, approver_employee_id, "
                                "reference_employee_id, created_at) "
                                "VALUES ('A-2', 'GENERAL', '휴가 신청', ?, ?, ?, ?)"),
                 {own, own, sampleEmployeeId(5), nowIso()});
    // Author and approver are both the operator's employee, so the refusal can come only from the
    // reference column.
    EXPECT_EQ(refusal(), naming("「휴가 신청」이", sampleEmployeeId(5)));
    EXPECT_TRUE(store->hasSampleData());
}

}  // namespace
