/*
 * Runs the personal data vault against a real encrypted SQLite file, a new one for each test. It
 * covers schema migration, the upserts of identity, contact and bank account, the chain of dated
 * salary terms, and the replacement of fixed allowances. Calls go through VaultDatabase, while raw
 * SQL on the same connection prepares odd states and checks what was stored. Triggers that refuse
 * an insert make a write fail midway, to show that a replacement happens completely or not at all,
 * including inside a transaction the caller has opened.
 */
#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A new, migrated vault in its own folder.
struct VaultTest : ::testing::Test {
    // The members depend on each other in the order they are declared: the path opens the file, db
    // refers to the connection held by opened, and the vault works on db. Reordering them would
    // use a member before it is initialised. Destruction runs backwards, so the vault goes before
    // its connection.
    QString path = testsupport::freshDir(QStringLiteral("vault")) + "/pii_vault.db";
    OpenedVault opened = VaultDatabase::openEncrypted(path, QStringLiteral("unit-test-pass"));
    SqliteConnection &db = *opened.db;
    VaultDatabase vault{db, path};

    // Opening alone does not build the tables, so each test starts from a migrated vault.
    void SetUp() override { vault.migrate(); }

    QStringList tables() {
        QStringList names;
        // In LIKE a bare underscore matches any character, so it is escaped to mean itself. The
        // query keeps tables and indexes with an underscore in their name and drops SQLite's own
        // sqlite_ entries, such as automatic indexes.
        for (const SqlRow &row : db.query("SELECT name FROM sqlite_master WHERE type IN "
                                          "('table', 'index') AND name LIKE '%\\_%' ESCAPE '\\' "
                                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                          "ORDER BY name")) {
            names << asString(row["name"]);
        }
        return names;
    }

    // A monthly term for employee 5 without an end date, which makes it an open term. The yearly
    // salary is twelve times the base, so 3,000,000 gives 36,000,000. Without a note the field
    // stays unset and is not an empty text.
    static SalaryTerm term(const QString &from, qint64 base, const char *note = nullptr) {
        SalaryTerm t;
        t.employeeId = 5;
        t.effectiveFrom = from;
        t.payCycle = "MONTHLY";
        t.baseSalary = base;
        t.annualSalary = base * 12;
        t.currency = "KRW";
        if (note) t.note = QString::fromUtf8(note);
        return t;
    }

    // Writes each term as from|to|base, with "open" for a NULL end, as in 2026-03-01|open|3300000.
    // The rows come in id order, so this shows the stored order and not the order of the dates.
    QStringList salaryRows() {
        QStringList rows;
        for (const SqlRow &row :
             db.query("SELECT effective_from, effective_to, base_salary FROM pii_salary_terms "
                      "ORDER BY id")) {
            rows << asString(row["effective_from"]) + "|" + asString(row["effective_to"], "open") +
                        "|" + asString(row["base_salary"]);
        }
        return rows;
    }

    // Lists the allowances of every employee, so a replacement that touched someone else's rows
    // would show.
    QStringList allowanceRows() {
        QStringList rows;
        for (const SqlRow &row : db.query("SELECT employee_id, type_code, monthly_amount "
                                          "FROM pii_fixed_allowances ORDER BY employee_id, "
                                          "type_code")) {
            rows << asString(row["employee_id"]) + ":" + asString(row["type_code"]) + "=" +
                        asString(row["monthly_amount"]);
        }
        return rows;
    }
};

// Kept in the order of the query's ORDER BY name, because the lists are compared position by
// position.
const QStringList kSchema2 = {"idx_bank_employee", "idx_salary_employee",  "pii_bank_accounts",
                              "pii_contacts",      "pii_fixed_allowances", "pii_identities",
                              "pii_salary_terms"};

}  // namespace

// ---- Schema --------------------------------------------------------------------------------

TEST_F(VaultTest, NewVaultReachesSchemaTwo) {
    EXPECT_EQ(scalarInt(db, "PRAGMA user_version"), 2);
    EXPECT_EQ(tables(), kSchema2);
    // Migrating a vault that is already current must change nothing.
    vault.migrate();
    EXPECT_EQ(tables(), kSchema2);
}

