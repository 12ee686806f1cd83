/*
 * Checks how leave allowance, severance and year-end tax settlements are written, read back,
 * listed and looked up, and how a year's payrolls are summed for the tax settlement. Each test
 * starts from one department and two employees, builds settlement structs with small helpers,
 * sends them through ops and compares what comes back. Raw SQL through conn is used where the
 * store's own calls cannot set up a state or prove a column. Amounts, dates and employee numbers
 * are chosen so that a wrong filter, order or column changes the result.
 */
#include "db/db_utils.h"
#include "payroll_store_fixture.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// Shared ground for the settlement tests: it adds the employees and the struct builders to the
// payroll fixture. The builders only fill structs; a row exists once a test passes one to ops.
class SettlementStore : public PayrollStoreTest {
protected:
    void SetUp() override {
        // The base setup has to come first, since the lines below already use the database.
        PayrollStoreTest::SetUp();
        dept = addDepartment(QStringLiteral("인사팀"));
        // kim is added before lee but has the higher employee number. Ordering by id and ordering
        // by number therefore give opposite results, and the list tests rely on that.
        kim = addEmployee(QStringLiteral("E002"), QStringLiteral("김철수"), dept);
        lee = addEmployee(QStringLiteral("E001"), QStringLiteral("이영희"), dept);
        // These dates come back later as resignDate and hireDate of settlements that never set
        // those fields themselves.
        conn->exec(QStringLiteral("UPDATE employees SET resign_date = '2025-06-30', "
                                  "hire_date = '2019-07-01' WHERE id = ?"),
                   {kim});
    }

    // Builds a settlement without an id, so upserting it inserts a new row. The default status is
    // CALCULATED, which does not count as confirmed; tests that need a confirmed one pass the
    // status and set confirmedAt themselves.
    LeaveAllowanceSettlement leaveAllowance(qint64 employeeId, qint64 year, const char *kind,
                                            const char *status = "CALCULATED") {
        LeaveAllowanceSettlement s;
        s.employeeId = employeeId;
        s.year = year;
        s.kind = QString::fromLatin1(kind);
        s.asOfDate = QStringLiteral("%1-12-31").arg(year);
        s.result.granted = 15.0;
        s.result.used = 11.5;
        // The figures agree with each other: 15.0 - 11.5 = 3.5 days, and 3.5 * 123'456 = 432'096.
        s.result.remaining = 3.5;
        s.result.manual = true;
        s.result.dailyWage = 123'456;
        s.result.amount = 432'096;
        s.status = QString::fromLatin1(status);
        s.note = QStringLiteral("메모");
        s.calculatedAt = QStringLiteral("2025-01-02T10:00:00.000");
        return s;
    }

    // Unlike leaveAllowance(), this defaults to CONFIRMED and leaves confirmedAt and the result at
    // their defaults. The lookups of the last confirmed severance therefore have only the status
    // and the as-of date to go by, not a confirmation time.
    SeveranceSettlement severance(qint64 employeeId, const char *kind, const char *asOf,
                                  const char *status = "CONFIRMED") {
        SeveranceSettlement s;
        s.employeeId = employeeId;
        s.kind = QString::fromLatin1(kind);
        s.asOfDate = QString::fromLatin1(asOf);
        s.hireDateSnapshot = QStringLiteral("2019-07-01");
        s.status = QString::fromLatin1(status);
        return s;
    }

    // Row ids, valid once SetUp() has run.
    qint64 dept = 0;
    qint64 kim = 0;
    qint64 lee = 0;
};

// ---- Leave allowance ---------------------------------------------------------------------------

