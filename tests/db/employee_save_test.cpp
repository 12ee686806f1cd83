/*
 * Saves one person across two databases, operations and vault, and checks that both change
 * together or not at all. The tests send an Employee and a PersonInput through save, then read the
 * result back through the store or straight from the tables. Failure tests plant SQL triggers,
 * take text snapshots of both databases and compare them after the refused save. The salary tests
 * work out when an edit corrects a stored wage term and when it opens a new one. Snapshots have to
 * be taken after the triggers are planted and before the save under test.
 */
#include "employee_store_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/refusals.h"
#include "support/store_kit.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

QString isoDay(const QDate &d) { return d.toString(Qt::ISODate); }

// The form's input for one person: every vault part filled in.
struct PersonInput {
    PiiIdentity identity;
    PiiContact contact;
    BankAccount bank;
    SalaryTerm salary;
    QList<FixedAllowanceAmount> allowances;
};

// The tag ends up in the national id, phone, mail, address and account, so two inputs with
// different tags differ in each of those vault parts and a half-written save shows.
PersonInput personInput(const QString &tag, qint64 baseSalary) {
    PersonInput in;
    in.identity.nationalId = QStringLiteral("900101-1") + tag;
    in.identity.nationality = QStringLiteral("KR");
    in.identity.gender = QStringLiteral("M");
    in.identity.birthDate = QStringLiteral("1990-01-01");
    in.contact.mobile = QStringLiteral("010-1111-") + tag;
    in.contact.email = tag + QStringLiteral("@example.invalid");
    in.contact.address1 = QStringLiteral("서울시 ") + tag;
    in.bank.bankCode = QStringLiteral("004");
    in.bank.bankName = QStringLiteral("국민");
    in.bank.accountNo = QStringLiteral("123-") + tag;
    in.bank.accountHolder = QStringLiteral("예금주 ") + tag;
    // The employee id is 0 because a new person has none yet. The round-trip test checks that the
    // stored term carries the real id.
    in.salary = testsupport::monthlyTerm(0, QStringLiteral("2020-03-02"), baseSalary);
    // Two of the four entries should survive a save: MEAL as given and TRANSPORT with its blanks
    // trimmed. CAR has a zero amount and the third has a blank code.
    in.allowances = {{QStringLiteral("MEAL"), 200000},
                     {QStringLiteral("CAR"), 0},
                     {QStringLiteral(" "), 5000},
                     {QStringLiteral(" TRANSPORT "), 100000}};
    return in;
}

// Adds input building and state snapshots to the shared store fixture, so that a test can say
// "save, then compare" in a few lines.
class EmployeeSaveTest : public EmployeeStoreTest {
protected:
    // An Employee without an id is stored as new, and one with an id updates that row. The return
    // value is the employee's id in both cases.
    qint64 save(const Employee &e, const PersonInput &in) {
        return store->saveEmployee(e, in.identity, in.contact, in.bank, in.salary, in.allowances);
    }

    // A stored employee with personal data, as the form first saved it.
    qint64 savedEmployee(const QString &employeeNo = QStringLiteral("E001")) {
        // The input is remembered so a test can change one field of what is stored and save again.
        // The monthly 3,000,000 is kept with a yearly 36,000,000, starting on 2020-03-02.
        existingInput = personInput(QStringLiteral("0001"), 3000000);
        return save(employee(employeeNo), existingInput);
    }