TEST_F(VaultTest, OlderVersionsGainOnlyTheAllowanceTable) {
    db.exec("DROP TABLE pii_fixed_allowances");
    db.exec("INSERT INTO pii_identities (employee_id, updated_at) VALUES (1, 'x')");
    // Both numbers are below 2 but not 0, so neither may take the path that creates the whole
    // schema; a negative version counts as an old one.
    for (const int version : {1, -3}) {
        SCOPED_TRACE(version);
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        vault.migrate();
        EXPECT_EQ(scalarInt(db, "PRAGMA user_version"), 2);
        EXPECT_EQ(tables(), kSchema2);
        // The row put in before the upgrade is still there, so the existing tables were kept and
        // not built anew.
        EXPECT_EQ(vault.identityCount(), 1);
        // Takes the table away again, so the second pass starts like the first and the version 3
        // check below begins without it.
        db.exec("DROP TABLE pii_fixed_allowances");
    }
    // A newer file is left as it is.
    db.exec("PRAGMA user_version = 3");
    vault.migrate();
    EXPECT_EQ(scalarInt(db, "PRAGMA user_version"), 3);
    EXPECT_FALSE(tables().contains("pii_fixed_allowances"));
}

TEST_F(VaultTest, FailedCreationLeavesVersionZeroAndNoTables) {
    for (const QString &name : tables()) {
        // Dropping a table drops its indexes too, so the idx_ names need no statement of their own
        // and would fail as tables.
        if (!name.startsWith("idx_")) db.exec("DROP TABLE " + name);
    }
    // Version 0 marks a file without a schema, which sends migrate() down the path that creates
    // everything.
    db.exec("PRAGMA user_version = 0");
    // The fourth statement meets an existing table.
    db.exec("CREATE TABLE pii_salary_terms (x)");
    EXPECT_THROW(vault.migrate(), SqliteError);
    EXPECT_EQ(scalarInt(db, "PRAGMA user_version"), 0);
    // Only the table planted by the test is left: those created before the failing statement were
    // rolled back with it.
    EXPECT_EQ(tables(), QStringList{"pii_salary_terms"});
    // A transaction left open here would swallow the next caller's writes.
    EXPECT_FALSE(db.inTransaction());
}

// ---- Identity, contact, account ----------------------------------------------------------