TEST_F(SettlementStore, ALeaveAllowanceStoresAndReadsBackWhole) {
    LeaveAllowanceSettlement s = leaveAllowance(kim, 2024, "YEAR_END");
    // No payroll with this id was added, yet the insert succeeds: a settlement may point to a
    // payroll that does not exist. The employee id is stricter, as an unknown one is refused in
    // the next test.
    s.payrollId = 77;
    s.postedAt = QStringLiteral("2025-01-20T09:00:00.000");
    const qint64 id = ops->upsertLeaveAllowance(s);
    ASSERT_GT(id, 0);

    const auto read = ops->leaveAllowanceById(id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->employeeId, kim);
    EXPECT_EQ(read->year, 2024);
    EXPECT_EQ(read->kind, QStringLiteral("YEAR_END"));
    EXPECT_EQ(read->asOfDate, QStringLiteral("2024-12-31"));
    EXPECT_DOUBLE_EQ(read->result.granted, 15.0);
    EXPECT_DOUBLE_EQ(read->result.used, 11.5);
    EXPECT_DOUBLE_EQ(read->result.remaining, 3.5);
    EXPECT_TRUE(read->result.manual);
    EXPECT_EQ(read->result.dailyWage, 123'456);
    EXPECT_EQ(read->result.amount, 432'096);
    EXPECT_EQ(read->status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(read->note, QStringLiteral("메모"));
    EXPECT_EQ(read->calculatedAt, QStringLiteral("2025-01-02T10:00:00.000"));
    EXPECT_FALSE(read->confirmedAt.has_value());
    EXPECT_EQ(read->payrollId, 77);
    EXPECT_EQ(read->postedAt, QStringLiteral("2025-01-20T09:00:00.000"));
    // The struct never held these four values. They are read from the employee and department rows
    // at query time, so they show the present state of those rows and not a copy stored with the
    // settlement.
    EXPECT_EQ(read->employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(read->employeeName, QStringLiteral("김철수"));
    EXPECT_EQ(read->departmentName, QStringLiteral("인사팀"));
    EXPECT_EQ(read->resignDate, QStringLiteral("2025-06-30"));
    EXPECT_FALSE(read->isLocked());

    // A rewrite keeps the employee, takes every other field, and clears an absent posting.
    LeaveAllowanceSettlement changed = *read;
    // The copy keeps the id it was read with, which makes the next upsert an update. This employee
    // change is expected to be ignored.
    changed.employeeId = lee;
    changed.year = 2025;
    changed.kind = QStringLiteral("RESIGNATION");
    changed.result.manual = false;
    changed.result.amount = 1;
    changed.status = QStringLiteral("CONFIRMED");
    changed.confirmedAt = QStringLiteral("2025-02-01T09:00:00.000");
    // An emptied optional has to overwrite the stored value with null; skipping it would leave the
    // old note, payroll and posting time in place.
    changed.note.reset();
    changed.payrollId.reset();
    changed.postedAt.reset();
    EXPECT_EQ(ops->upsertLeaveAllowance(changed), id);
    const auto again = ops->leaveAllowanceById(id);
    EXPECT_EQ(again->employeeId, kim);
    EXPECT_EQ(again->year, 2025);
    EXPECT_EQ(again->kind, QStringLiteral("RESIGNATION"));
    EXPECT_FALSE(again->result.manual);
    EXPECT_EQ(again->result.amount, 1);
    EXPECT_FALSE(again->note.has_value());
    EXPECT_FALSE(again->payrollId.has_value());
    EXPECT_FALSE(again->postedAt.has_value());
    // Confirmed reads back read-only; refusing its edits is the record store's part.
    EXPECT_TRUE(again->isLocked());

    // An update of an id that matches nothing writes nothing and still answers the id.
    changed.id = 9999;
    EXPECT_EQ(ops->upsertLeaveAllowance(changed), 9999);
    // Still one row, so the unknown id did not turn into an insert.
    EXPECT_EQ(rows(QStringLiteral("leave_allowance_settlements")), 1);
}

// The order is the newest year first, then lee (E001) before kim (E002), then the kind
// alphabetically, RESIGNATION before YEAR_END. The rows are inserted in a different order, so
// insertion order cannot pass.
TEST_F(SettlementStore, LeaveAllowancesListByYearEmployeeAndKind) {
    const qint64 kim24 = ops->upsertLeaveAllowance(leaveAllowance(kim, 2024, "YEAR_END"));
    const qint64 kimResign = ops->upsertLeaveAllowance(leaveAllowance(kim, 2025, "RESIGNATION"));
    const qint64 kim25 = ops->upsertLeaveAllowance(leaveAllowance(kim, 2025, "YEAR_END"));
    const qint64 lee25 = ops->upsertLeaveAllowance(leaveAllowance(lee, 2025, "YEAR_END"));

    // Reduces a list to its ids, so one comparison checks both membership and order.
    auto ids = [](const std::vector<LeaveAllowanceSettlement> &list) {
        std::vector<qint64> out;
        for (const auto &s : list) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(ops->leaveAllowanceSettlements()),
              (std::vector<qint64>{lee25, kimResign, kim25, kim24}));
    EXPECT_EQ(ids(ops->leaveAllowanceSettlements(2024)), std::vector<qint64>{kim24});
    // All three parts of the key matter here: kim also has a YEAR_END row for 2025 and another row
    // for 2024.
    EXPECT_EQ(ops->leaveAllowanceByKey(kim, 2025, QStringLiteral("RESIGNATION"))->id, kimResign);
    // lee has a settlement for 2025 only, so a lookup that ignored the year would find one.
    EXPECT_FALSE(ops->leaveAllowanceByKey(lee, 2024, QStringLiteral("YEAR_END")).has_value());

    // One per employee, year and kind; the codes are checked by the database.
    EXPECT_THROW(ops->upsertLeaveAllowance(leaveAllowance(kim, 2024, "YEAR_END")), SqliteError);
    // lee has no settlement for 2024, so the key is free and the unknown kind is the only reason
    // to fail. The next statement does the same for the status.
    EXPECT_THROW(ops->upsertLeaveAllowance(leaveAllowance(lee, 2024, "BONUS")), SqliteError);
    EXPECT_THROW(ops->upsertLeaveAllowance(leaveAllowance(lee, 2024, "YEAR_END", "DONE")),
                 SqliteError);
    // Kind, status and key are valid here; only the employee does not exist, so the refusal comes
    // from the reference to the employee row.
    EXPECT_THROW(ops->upsertLeaveAllowance(leaveAllowance(9999, 2024, "YEAR_END")), SqliteError);
}

TEST_F(SettlementStore, TheLastConfirmedLeaveAllowanceIsTheLatestConfirmation) {
    // A settlement that is merely calculated must not be returned, even as the only one of its
    // year.
    ops->upsertLeaveAllowance(leaveAllowance(kim, 2025, "YEAR_END", "CALCULATED"));
    EXPECT_FALSE(ops->lastConfirmedLeaveAllowance(kim, 2025).has_value());

    LeaveAllowanceSettlement resign = leaveAllowance(kim, 2025, "RESIGNATION", "CONFIRMED");
    resign.confirmedAt = QStringLiteral("2025-07-01T09:00:00.000");
    const qint64 resignId = ops->upsertLeaveAllowance(resign);
    LeaveAllowanceSettlement older = leaveAllowance(kim, 2024, "YEAR_END", "CONFIRMED");
    // Confirmed a month after the resignation settlement but for 2024. If the lookup took the
    // latest confirmation without filtering by year, it would return this row for 2025.
    older.confirmedAt = QStringLiteral("2025-08-01T09:00:00.000");
    ops->upsertLeaveAllowance(older);

    EXPECT_EQ(ops->lastConfirmedLeaveAllowance(kim, 2025)->id, resignId);
    EXPECT_EQ(ops->lastConfirmedLeaveAllowance(kim, 2025, QStringLiteral("RESIGNATION"))->id,
              resignId);
    // A YEAR_END row for 2025 does exist, but it is still CALCULATED.
    EXPECT_FALSE(
        ops->lastConfirmedLeaveAllowance(kim, 2025, QStringLiteral("YEAR_END")).has_value());
    EXPECT_FALSE(ops->lastConfirmedLeaveAllowance(lee, 2025).has_value());
}

// Whether an allowance counts as posted is decided by the payroll's current lines, not by the
// settlement's payrollId alone. The check needs one line that is both of type ALLOWANCE and of
// code ANNUAL_LEAVE.
TEST_F(SettlementStore, APostedAllowanceCountsOnlyWhileItsPayrollHoldsTheLine) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 withLine = addPayroll(march, kim);
    addLine(withLine, QStringLiteral("ALLOWANCE"), QStringLiteral("ANNUAL_LEAVE"), 432'096, true);
    // This payroll has the right code on a deduction and the right type on another code. Testing
    // type and code on separate lines would wrongly accept it.
    const qint64 wrongKind = addPayroll(march, lee);
    addLine(wrongKind, QStringLiteral("DEDUCTION"), QStringLiteral("ANNUAL_LEAVE"), 1);
    addLine(wrongKind, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"), 1);

    struct Case {
        const char *name;
        std::optional<qint64> payrollId;
        bool present;
    };
    const Case cases[] = {
        {"never posted", std::nullopt, false},
        {"payroll gone", 9999, false},
        {"line of another kind only", wrongKind, false},
        {"allowance line held", withLine, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The settlement is never stored. The check works from the payrollId in the struct it is
        // given.
        LeaveAllowanceSettlement s = leaveAllowance(kim, 2024, "YEAR_END");
        s.payrollId = c.payrollId;
        EXPECT_EQ(ops->leaveAllowanceLinePresent(s), c.present);
    }
    // The same rule asked directly by payroll id, without a settlement around it.
    EXPECT_TRUE(ops->settlements().hasAnnualLeaveLine(withLine));
    EXPECT_FALSE(ops->settlements().hasAnnualLeaveLine(wrongKind));

    // A recalculation that lost the line reports it as not posted any more.
    conn->exec(QStringLiteral("DELETE FROM payroll_items WHERE payroll_id = ?"), {withLine});
    // Only the lines were deleted and the payroll row is still there, so a check for the payroll
    // alone would still answer true.
    LeaveAllowanceSettlement s = leaveAllowance(kim, 2024, "YEAR_END");
    s.payrollId = withLine;
    EXPECT_FALSE(ops->leaveAllowanceLinePresent(s));
}

// ---- Severance ---------------------------------------------------------------------------------

TEST_F(SettlementStore, ASeveranceSettlementStoresAndReadsBackWhole) {
    // The figures are written and read back as given. The two neighbouring flags usedFallbackWages
    // and underOneYear get opposite values, so swapping their columns would show.
    SeveranceSettlement s = severance(kim, "FINAL", "2025-06-30", "CALCULATED");
    s.result.serviceDays = 2191;
    s.result.serviceYears = 5.9986;
    s.result.avgWageDaily = 110'000;
    s.result.ordinaryWageDaily = 100'000;
    s.result.usedWageDaily = 110'000;
    s.result.wage3mTotal = 10'010'000;
    s.result.wage3mManual = true;
    s.result.amount = 19'794'000;
    s.result.usedFallbackWages = true;
    s.result.underOneYear = false;
    s.reason = QStringLiteral("자발적 퇴사");
    s.calculatedAt = QStringLiteral("2025-07-01T09:00:00.000");
    const qint64 id = ops->upsertSeverance(s);

    const auto read = ops->severanceById(id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->employeeId, kim);
    EXPECT_EQ(read->kind, QStringLiteral("FINAL"));
    EXPECT_EQ(read->asOfDate, QStringLiteral("2025-06-30"));
    // The hire date as stored with the settlement. The hireDate checked further down is read from
    // the employee row instead; both are 2019-07-01 here, but only the snapshot was set in the
    // struct.
    EXPECT_EQ(read->hireDateSnapshot, QStringLiteral("2019-07-01"));
    EXPECT_EQ(read->result.serviceDays, 2191);
    EXPECT_DOUBLE_EQ(read->result.serviceYears, 5.9986);
    EXPECT_EQ(read->result.avgWageDaily, 110'000);
    EXPECT_EQ(read->result.ordinaryWageDaily, 100'000);
    EXPECT_EQ(read->result.usedWageDaily, 110'000);
    EXPECT_EQ(read->result.wage3mTotal, 10'010'000);
    EXPECT_TRUE(read->result.wage3mManual);
    EXPECT_EQ(read->result.amount, 19'794'000);
    EXPECT_TRUE(read->result.usedFallbackWages);
    EXPECT_FALSE(read->result.underOneYear);
    EXPECT_EQ(read->reason, QStringLiteral("자발적 퇴사"));
    EXPECT_EQ(read->status, QStringLiteral("CALCULATED"));
    EXPECT_FALSE(read->note.has_value());
    EXPECT_EQ(read->calculatedAt, QStringLiteral("2025-07-01T09:00:00.000"));
    EXPECT_FALSE(read->confirmedAt.has_value());
    EXPECT_EQ(read->employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(read->departmentName, QStringLiteral("인사팀"));
    EXPECT_EQ(read->hireDate, QStringLiteral("2019-07-01"));
    EXPECT_EQ(read->resignDate, QStringLiteral("2025-06-30"));

    SeveranceSettlement changed = *read;
    // As with leave allowances, an update keeps the employee it was first written for.
    changed.employeeId = lee;
    changed.kind = QStringLiteral("INTERIM");
    changed.result.wage3mManual = false;
    changed.reason.reset();
    changed.status = QStringLiteral("CONFIRMED");
    EXPECT_EQ(ops->upsertSeverance(changed), id);
    const auto again = ops->severanceById(id);
    EXPECT_EQ(again->employeeId, kim);
    EXPECT_EQ(again->kind, QStringLiteral("INTERIM"));
    EXPECT_FALSE(again->result.wage3mManual);
    EXPECT_FALSE(again->reason.has_value());
    // confirmedAt was never set on this settlement, so the lock follows from the status and not
    // from the confirmation time.
    EXPECT_TRUE(again->isLocked());

    // PARTIAL is not an accepted kind, and the database refuses it.
    EXPECT_THROW(ops->upsertSeverance(severance(kim, "PARTIAL", "2025-01-01")), SqliteError);
}

TEST_F(SettlementStore, TheLastConfirmedSeveranceIsTheLatestAsOfDateThenTheHigherId) {
    ops->upsertSeverance(severance(kim, "INTERIM", "2022-12-31"));
    const qint64 laterInterim = ops->upsertSeverance(severance(kim, "INTERIM", "2023-12-31"));
    // Later than both interim rows but not confirmed, so it must not win. The next row is
    // confirmed and later still, but belongs to lee.
    ops->upsertSeverance(severance(kim, "FINAL", "2024-06-30", "CALCULATED"));
    ops->upsertSeverance(severance(lee, "INTERIM", "2024-12-31"));

    // Returns the date alone and looks at INTERIM rows only: 2023-12-31 beats 2022-12-31.
    EXPECT_EQ(ops->lastConfirmedInterimAsOf(kim), QStringLiteral("2023-12-31"));
    // Without a kind the latest confirmed settlement answers, interim or not.
    EXPECT_EQ(ops->lastConfirmedSeverance(kim)->id, laterInterim);
    // The only FINAL row of kim is CALCULATED, so asking for that kind finds nothing instead of
    // falling back to an interim one.
    EXPECT_FALSE(ops->lastConfirmedSeverance(kim, QStringLiteral("FINAL")).has_value());

    // The same as-of date twice: the later row wins.
    const qint64 sameDate = ops->upsertSeverance(severance(kim, "INTERIM", "2023-12-31"));
    // The insert above succeeded, so unlike a leave allowance a severance may repeat its employee,
    // kind and date. The id then decides between the equal dates.
    EXPECT_EQ(ops->lastConfirmedSeverance(kim, QStringLiteral("INTERIM"))->id, sameDate);

    // An employee without any settlement gives an empty optional, not an empty date.
    EXPECT_FALSE(ops->lastConfirmedInterimAsOf(
                        addEmployee(QStringLiteral("E9"), QStringLiteral("신입"), dept))
                     .has_value());
}

// Newest as-of date first. The two rows of 2024-03-31 come with lee (E001) before kim (E002). The
// 2023 row is inserted last but is listed third, so insertion order does not decide.
TEST_F(SettlementStore, SeveranceListsByAsOfDate) {
    const qint64 a = ops->upsertSeverance(severance(kim, "INTERIM", "2022-12-31"));
    const qint64 b = ops->upsertSeverance(severance(lee, "FINAL", "2024-03-31"));
    const qint64 c = ops->upsertSeverance(severance(kim, "FINAL", "2024-03-31"));
    const qint64 d = ops->upsertSeverance(severance(kim, "INTERIM", "2023-12-31"));

    auto ids = [](const std::vector<SeveranceSettlement> &list) {
        std::vector<qint64> out;
        for (const auto &s : list) out.push_back(s.id);
        return out;
    };
    EXPECT_EQ(ids(ops->severanceSettlements()), (std::vector<qint64>{b, c, d, a}));
    // The same order for one employee, with lee's row left out.
    EXPECT_EQ(ids(ops->severanceForEmployee(kim)), (std::vector<qint64>{c, d, a}));
}

TEST_F(SettlementStore, SettlementsOfAnEmployeeWithoutADepartmentRowShowNowhere) {
    // Only a file written without foreign keys can hold such a row.
    const qint64 orphanDept = addDepartment(QStringLiteral("폐지"));
    const qint64 orphan = addEmployee(QStringLiteral("E5"), QStringLiteral("고아"), orphanDept);
    const qint64 id = ops->upsertSeverance(severance(orphan, "FINAL", "2025-01-31"));
    // With enforcement on, SQLite would not let the delete leave an employee pointing to a missing
    // department. Switching it on again does not recheck existing rows, so the orphan stays.
    conn->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    conn->exec(QStringLiteral("DELETE FROM departments WHERE id = ?"), {orphanDept});
    conn->exec(QStringLiteral("PRAGMA foreign_keys = ON"));

    // The settlement row was not deleted. It disappears because the reads also need the employee's
    // department row, and this holds for the single read, the list and the last confirmed lookup
    // alike.
    EXPECT_FALSE(ops->severanceById(id).has_value());
    EXPECT_TRUE(ops->severanceSettlements().empty());
    EXPECT_FALSE(ops->lastConfirmedSeverance(orphan).has_value());
}

// ---- Year-end tax ------------------------------------------------------------------------------

TEST_F(SettlementStore, AYearEndSettlementStoresEveryAmountInItsOwnColumn) {
    // The test fills each amount with its own number, checks a few columns by raw SQL and then
    // reads the whole settlement back.
    YearEndSettlement y;
    y.year = 2024;
    y.employeeId = kim;
    y.status = QStringLiteral("CALCULATED");
    y.payroll.payrollMonths = 12;
    y.payroll.usedDraftPayrolls = true;
    // A distinct value per amount, so two swapped columns would show.
    qint64 *amounts[] = {&y.payroll.grossPay,         &y.payroll.meal,
                         &y.tax.mealTaxFree,          &y.payroll.nationalPension,
                         &y.payroll.health,           &y.payroll.longTermCare,
                         &y.payroll.employment,       &y.payroll.withheldIncomeTax,
                         &y.payroll.withheldLocalTax, &y.extras.otherEarned,
                         &y.extras.creditCard,        &y.extras.debitCard,
                         &y.extras.cashReceipt,       &y.extras.medical,
                         &y.extras.education,         &y.extras.donation,
                         &y.extras.housingLoan,       &y.extras.pensionSavings,
                         &y.tax.earnedDeduction,      &y.tax.incomeDeduction,
                         &y.tax.earnedIncome,         &y.tax.taxBase,
                         &y.tax.calculatedTax,        &y.tax.taxCredit,
                         &y.tax.determinedTax,        &y.tax.determinedLocalTax,
                         &y.tax.incomeTaxDiff,        &y.tax.localTaxDiff};
    // The values checked below depend on positions in this array, so adding or removing an amount
    // has to be noticed here.
    ASSERT_EQ(std::size(amounts), 28u);
    // Entry i gets 1'000 * (i + 1) + 7: grossPay at 0 becomes 1'007, taxBase at 21 becomes 22'007
    // and localTaxDiff at 27 becomes 28'007.
    for (size_t i = 0; i < std::size(amounts); ++i) *amounts[i] = 1'000 * (qint64(i) + 1) + 7;
    // Replaces the 27'007 set by the loop, so that a negative amount is stored and read as well.
    y.tax.incomeTaxDiff = -250'000;  // a refund
    y.extras.note = QStringLiteral("연말정산");
    y.calculatedAt = QStringLiteral("2025-02-10T09:00:00.000");
    const qint64 id = ops->upsertYearEnd(y);

    // Reading the columns by name catches what a round trip cannot: if writing and reading swapped
    // the same two columns, the values would still come back equal.
    const auto row = *conn->queryOne(
        QStringLiteral("SELECT gross_pay, tax_base, local_tax_diff, income_tax_diff FROM "
                       "year_end_settlements WHERE id = ?"),
        {id});
    EXPECT_EQ(asInt(row["gross_pay"]), 1'007);
    EXPECT_EQ(asInt(row["tax_base"]), 22'007);
    EXPECT_EQ(asInt(row["local_tax_diff"]), 28'007);
    EXPECT_EQ(asInt(row["income_tax_diff"]), -250'000);

    const auto read = ops->yearEndById(id);
    ASSERT_TRUE(read.has_value());
    YearEndSettlement expected = y;
    expected.id = id;
    EXPECT_EQ(read->year, 2024);
    EXPECT_EQ(read->employeeId, kim);
    EXPECT_EQ(read->status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(read->payroll.payrollMonths, 12);
    EXPECT_TRUE(read->payroll.usedDraftPayrolls);
    // Must list the same fields in the same order as amounts, because the loop below compares the
    // two by index.
    const qint64 *readAmounts[] = {
        &read->payroll.grossPay,         &read->payroll.meal,
        &read->tax.mealTaxFree,          &read->payroll.nationalPension,
        &read->payroll.health,           &read->payroll.longTermCare,
        &read->payroll.employment,       &read->payroll.withheldIncomeTax,
        &read->payroll.withheldLocalTax, &read->extras.otherEarned,
        &read->extras.creditCard,        &read->extras.debitCard,
        &read->extras.cashReceipt,       &read->extras.medical,
        &read->extras.education,         &read->extras.donation,
        &read->extras.housingLoan,       &read->extras.pensionSavings,
        &read->tax.earnedDeduction,      &read->tax.incomeDeduction,
        &read->tax.earnedIncome,         &read->tax.taxBase,
        &read->tax.calculatedTax,        &read->tax.taxCredit,
        &read->tax.determinedTax,        &read->tax.determinedLocalTax,
        &read->tax.incomeTaxDiff,        &read->tax.localTaxDiff};
    for (size_t i = 0; i < std::size(amounts); ++i) {
        EXPECT_EQ(*readAmounts[i], *amounts[i]) << "amount #" << i;
    }
    EXPECT_EQ(read->extras.note, QStringLiteral("연말정산"));
    EXPECT_EQ(read->calculatedAt, QStringLiteral("2025-02-10T09:00:00.000"));
    EXPECT_FALSE(read->confirmedAt.has_value());
    EXPECT_EQ(read->employeeName, QStringLiteral("김철수"));
    EXPECT_EQ(read->departmentName, QStringLiteral("인사팀"));
    // Finds the settlement by year and employee instead of by id. The year comes first in the
    // arguments, and both are integers, so the compiler would not notice a swap.
    EXPECT_EQ(ops->settlements().yearEndByEmployee(2024, kim)->id, id);
    EXPECT_FALSE(ops->settlements().yearEndByEmployee(2023, kim).has_value());
}

// Year and employee are fixed when a settlement is first written; later upserts change the other
// fields only. A year holds at most one settlement per employee.
TEST_F(SettlementStore, RewritingAYearEndSettlementNeverMovesItToAnotherYearOrEmployee) {
    YearEndSettlement y;
    y.year = 2024;
    y.employeeId = kim;
    y.status = QStringLiteral("CALCULATED");
    y.tax.determinedTax = 500'000;
    const qint64 id = ops->upsertYearEnd(y);
    // The id of the first row was kept in a separate variable, so y still has none and the next
    // upsert inserts a second row.
    y.employeeId = lee;
    y.year = 2024;
    ops->upsertYearEnd(y);  // lee's own settlement of the year

    YearEndSettlement changed = *ops->yearEndById(id);
    // Neither the new year nor the new employee may reach the row. Status, tax and confirmation
    // time are changed in the same call to show that the update itself does happen.
    changed.year = 2030;
    changed.employeeId = lee;
    changed.status = QStringLiteral("CONFIRMED");
    changed.tax.determinedTax = 480'000;
    changed.confirmedAt = QStringLiteral("2025-02-28T09:00:00.000");
    EXPECT_EQ(ops->upsertYearEnd(changed), id);

    const auto read = ops->yearEndById(id);
    EXPECT_EQ(read->year, 2024);
    EXPECT_EQ(read->employeeId, kim);
    EXPECT_EQ(read->status, QStringLiteral("CONFIRMED"));
    EXPECT_EQ(read->tax.determinedTax, 480'000);
    EXPECT_EQ(read->confirmedAt, QStringLiteral("2025-02-28T09:00:00.000"));

    const auto list = ops->yearEndSettlements(2024);
    ASSERT_EQ(list.size(), 2u);
    // Listed by employee number, so lee (E001) is first although kim's row was written earlier.
    EXPECT_EQ(list[0].employeeNo, QStringLiteral("E001"));
    EXPECT_EQ(list[1].employeeNo, QStringLiteral("E002"));
    // Also shows that the rejected year did not create a row of its own.
    EXPECT_TRUE(ops->yearEndSettlements(2030).empty());

    y.id = 0;  // a second settlement for lee and 2024
    EXPECT_THROW(ops->upsertYearEnd(y), SqliteError);
}

// ---- Payroll snapshot of a year ----------------------------------------------------------------

class YearSnapshot : public SettlementStore {
protected:
    // One month of kim's payroll, with lines that feed and lines that must not feed the totals.
    qint64 month(int m, const char *status) {
        const qint64 period = addPeriod(2024, m, QString::fromLatin1(status));
        // The month number in the gross pay shows which months were summed: 3'000'001 for January,
        // 3'000'002 for February. The allowance lines add up to exactly 3'000'000, so a gross pay
        // taken from the lines instead of the payroll row would be noticed.
        const qint64 payroll = addPayroll(period, kim, 3'000'000 + m, 0);
        addLine(payroll, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"), 2'800'000);
        addLine(payroll, QStringLiteral("ALLOWANCE"), QStringLiteral("MEAL"), 200'000);
        // Has the meal code but is a deduction, so it must stay out of the meal total. The odd 11
        // would show up in the sum.
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("MEAL"), 11);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("NP"), 135'000);
        // The employer's share has the same code and amount as the employee's deduction. Counting
        // both would double the pension from 135'000 to 270'000.
        addLine(payroll, QStringLiteral("EMPLOYER"), QStringLiteral("NP"), 135'000);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("HI"), 106'350);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("LTC"), 13'770);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("EI"), 27'000);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("IT"), 84'850);
        addLine(payroll, QStringLiteral("DEDUCTION"), QStringLiteral("LIT"), 8'480);
        // Another employee in the same period, whose pay must not leak into kim's totals.
        addPayroll(period, lee, 9'999'999, 0);
        return period;
    }
};

// Without a CONFIRMED, PAID or LOCKED month, the draft months are summed and flagged. Once one
// such month exists, only months of that sort count and the drafts drop out.
TEST_F(YearSnapshot, DraftsCountOnlyWhileTheYearHasNoReadOnlyMonth) {
    month(1, "CALCULATED");
    const qint64 feb = month(2, "OPEN");
    // Confirmed, but in the next year. It must neither add its pay nor make 2024 look as if it had
    // a confirmed month.
    addPayroll(addPeriod(2025, 1, QStringLiteral("CONFIRMED")), kim, 5'000'000, 0);

    const YearEndPayrollSnap drafts = ops->payrollSnapForYear(kim, 2024);
    EXPECT_EQ(drafts.payrollMonths, 2);
    EXPECT_TRUE(drafts.usedDraftPayrolls);
    // 6'000'003 in total, so both months are included, and each of them once.
    EXPECT_EQ(drafts.grossPay, 3'000'001 + 3'000'002);
    EXPECT_EQ(drafts.meal, 2 * 200'000);
    EXPECT_EQ(drafts.nationalPension, 2 * 135'000);
    EXPECT_EQ(drafts.health, 2 * 106'350);
    EXPECT_EQ(drafts.longTermCare, 2 * 13'770);
    EXPECT_EQ(drafts.employment, 2 * 27'000);
    EXPECT_EQ(drafts.withheldIncomeTax, 2 * 84'850);
    EXPECT_EQ(drafts.withheldLocalTax, 2 * 8'480);

    for (const char *status : {"CONFIRMED", "PAID", "LOCKED"}) {
        SCOPED_TRACE(status);
        // The same February period takes each status in turn while January stays CALCULATED. That
        // makes the expected count 1, and the gross pay of 3'000'002 proves that February is the
        // month left.
        ops->updatePeriodStatus(feb, QString::fromLatin1(status));
        const YearEndPayrollSnap confirmed = ops->payrollSnapForYear(kim, 2024);
        EXPECT_EQ(confirmed.payrollMonths, 1);
        EXPECT_FALSE(confirmed.usedDraftPayrolls);
        EXPECT_EQ(confirmed.grossPay, 3'000'002);
        EXPECT_EQ(confirmed.meal, 200'000);
        EXPECT_EQ(confirmed.nationalPension, 135'000);
        EXPECT_EQ(confirmed.withheldLocalTax, 8'480);
    }
}

TEST_F(YearSnapshot, AYearWithoutPayrollsIsAllZeros) {
    // kim does have a confirmed month in 2024, so the zeros for 2023 come from the year filter.
    // The second check keeps the year and uses an employee without payrolls.
    month(1, "CONFIRMED");
    EXPECT_EQ(ops->payrollSnapForYear(kim, 2023), YearEndPayrollSnap{});
    EXPECT_EQ(ops->payrollSnapForYear(addEmployee(QStringLiteral("E7"), QStringLiteral("신"), dept),
                                      2024),
              YearEndPayrollSnap{});
}

// The flag picks between any payroll of the year and payrolls in read-only months. Each employee
// appears once, ordered by id.
TEST_F(YearSnapshot, EmployeesToSettleComeFromReadOnlyMonthsWhenAsked) {
    const qint64 park = addEmployee(QStringLiteral("E003"), QStringLiteral("박"), dept);
    const qint64 draft = month(1, "CALCULATED");  // kim and lee
    addPayroll(draft, park);
    const qint64 paid = addPeriod(2024, 2, QStringLiteral("PAID"));
    // park is added before kim in this period, so the expected order of kim before park cannot
    // come from insertion.
    addPayroll(paid, park);
    addPayroll(paid, kim);
    // lee's only payroll in a confirmed month belongs to 2023 and must not bring lee into the 2024
    // result.
    addPayroll(addPeriod(2023, 12, QStringLiteral("CONFIRMED")), lee);

    // kim and park have payrolls in both months but are listed once. By employee number lee (E001)
    // would come first, so this order is by id.
    EXPECT_EQ(ops->payrollEmployeeIdsForYear(2024, false), (std::vector<qint64>{kim, lee, park}));
    // lee drops out, as January is only CALCULATED; kim and park remain through the PAID February.
    EXPECT_EQ(ops->payrollEmployeeIdsForYear(2024, true), (std::vector<qint64>{kim, park}));
    EXPECT_TRUE(ops->payrollEmployeeIdsForYear(2022, false).empty());
}

}  // namespace