    // A failure on the operations side, set up by `sql`, leaves both databases as they were,
    // for an update and for a new employee alike.
    void expectOperationsFailureChangesNothing(const QStringList &sql) {
        // The employee must be saved before the SQL below is run, or the planted failure would
        // already stop this setup.
        const qint64 id = savedEmployee();
        for (const QString &statement : sql) opsDb().exec(statement);
        // Both snapshots come after the planted SQL and before the first refused save, so a
        // difference can only stem from the saves.
        const QStringList opsBefore = opsState();
        const QStringList vaultBefore = vaultState();

        Employee e = *store->ops().employeeById(id);
        e.name = QStringLiteral("바뀐 이름");
        PersonInput changed = personInput(QStringLiteral("0002"), 3500000);
        // New pay starting today would normally close the old term and open another, so the vault
        // has real work to undo.
        changed.salary.effectiveFrom = QDate::currentDate().toString(Qt::ISODate);
        EXPECT_THROW(save(e, changed), SqliteError);
        // The first refused save must leave the connections usable, or this one would fail for a
        // different reason. E003 is a fresh number, so the refusal doesn't come from a duplicate.
        EXPECT_THROW(save(employee(QStringLiteral("E003")), changed), SqliteError);

        EXPECT_EQ(opsState(), opsBefore);
        EXPECT_EQ(vaultState(), vaultBefore);
        // Equal rows are not enough: a transaction left open on either side would block or swallow
        // the next save.
        EXPECT_FALSE(vaultDb().inTransaction());
        EXPECT_FALSE(opsDb().inTransaction());
    }