TEST_F(VaultTest, IdentityAndContactRoundTripAndUpsert) {
    PiiIdentity identity;
    identity.employeeId = 5;
    identity.nationalId = "900101-1234567";
    identity.alienRegNo = "A-1";
    identity.passportNo = "P-2";
    identity.nationality = "VN";
    identity.gender = "OTHER";
    identity.birthDate = "1990-01-01";
    vault.upsertIdentity(identity);
    std::optional<PiiIdentity> read = vault.identity(5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->employeeId, 5);
    EXPECT_EQ(read->nationalId, identity.nationalId);
    EXPECT_EQ(read->alienRegNo, identity.alienRegNo);
    EXPECT_EQ(read->passportNo, identity.passportNo);
    EXPECT_EQ(read->nationality, "VN");
    EXPECT_EQ(read->gender, "OTHER");
    EXPECT_EQ(read->birthDate, "1990-01-01");

    // Absent values replace stored ones with NULL; still one row.
    PiiIdentity cleared;
    cleared.employeeId = 5;
    cleared.nationality = "KR";
    // An upsert writes the whole record and does not merge it, so each field left unset in the new
    // value is cleared in the row.
    vault.upsertIdentity(cleared);
    read = vault.identity(5);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nationalId, std::nullopt);
    EXPECT_EQ(read->gender, std::nullopt);
    EXPECT_EQ(read->birthDate, std::nullopt);
    EXPECT_EQ(read->nationality, "KR");
    EXPECT_EQ(vault.identityCount(), 1);
    // An employee without a row gives an empty result, not a record with empty fields.
    EXPECT_FALSE(vault.identity(6));

    PiiContact contact;
    contact.employeeId = 5;
    contact.mobile = "010-1111-2222";
    contact.phone = "02-333-4444";
    contact.email = "a@b.example";
    contact.zipCode = "04524";
    contact.address1 = "세종대로 110";
    contact.address2 = "3층";
    contact.emergencyName = "김보호";
    contact.emergencyPhone = "010-9999-8888";
    contact.emergencyRelation = "배우자";
    vault.upsertContact(contact);
    std::optional<PiiContact> c = vault.contact(5);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->mobile, contact.mobile);
    EXPECT_EQ(c->phone, contact.phone);
    EXPECT_EQ(c->email, contact.email);
    EXPECT_EQ(c->zipCode, contact.zipCode);
    EXPECT_EQ(c->address1, contact.address1);
    EXPECT_EQ(c->address2, contact.address2);
    EXPECT_EQ(c->emergencyName, contact.emergencyName);
    EXPECT_EQ(c->emergencyPhone, contact.emergencyPhone);
    EXPECT_EQ(c->emergencyRelation, contact.emergencyRelation);

    contact.address2.reset();
    contact.mobile = "010-5555-6666";
    vault.upsertContact(contact);
    c = vault.contact(5);
    EXPECT_EQ(c->address2, std::nullopt);
    EXPECT_EQ(c->mobile, "010-5555-6666");
    // This name stays because the contact passed in still carries it, not because the vault keeps
    // old values.
    EXPECT_EQ(c->emergencyName, "김보호");
    EXPECT_EQ(scalarInt(db, "SELECT COUNT(*) FROM pii_contacts"), 1);
    EXPECT_FALSE(vault.contact(6));
}

TEST_F(VaultTest, PrimaryBankPrefersTheFlagThenTheLowestIdAndIsRewrittenInPlace) {
    EXPECT_FALSE(vault.primaryBank(5));
    const char *insert = "INSERT INTO pii_bank_accounts (employee_id, bank_code, bank_name, "
                         "account_no, account_holder, is_primary, updated_at) "
                         "VALUES (?, ?, 'B', ?, 'H', ?, 'x')";
    // In a new table the four rows get the ids 1 to 4. Row 1 has the lowest id but no flag, rows 2
    // and 3 are both flagged, and row 4 belongs to someone else, so the answer for employee 5 must
    // be row 2.
    db.exec(insert, {5, "001", "first-not-primary", 0});
    db.exec(insert, {5, "002", "primary-a", 1});
    db.exec(insert, {5, "003", "primary-b", 1});
    db.exec(insert, {6, "004", "other-employee", 1});
    std::optional<BankAccount> bank = vault.primaryBank(5);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->id, 2);
    EXPECT_EQ(bank->accountNo, "primary-a");

    BankAccount update;
    update.id = 99;  // not used: the primary row is the one rewritten
    update.employeeId = 5;
    update.bankCode = "020";
    update.bankName = "우리은행";
    update.accountNo = "1002-123-456789";
    update.accountHolder = "홍길동";
    vault.upsertPrimaryBank(update);
    bank = vault.primaryBank(5);
    EXPECT_EQ(bank->id, 2);
    EXPECT_EQ(bank->employeeId, 5);
    EXPECT_EQ(bank->bankCode, "020");
    EXPECT_EQ(bank->bankName, "우리은행");
    EXPECT_EQ(bank->accountNo, "1002-123-456789");
    EXPECT_EQ(bank->accountHolder, "홍길동");
    // Still four rows, so the account was rewritten and not added.
    EXPECT_EQ(scalarInt(db, "SELECT COUNT(*) FROM pii_bank_accounts"), 4);
    EXPECT_EQ(asString(db.queryOne("SELECT account_no FROM pii_bank_accounts WHERE id = 3")->at(0)),
              "primary-b");

    // Employee 7 has no account yet, so the same call inserts one and flags it as primary.
    update.employeeId = 7;
    vault.upsertPrimaryBank(update);
    EXPECT_EQ(scalarInt(db, "SELECT is_primary FROM pii_bank_accounts WHERE employee_id = 7"), 1);
    EXPECT_EQ(vault.primaryBank(7)->accountHolder, "홍길동");
}

// ---- Salary terms --------------------------------------------------------------------------

TEST_F(VaultTest, NewSalaryTermClosesTheEarlierOpenTerm) {
    vault.replaceCurrentSalary(term("2025-01-01", 3000000));
    // The open term ends on the day before the new one starts: a start of 2026-03-01 gives an end
    // of 2026-02-28, so the two neither overlap nor leave a gap.
    vault.replaceCurrentSalary(term("2026-03-01", 3300000, "인상"));
    EXPECT_EQ(salaryRows(),
              (QStringList{"2025-01-01|2026-02-28|3000000", "2026-03-01|open|3300000"}));

    struct Case {
        const char *asOf;
        std::optional<qint64> base;
    };
    // The dates sit on both sides of each boundary. The first and the last day of a term both
    // belong to it, a day before the first term has no salary, and an open term has no last day.
    for (const Case &c :
         {Case{"2024-12-31", std::nullopt}, Case{"2025-01-01", 3000000},
          Case{"2026-02-28", 3000000}, Case{"2026-03-01", 3300000}, Case{"2099-01-01", 3300000}}) {
        SCOPED_TRACE(c.asOf);
        const std::optional<SalaryTerm> current = vault.currentSalary(5, QString(c.asOf));
        // Reduces the term to its amount, so that a missing term compares as nullopt and is not
        // dereferenced.
        EXPECT_EQ(current ? std::optional<qint64>(current->baseSalary) : std::nullopt, c.base);
    }
    // Today, when no date is named.
    ASSERT_TRUE(vault.currentSalary(5));
    EXPECT_EQ(vault.currentSalary(5)->baseSalary, 3300000);
    EXPECT_FALSE(vault.currentSalary(6, QString("2026-03-01")));

    // A term starting the same day as the open term replaces it: never two open terms.
    vault.replaceCurrentSalary(term("2026-03-01", 3400000));
    // Closing the replaced term the usual way would end it on 2026-02-28, before its own start.
    // The January term was already closed and keeps its end.
    EXPECT_EQ(salaryRows(),
              (QStringList{"2025-01-01|2026-02-28|3000000", "2026-03-01|open|3400000"}));
    EXPECT_EQ(vault.currentSalary(5, QString("2026-03-01"))->baseSalary, 3400000);
}

TEST_F(VaultTest, AnEmptyEndIsAnOpenEndLikeNull) {
    // Inserted by raw SQL to get an empty text into the end column, where the term() helper would
    // leave the end unset.
    db.exec("INSERT INTO pii_salary_terms (employee_id, effective_from, effective_to, pay_cycle, "
            "base_salary, annual_salary, hourly_rate, currency, created_at) "
            "VALUES (5, '2025-01-01', '', 'MONTHLY', 3000000, 36000000, 0, 'KRW', '2025-01-01')");
    for (const char *asOf : {"2025-01-01", "2099-01-01"}) {
        SCOPED_TRACE(asOf);
        const std::optional<SalaryTerm> current = vault.currentSalary(5, QString(asOf));
        ASSERT_TRUE(current);
        EXPECT_EQ(current->baseSalary, 3000000);
        // On reading, the empty text becomes an unset end, so callers have one form of open term
        // to handle.
        EXPECT_EQ(current->effectiveTo, std::nullopt);
    }
    EXPECT_FALSE(vault.currentSalary(5, QString("2024-12-31")));

    // The next term closes it as it would a NULL end.
    vault.replaceCurrentSalary(term("2026-03-01", 3300000));
    EXPECT_EQ(salaryRows(),
              (QStringList{"2025-01-01|2026-02-28|3000000", "2026-03-01|open|3300000"}));
    EXPECT_EQ(vault.currentSalary(5, QString("2026-02-28"))->baseSalary, 3000000);
    EXPECT_EQ(vault.currentSalary(5, QString("2026-03-01"))->baseSalary, 3300000);
}