    // Everything a save can touch, for before/after comparisons.
    QStringList opsState() {
        // One line of joined cells per row lets two states be compared with a single equality
        // check. The employee rows include updated_at, so a write that changes nothing else can
        // still be noticed.
        QStringList rows;
        for (const char *sql :
             {"SELECT employee_no, name, job_title, hire_date, updated_at FROM employees",
              "SELECT employee_id, status, reason FROM employee_status_history",
              "SELECT employee_id, weekly_hours, tax_type FROM pay_profiles",
              "SELECT employee_id, year, granted_days FROM leave_balances",
              "SELECT action, detail FROM audit_logs"}) {
            // Sorting by the first two columns keeps the comparison from depending on the order in
            // which SQLite happens to return rows.
            for (const SqlRow &row : opsDb().query(QString::fromLatin1(sql) + " ORDER BY 1, 2")) {
                QStringList cells;
                for (int i = 0; i < row.size(); ++i) cells << asString(row.at(i));
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
    // Reads whole rows with SELECT *, so a change in a column that no test names still shows up.
    QStringList vaultState() {
        QStringList rows;
        for (const char *table : {"pii_identities", "pii_contacts", "pii_bank_accounts",
                                  "pii_salary_terms", "pii_fixed_allowances"}) {
            for (const SqlRow &row : vaultDb().query(
                     QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)))) {
                // The table name leads each line, so rows of different tables can't be mistaken
                // for one another.
                QStringList cells{QLatin1String(table)};
                for (int i = 0; i < row.size(); ++i) cells << asString(row.at(i));
                rows << cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }

    // "from~to|cycle|base|annual|hourly|currency|note" of every stored term, newest first.
    QStringList termLines(qint64 employeeId) {
        // An open term has nothing after the "~" and a missing note leaves the line ending in "|".
        // The stored start term reads 2020-03-02~|MONTHLY|3000000|36000000|0|KRW|.
        QStringList lines;
        for (const SalaryTerm &t : store->vault().salaryHistory(employeeId)) {
            lines << t.effectiveFrom + QLatin1Char('~') + t.effectiveTo.value_or(QString()) +
                         QLatin1Char('|') + t.payCycle + QLatin1Char('|') +
                         QString::number(t.baseSalary) + QLatin1Char('|') +
                         QString::number(t.annualSalary) + QLatin1Char('|') +
                         QString::number(t.hourlyRate) + QLatin1Char('|') + t.currency +
                         QLatin1Char('|') + t.note.value_or(QString());
        }
        return lines;
    }

    // Filled by savedEmployee and overwritten by each further call, with the same values each
    // time. Before the first call it is empty.
    PersonInput existingInput;
};

TEST_F(EmployeeSaveTest, NewEmployeeRoundTripsAcrossBothDatabases) {
    // The hire date sets the year of the leave balance checked at the end: 2025-03-02 opens one
    // for 2025.
    Employee e = employee(QStringLiteral("E001"), QStringLiteral("2025-03-02"));
    e.jobTitle = QStringLiteral("대리");
    const PersonInput in = personInput(QStringLiteral("0001"), 3000000);
    const qint64 id = save(e, in);
    ASSERT_GT(id, 0);

    const EmployeeBundle b = store->loadBundle(id);
    EXPECT_EQ(b.employee.employeeNo, QStringLiteral("E001"));
    EXPECT_EQ(b.employee.jobTitle, QStringLiteral("대리"));
    // Fatal on purpose, because the lines below dereference these four optionals.
    ASSERT_TRUE(b.identity && b.contact && b.bank && b.salary);
    // The input's parts carried no employee id, so the save has to stamp the new one on them
    // before writing.
    EXPECT_EQ(b.identity->employeeId, id);
    EXPECT_EQ(b.identity->nationalId, in.identity.nationalId);
    EXPECT_EQ(b.identity->gender, QStringLiteral("M"));
    EXPECT_EQ(b.contact->employeeId, id);
    EXPECT_EQ(b.contact->mobile, in.contact.mobile);
    EXPECT_EQ(b.contact->address1, in.contact.address1);
    EXPECT_EQ(b.bank->employeeId, id);
    EXPECT_EQ(b.bank->accountNo, in.bank.accountNo);
    EXPECT_EQ(b.bank->accountHolder, in.bank.accountHolder);
    EXPECT_EQ(b.salary->employeeId, id);
    EXPECT_EQ(b.salary->baseSalary, 3000000);
    // Twelve times the base salary of 3,000,000.
    EXPECT_EQ(b.salary->annualSalary, 36000000);

    // Zero amounts and blank codes are dropped, codes trimmed, read back by code.
    const QList<FixedAllowanceAmount> allowances = store->vault().fixedAllowances(id);
    ASSERT_EQ(allowances.size(), 2);
    EXPECT_EQ(allowances[0].typeCode, QStringLiteral("MEAL"));
    EXPECT_EQ(allowances[0].monthlyAmount, 200000);
    EXPECT_EQ(allowances[1].typeCode, QStringLiteral("TRANSPORT"));

    // A new employee also gets exactly one pay profile, though the input holds nothing for it.
    EXPECT_EQ(count(opsDb(),
                    QStringLiteral("SELECT COUNT(*) FROM pay_profiles WHERE employee_id = ?"),
                    {id}),
              1);
    EXPECT_EQ(count(opsDb(),
                    QStringLiteral("SELECT COUNT(*) FROM employee_status_history "
                                   "WHERE employee_id = ? AND reason = '입사'"),
                    {id}),
              1);
    // The hire year's annual balance is opened empty.
    EXPECT_EQ(count(opsDb(),
                    QStringLiteral("SELECT COUNT(*) FROM leave_balances b JOIN leave_types t "
                                   "ON t.id = b.leave_type_id WHERE b.employee_id = ? AND "
                                   "b.year = 2025 AND t.code = 'ANNUAL' AND b.granted_days = 0 "
                                   "AND b.used_days = 0"),
                    {id}),
              1);
    // Comparing the whole list shows that one save leaves one audit row, not one per table
    // written.
    EXPECT_EQ(auditRows(), QStringList{QStringLiteral("EMPLOYEE_CREATE|employee|%1|E001").arg(id)});
}

TEST_F(EmployeeSaveTest, UpdateRewritesBothDatabasesAndOpensNoLeaveBalance) {
    const qint64 id = savedEmployee();
    // The balance opened at hiring is removed so that one opened by the update would be visible.
    opsDb().exec(QStringLiteral("DELETE FROM leave_balances"));

    Employee e = *store->ops().employeeById(id);
    e.name = QStringLiteral("새 이름");
    // The hire date moves along with the name, so the test also covers an update that might be
    // taken for a new hiring.
    e.hireDate = QStringLiteral("2024-05-01");
    PersonInput in = personInput(QStringLiteral("0002"), 3000000);
    // The list replaces the stored one instead of being merged into it: MEAL drops from 200000 to
    // 150000 and TRANSPORT disappears.
    in.allowances = {{QStringLiteral("MEAL"), 150000}};
    EXPECT_EQ(save(e, in), id);

    EXPECT_EQ(store->ops().employeeById(id)->name, QStringLiteral("새 이름"));
    EXPECT_EQ(store->vault().identity(id)->nationalId, in.identity.nationalId);
    EXPECT_EQ(store->vault().contact(id)->mobile, in.contact.mobile);
    // The primary account is rewritten in place, not added.
    EXPECT_EQ(count(vaultDb(), QStringLiteral("SELECT COUNT(*) FROM pii_bank_accounts")), 1);
    // Together with the count of 1 above, the new account number shows that the existing row was
    // changed.
    EXPECT_EQ(store->vault().primaryBank(id)->accountNo, in.bank.accountNo);
    ASSERT_EQ(store->vault().fixedAllowances(id).size(), 1);
    EXPECT_EQ(store->vault().fixedAllowances(id)[0].monthlyAmount, 150000);
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM leave_balances")), 0);
    // The one row left from hiring: an update that doesn't change the status adds no history.
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM employee_status_history")), 1);
    EXPECT_EQ(auditRows().last(), QStringLiteral("EMPLOYEE_UPDATE|employee|%1|E001").arg(id));
}

TEST_F(EmployeeSaveTest, UpdateOfAnUnknownEmployeeWritesNothing) {
    savedEmployee();
    const QStringList opsBefore = opsState();
    const QStringList vaultBefore = vaultState();
    Employee ghost = employee(QStringLiteral("E999"));
    // An id other than 0 sends the save down the update path, and no row has this one. The person
    // must not be created instead.
    ghost.id = 999;
    try {
        save(ghost, personInput(QStringLiteral("0999"), 2000000));
        FAIL() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("사원을 찾을 수 없습니다."));
    }
    EXPECT_EQ(opsState(), opsBefore);
    EXPECT_EQ(vaultState(), vaultBefore);
}

TEST_F(EmployeeSaveTest, LoadBundleOfAnUnknownEmployeeIsRefused) {
    try {
        store->loadBundle(42);
        FAIL() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("사원을 찾을 수 없습니다."));
    }
}

TEST_F(EmployeeSaveTest, LoadBundleWithoutVaultRowsHasNoPersonalData) {
    // addEmployee bypasses the combined save and writes the operations side only, which gives an
    // employee with no vault rows.
    const qint64 id = addEmployee(employee(QStringLiteral("E002")));
    const EmployeeBundle b = store->loadBundle(id);
    EXPECT_EQ(b.employee.id, id);
    // Missing vault rows are a normal state and come back as empty optionals, while a missing
    // employee, as in the test above, is an error.
    EXPECT_FALSE(b.identity || b.contact || b.bank || b.salary);
}

// ---- Salary terms ------------------------------------------------------------------------

TEST_F(EmployeeSaveTest, EveryWageTermEditIsSavedAndOnlyNewPayFromALaterDayStartsATerm) {
    // Each case edits one aspect of the stored term and lists the complete history expected
    // afterwards, so an extra term or a wrongly closed one fails as well.
    struct Case {
        const char *what;
        std::function<void(SalaryTerm &)> edit;
        QStringList history;  // newest first, as termLine writes them
    };
    // The stored term: 3,000,000 a month from 2020-03-02, open.
    const QString before = isoDay(QDate::currentDate().addDays(-11));
    // When a new term starts on `later`, the old one must end on `before`, the day just ahead of
    // it, leaving neither gap nor overlap. Ten days back also means the new term is already in
    // force today.
    const QString later = isoDay(QDate::currentDate().addDays(-10));
    // What a history looks like when nothing was changed.
    const QString stored = QStringLiteral("2020-03-02~|MONTHLY|3000000|36000000|0|KRW|");
    // A new term needs both a pay change (base, annual, hourly or cycle) and a start later than
    // the stored one. With only one of the two, or with a changed end, note or currency, the
    // stored term is rewritten. Moving just the start to `later` therefore leaves one line, while
    // base pay plus 1 from `later` leaves two.
    const std::vector<Case> cases{
        {"nothing", [](SalaryTerm &) {}, {stored}},
        {"start date only",
         [&](SalaryTerm &t) { t.effectiveFrom = later; },
         {later + QStringLiteral("~|MONTHLY|3000000|36000000|0|KRW|")}},
        {"an earlier start date",
         [](SalaryTerm &t) { t.effectiveFrom = "2019-12-02"; },
         {"2019-12-02~|MONTHLY|3000000|36000000|0|KRW|"}},
        {"end date only",
         [](SalaryTerm &t) { t.effectiveTo = QStringLiteral("2030-12-31"); },
         {"2020-03-02~2030-12-31|MONTHLY|3000000|36000000|0|KRW|"}},
        {"note only",
         [](SalaryTerm &t) { t.note = QStringLiteral("메모"); },
         {"2020-03-02~|MONTHLY|3000000|36000000|0|KRW|메모"}},
        {"currency only",
         [](SalaryTerm &t) { t.currency = QStringLiteral("USD"); },
         {"2020-03-02~|MONTHLY|3000000|36000000|0|USD|"}},
        {"pay cycle from its own start",
         [](SalaryTerm &t) {
             // The cycle is a pay change, but the start stays at 2020-03-02, so the term is
             // corrected and no second one opens.
             t.payCycle = QStringLiteral("HOURLY");
             t.hourlyRate = 12000;
         },
         {"2020-03-02~|HOURLY|3000000|36000000|12000|KRW|"}},
        {"base salary from its own start",
         [](SalaryTerm &t) { t.baseSalary = 3123450; },
         {"2020-03-02~|MONTHLY|3123450|36000000|0|KRW|"}},
        {"base salary by 1 won from a later day",
         [&](SalaryTerm &t) {
             // One won is the smallest difference there is: 3000000 becomes 3000001 and already
             // starts a term. The annual amount is stored as entered and isn't worked out again
             // from the base.
             t.baseSalary += 1;
             t.effectiveFrom = later;
         },
         {later + QStringLiteral("~|MONTHLY|3000001|36000000|0|KRW|"),
          QStringLiteral("2020-03-02~") + before +
              QStringLiteral("|MONTHLY|3000000|36000000|0|KRW|")}},
        {"annual salary from a later day",
         [&](SalaryTerm &t) {
             // The base stays at 3000000, which shows that the annual amount alone is enough to
             // count as new pay.
             t.annualSalary += 12;
             t.effectiveFrom = later;
         },
         {later + QStringLiteral("~|MONTHLY|3000000|36000012|0|KRW|"),
          QStringLiteral("2020-03-02~") + before +
              QStringLiteral("|MONTHLY|3000000|36000000|0|KRW|")}},
        {"hourly rate from a later day",
         [&](SalaryTerm &t) {
             // The hourly rate counts as pay even while the cycle stays MONTHLY.
             t.hourlyRate = 10030;
             t.effectiveFrom = later;
         },
         {later + QStringLiteral("~|MONTHLY|3000000|36000000|10030|KRW|"),
          QStringLiteral("2020-03-02~") + before +
              QStringLiteral("|MONTHLY|3000000|36000000|0|KRW|")}},
        {"pay cycle from a later day",
         [&](SalaryTerm &t) {
             // The hourly rate is left at 0, so nothing but the cycle can cause the new term here.
             t.payCycle = QStringLiteral("HOURLY");
             t.effectiveFrom = later;
         },
         {later + QStringLiteral("~|HOURLY|3000000|36000000|0|KRW|"),
          QStringLiteral("2020-03-02~") + before +
              QStringLiteral("|MONTHLY|3000000|36000000|0|KRW|")}},
    };
    // Each case runs twice. First the term is the form's original input, which the save must match
    // to a stored term itself; then it is a term read back from the vault. Both ways must give the
    // same history.
    for (const bool byId : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (byId ? " (the shown term)" : " (in force today)"));
            // Each run gets its own employee, so no case sees the terms of another. The "#" keeps
            // the numbers of the two passes apart, since employee numbers must be unique.
            const qint64 id = savedEmployee(QString::fromLatin1(c.what) + (byId ? "#" : ""));
            PersonInput in = existingInput;
            if (byId) in.salary = *store->vault().currentSalary(id);
            c.edit(in.salary);
            save(*store->ops().employeeById(id), in);
            EXPECT_EQ(termLines(id), c.history);
        }
    }
}