TEST_F(VaultTest, SalaryTermRoundTripAndHistoryOrder) {
    SalaryTerm hourly;
    hourly.employeeId = 5;
    hourly.effectiveFrom = "2024-07-01";
    hourly.effectiveTo = "2024-12-31";
    hourly.payCycle = "HOURLY";
    hourly.hourlyRate = 10030;
    hourly.currency = "USD";
    hourly.note = "계약직";
    // This term arrives with its own end date and is stored as given.
    vault.replaceCurrentSalary(hourly);
    // A closed term is history: a term of its start day leaves it as it is.
    SalaryTerm closed = term("2025-01-01", 2500000);
    closed.effectiveTo = "2025-06-30";
    vault.replaceCurrentSalary(closed);
    // It starts on the same day as the closed term. Only an open term is replaced, so both rows
    // remain and the history has three entries.
    vault.replaceCurrentSalary(term("2025-01-01", 2600000));

    const QList<SalaryTerm> history = vault.salaryHistory(5);
    // The history runs from the latest start to the earliest: the two terms of 2025-01-01, then
    // the hourly one of 2024-07-01.
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history[0].baseSalary, 2600000);  // same start: the later row first
    EXPECT_EQ(history[1].baseSalary, 2500000);
    const SalaryTerm &read = history[2];
    EXPECT_EQ(read.employeeId, 5);
    EXPECT_EQ(read.effectiveFrom, "2024-07-01");
    EXPECT_EQ(read.effectiveTo, "2024-12-31");  // was not open, so not closed again
    EXPECT_EQ(read.payCycle, "HOURLY");
    EXPECT_EQ(read.hourlyRate, 10030);
    // An hourly term sets no base salary, which reads back as 0.
    EXPECT_EQ(read.baseSalary, 0);
    EXPECT_EQ(read.currency, "USD");
    EXPECT_EQ(read.note, "계약직");
    EXPECT_EQ(history[0].note, std::nullopt);
    // The closing date itself still belongs to the term.
    EXPECT_EQ(vault.currentSalary(5, QString("2024-12-31"))->payCycle, "HOURLY");
    EXPECT_TRUE(vault.salaryHistory(6).isEmpty());
}

TEST_F(VaultTest, FailedSalaryReplacementKeepsTheOldTermInForce) {
    vault.replaceCurrentSalary(term("2025-01-01", 3000000));
    // Only a term with this note is refused, so the other inserts of the test pass the trigger.
    db.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON pii_salary_terms "
            "WHEN NEW.note = 'refuse' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(vault.replaceCurrentSalary(term("2026-03-01", 3300000, "refuse")), SqliteError);
    SalaryTerm badCycle = term("2026-03-01", 3300000);
    // This term has no note, so the trigger stays quiet and the database itself refuses the pay
    // cycle.
    badCycle.payCycle = "WEEKLY";
    EXPECT_THROW(vault.replaceCurrentSalary(badCycle), SqliteError);

    // The old term is still open after both failures. Had its closing been kept without the new
    // row, the employee would have no salary from 2026-03-01 on.
    EXPECT_EQ(salaryRows(), QStringList{"2025-01-01|open|3000000"});
    EXPECT_EQ(vault.currentSalary(5, QString("2026-03-01"))->baseSalary, 3000000);
    EXPECT_FALSE(db.inTransaction());
}

// ---- Fixed allowances ----------------------------------------------------------------------

TEST_F(VaultTest, FixedAllowancesKeepOnlyPositiveNamedAmounts) {
    // Another employee's amount, there to show that replacing the set of employee 5 leaves it
    // alone.
    vault.replaceFixedAllowances(6, {{"MEAL", 1}});
    vault.replaceFixedAllowances(5, {{"OLD", 50000}});
    // Codes are trimmed before they are stored, and entries with a blank code or an amount of 0 or
    // less are dropped without an error. Of these six entries only MEAL and CAR remain.
    vault.replaceFixedAllowances(5, {{"  MEAL ", 200000},
                                     {"ZERO", 0},
                                     {"NEG", -5},
                                     {"   ", 30000},
                                     {"", 30000},
                                     {"CAR", 100000}});
    const QList<FixedAllowanceAmount> items = vault.fixedAllowances(5);
    // OLD is gone as well: the call replaces the whole set and does not add to it.
    ASSERT_EQ(items.size(), 2);
    // The list comes back sorted by code, so CAR is first although it was passed last.
    EXPECT_EQ(items[0].typeCode, "CAR");
    EXPECT_EQ(items[0].monthlyAmount, 100000);
    EXPECT_EQ(items[1].typeCode, "MEAL");
    EXPECT_EQ(items[1].monthlyAmount, 200000);

    // A list with nothing worth keeping is not refused; it empties the employee's set.
    vault.replaceFixedAllowances(5, {{"ZERO", 0}, {"NEG", -5}, {" ", 1}});
    EXPECT_TRUE(vault.fixedAllowances(5).isEmpty());
    EXPECT_EQ(allowanceRows(), QStringList{"6:MEAL=1"});
}

TEST_F(VaultTest, FailedAllowanceReplacementKeepsThePreviousAmounts) {
    db.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON pii_fixed_allowances "
            "WHEN NEW.type_code = 'REFUSE' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    vault.replaceFixedAllowances(5, {{"MEAL", 200000}, {"CAR", 100000}});
    const QStringList before = allowanceRows();

    // Both lists fail at their second entry, after the first was accepted, so a replacement
    // without a rollback would lose the old amounts and keep part of the new ones. In the second
    // list " MEAL" is trimmed to MEAL and so repeats the code before it.
    const QList<QList<FixedAllowanceAmount>> failing = {
        {{"BONUS", 10}, {"REFUSE", 20}, {"LAST", 30}},
        {{"MEAL", 1}, {" MEAL", 2}},  // the same code twice meets the table's key
    };
    for (const auto &items : failing) {
        EXPECT_THROW(vault.replaceFixedAllowances(5, items), SqliteError);
        EXPECT_EQ(allowanceRows(), before);
        EXPECT_FALSE(db.inTransaction());
    }
}

TEST_F(VaultTest, WritesInsideTheCallersTransactionStayWholeAndFollowIt) {
    vault.replaceFixedAllowances(5, {{"MEAL", 200000}});
    vault.replaceCurrentSalary(term("2025-01-01", 3000000));
    db.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON pii_fixed_allowances "
            "WHEN NEW.type_code = 'REFUSE' BEGIN SELECT RAISE(ABORT, 'refused'); END");

    // SQLite refuses a BEGIN inside an open transaction, so the vault's writes have to work within
    // the caller's and still undo only their own part when they fail.
    runInTransaction(db, [&] {
        // EXPECT_THROW catches the error here, so runInTransaction sees its callback return
        // normally and commits.
        EXPECT_THROW(vault.replaceFixedAllowances(5, {{"CAR", 1}, {"REFUSE", 2}}), SqliteError);
        EXPECT_TRUE(db.inTransaction());
        // The failed call is already undone within the transaction: CAR is not there and the old
        // amount is back.
        EXPECT_EQ(allowanceRows(), QStringList{"5:MEAL=200000"});
        vault.replaceFixedAllowances(7, {{"CAR", 100000}});
    });
    // The later write of the same transaction was committed, unharmed by the failure before it.
    EXPECT_EQ(allowanceRows(), (QStringList{"5:MEAL=200000", "7:CAR=100000"}));

    EXPECT_THROW(runInTransaction(db,
                                  [&] {
                                      // This call succeeds, closing the 2025 term and adding the
                                      // new one, but its result lasts only if the caller's
                                      // transaction commits.
                                      vault.replaceCurrentSalary(term("2026-01-01", 3500000));
                                      throw StateError("stop");
                                  }),
                 StateError);
    // The exception rolled back the caller's transaction and the finished salary change with it,
    // so the first term is open again.
    EXPECT_EQ(salaryRows(), QStringList{"2025-01-01|open|3000000"});
}