TEST_F(EmployeeSaveTest, AMovedStartKeepsTheTermsInOrder) {
    const qint64 id = savedEmployee();
    PersonInput in = existingInput;
    // New pay with a later start opens a second term and closes the first on 2023-12-31. The rest
    // of the test moves this pair around.
    in.salary.effectiveFrom = QStringLiteral("2024-01-01");
    in.salary.baseSalary = 3300000;
    save(*store->ops().employeeById(id), in);
    ASSERT_EQ(termLines(id),
              (QStringList{"2024-01-01~|MONTHLY|3300000|36000000|0|KRW|",
                           "2020-03-02~2023-12-31|MONTHLY|3000000|36000000|0|KRW|"}));
    // These are copies from before the moves. history[0] goes on saying 2024-01-01 and history[1]
    // an end of 2023-12-31, whatever is stored later.
    const QList<SalaryTerm> history = store->vault().salaryHistory(id);
    const Employee e = *store->ops().employeeById(id);

    // The term before follows a moved start, later or earlier.
    for (const char *start : {"2024-03-01", "2023-10-01"}) {
        // In the second round the copy still has its old start, while the stored term already
        // begins on 2024-03-01. The save must therefore find the term by its identity and not by
        // its date.
        in.salary = history[0];
        in.salary.effectiveFrom = QString::fromLatin1(start);
        save(e, in);
        // The earlier term ends one day before the moved start: 2024-02-29 for 2024-03-01, since
        // 2024 is a leap year, and 2023-09-30 for 2023-10-01.
        const QDate first = QDate::fromString(QString::fromLatin1(start), Qt::ISODate);
        EXPECT_EQ(termLines(id),
                  (QStringList{QString::fromLatin1(start) + "~|MONTHLY|3300000|36000000|0|KRW|",
                               "2020-03-02~" + isoDay(first.addDays(-1)) +
                                   "|MONTHLY|3000000|36000000|0|KRW|"}));
    }

    // A start that would pass its neighbour is refused, and nothing changes.
    const QStringList kept = termLines(id);
    // The start is set equal to the neighbour's, the boundary case. Equal is already too early,
    // because the earlier term would be left without a single day.
    in.salary = history[0];
    in.salary.effectiveFrom = QStringLiteral("2020-03-02");
    EXPECT_REFUSED(save(e, in), StateError,
                   "계약 시작일은 앞선 임금 계약의 시작일(2020-03-02)보다 뒤여야 합니다.");
    // Now the older term is pushed past the newer one, which by this point starts on 2023-10-01.
    in.salary = history[1];
    in.salary.effectiveFrom = QStringLiteral("2024-05-01");
    // The copied end of 2023-12-31 would lie before the new start and break the end-before-start
    // rule. A later end keeps this check on the neighbour rule.
    in.salary.effectiveTo = QStringLiteral("2024-12-31");
    EXPECT_REFUSED(save(e, in), StateError,
                   "계약 시작일은 다음 임금 계약의 시작일(2023-10-01)보다 앞서야 합니다.");
    // The copy starts on 2024-01-01, so an end of 2023-01-01 lies before it.
    in.salary = history[0];
    in.salary.effectiveTo = QStringLiteral("2023-01-01");
    EXPECT_REFUSED(save(e, in), StateError, "계약 종료일은 계약 시작일보다 앞설 수 없습니다.");
    EXPECT_EQ(termLines(id), kept);

    // A term of another employee is never touched: the save adds this employee's own term.
    const qint64 other = savedEmployee(QStringLiteral("E002"));
    // This term belongs to the first employee but is saved for the second. The save must not
    // follow it back to its owner.
    in.salary = history[1];
    in.salary.effectiveFrom = QStringLiteral("2021-01-04");
    save(*store->ops().employeeById(other), in);
    EXPECT_EQ(termLines(id), kept);
    // The second employee's own term from 2020-03-02 plus the one just added.
    EXPECT_EQ(termLines(other).size(), 2);
}

TEST_F(EmployeeSaveTest, ResavingAnUnchangedFutureTermAddsNoTerm) {
    const qint64 id = savedEmployee();
    PersonInput in = existingInput;
    // A start one month ahead makes a stored term that is not yet in force, so the save can't look
    // only at today's term when it searches for a match.
    in.salary.effectiveFrom = isoDay(QDate::currentDate().addMonths(1));
    in.salary.baseSalary = 3300000;
    const Employee e = *store->ops().employeeById(id);
    save(e, in);
    // The same input again. Compared with today's term it would look like a raise and open another
    // term, so it has to be matched with the future one.
    save(e, in);
    // A changed note is written into the future term too and opens nothing.
    in.salary.note = QStringLiteral("인상 확정");
    save(e, in);

    const QList<SalaryTerm> history = store->vault().salaryHistory(id);
    // Three saves after the first one have added a single term.
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].baseSalary, 3300000);
    EXPECT_EQ(history[1].baseSalary, 3000000);
    // Today the earlier term is still in force.
    EXPECT_EQ(store->loadBundle(id).salary->baseSalary, 3000000);

    // A different amount from the same start day corrects that term instead of opening a second.
    in.salary.baseSalary = 3400000;
    save(e, in);
    const QList<SalaryTerm> corrected = store->vault().salaryHistory(id);
    ASSERT_EQ(corrected.size(), 2);
    EXPECT_EQ(corrected[0].baseSalary, 3400000);
    // Correcting the amount must not close the term: it stays open-ended.
    EXPECT_FALSE(corrected[0].effectiveTo.has_value());
    // The earlier term still ends the day before the future start, as it was set when that term
    // was opened.
    EXPECT_EQ(corrected[1].effectiveTo, isoDay(QDate::currentDate().addMonths(1).addDays(-1)));
}

TEST_F(EmployeeSaveTest, ANewAmountFromTheOpenTermsOwnStartDayReplacesIt) {
    const qint64 id = savedEmployee();
    PersonInput in = existingInput;
    // The start stays at 2020-03-02. A second term from the same day would leave the first without
    // a day of its own, so the amount is replaced.
    in.salary.baseSalary = 3123450;
    save(*store->ops().employeeById(id), in);

    const QList<SalaryTerm> history = store->vault().salaryHistory(id);
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].effectiveFrom, existingInput.salary.effectiveFrom);
    EXPECT_EQ(history[0].baseSalary, 3123450);
    EXPECT_FALSE(history[0].effectiveTo.has_value());
    // The bundle takes its salary from the term in force today, so the corrected amount must show
    // there at once.
    EXPECT_EQ(store->loadBundle(id).salary->baseSalary, 3123450);
}

// ---- Failures leave the employee as they were ------------------------------------------------

TEST_F(EmployeeSaveTest, VaultFailureKeepsPreviousDataInBothDatabases) {
    const qint64 id = savedEmployee();
    // The contact is written after the identity: both must stay as they were.
    vaultDb().exec(QStringLiteral("CREATE TRIGGER refuse_contact BEFORE UPDATE ON pii_contacts "
                                  "BEGIN SELECT RAISE(ABORT, 'contact refused'); END"));
    // Taken with the trigger in place, just before the save that it will refuse.
    const QStringList opsBefore = opsState();
    const QStringList vaultBefore = vaultState();

    Employee e = *store->ops().employeeById(id);
    e.name = QStringLiteral("바뀐 이름");
    // RAISE(ABORT) undoes only the statement that hit it and leaves the transaction open. The
    // identity written just before goes away only if the save rolls the vault back.
    EXPECT_THROW(save(e, personInput(QStringLiteral("0002"), 3500000)), SqliteError);

    EXPECT_EQ(opsState(), opsBefore);
    EXPECT_EQ(vaultState(), vaultBefore);
    // The identity is checked by name because it is the part that had already been written when
    // the contact failed.
    EXPECT_EQ(store->vault().identity(id)->nationalId, existingInput.identity.nationalId);
    EXPECT_FALSE(vaultDb().inTransaction());
    EXPECT_FALSE(opsDb().inTransaction());
}

TEST_F(EmployeeSaveTest, VaultFailureOnANewEmployeeLeavesNoOperationsRecord) {
    // An existing employee gives the snapshots some content, so damage to other people's rows
    // would show as well.
    savedEmployee();
    vaultDb().exec(QStringLiteral("CREATE TRIGGER refuse_allowance BEFORE INSERT ON "
                                  "pii_fixed_allowances BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const QStringList opsBefore = opsState();
    const QStringList vaultBefore = vaultState();
    // The input still holds two usable allowances, so the save does reach the refused insert. The
    // salary of 1 plays no part in the failure.
    EXPECT_THROW(save(employee(QStringLiteral("E002")), personInput(QStringLiteral("0002"), 1)),
                 SqliteError);
    EXPECT_EQ(opsState(), opsBefore);
    EXPECT_EQ(vaultState(), vaultBefore);

    // The store works on after the failure.
    vaultDb().exec(QStringLiteral("DROP TRIGGER refuse_allowance"));
    // Using E002 again is part of the check: had the failed save left its employee row behind, the
    // number would now be refused as a duplicate.
    const qint64 id =
        save(employee(QStringLiteral("E002")), personInput(QStringLiteral("0002"), 1));
    EXPECT_EQ(store->vault().identity(id)->employeeId, id);
}

// By the time the audit row is refused the other writes have been made, so both databases have the
// most to take back.
TEST_F(EmployeeSaveTest, FailingOperationsStatementLeavesTheVaultUnchanged) {
    // The audit row is the last write of a save.
    expectOperationsFailureChangesNothing(
        {QStringLiteral("CREATE TRIGGER refuse_audit BEFORE INSERT ON audit_logs "
                        "BEGIN SELECT RAISE(ABORT, 'audit refused'); END")});
}

// No employee has the id -1, yet the deferred check lets the trigger's insert pass and fails the
// commit. The vault must still be able to roll back at that moment, so its own commit can't come
// before the operations commit. There is one trigger for updates and one for inserts because the
// helper tries both kinds of save.
TEST_F(EmployeeSaveTest, FailingOperationsCommitLeavesTheVaultUnchanged) {
    // A deferred foreign key is checked only when the operations transaction commits, after
    // every vault write has run.
    expectOperationsFailureChangesNothing(
        {QStringLiteral("CREATE TABLE save_probe (ref INTEGER REFERENCES employees(id) "
                        "DEFERRABLE INITIALLY DEFERRED)"),
         QStringLiteral("CREATE TRIGGER probe_update AFTER UPDATE ON employees "
                        "BEGIN INSERT INTO save_probe VALUES (-1); END"),
         QStringLiteral("CREATE TRIGGER probe_insert AFTER INSERT ON employees "
                        "BEGIN INSERT INTO save_probe VALUES (-1); END")});
}

}  // namespace
