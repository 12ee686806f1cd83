/*
 * Runs the schema upgrade on files of older versions and compares the result with a newly created
 * file. legacyops writes the schema and rows of a chosen version, the local migrate helper opens
 * and upgrades them, and snapshots from before and after show what changed. The first part climbs
 * from each older version, the next looks at single steps with prepared data, and the last makes a
 * step fail. Throughout, a step either commits together with its version number or leaves no
 * trace, and existing ids and values stay unless a step is meant to rewrite them.
 */
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/ops_schema.h"
#include "db/sqlite_connection.h"
#include "legacy_ops_file.h"
#include "models/mail_placeholders.h"
#include "schema_probe.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

namespace {

const QString kMemory = QStringLiteral(":memory:");

QString backfilled(const QString &local) {
    return local + QLatin1Char('@') + QString::fromUtf8(backfillMailDomain);
}

// The OpsDatabase lives for this call only, while the connection stays with the caller, who can
// then probe the file or migrate it again.
void migrate(SqliteConnection &conn) {
    OpsDatabase ops(conn, conn.path());
    ops.configure();
    ops.migrate();
}

// An entry is one text of name, type and flags, such as "email TEXT 1 - 0", so sorting the texts
// lines up the same columns of two files.
QMap<QString, QStringList> sortedColumns(SqliteConnection &db) {
    auto cols = schemaprobe::columns(db);
    for (auto &list : cols) list.sort();
    return cols;
}

// Row id → row, for every table of the file.
QMap<QString, QMap<qint64, SqlRow>> rowsById(SqliteConnection &db) {
    QMap<QString, QMap<qint64, SqlRow>> out;
    // sqlite_sequence is left out because its counters may move in an upgrade. The query below
    // needs a rowid, so a WITHOUT ROWID table would make it fail. For an INTEGER PRIMARY KEY the
    // rowid is the id itself, for other keys it is SQLite's hidden number.
    for (const SqlRow &t : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                   "'table' AND name <> 'sqlite_sequence'"))) {
        const QString table = asString(t["name"]);
        // Creates the entry even for a table without rows, so that empty tables take part in the
        // size comparison later.
        auto &rows = out[table];
        for (const SqlRow &row :
             db.query(QStringLiteral("SELECT rowid AS row_id, * FROM %1").arg(table)))
            rows.insert(asInt(row["row_id"]), row);
    }
    return out;
}

// A query without a row gives "(no row)", which no check expects, so a missing row fails visibly
// and cannot pass for an empty value.
QString text(SqliteConnection &db, const QString &sql, const SqlParams &params = {}) {
    const auto row = db.queryOne(sql, params);
    return row ? asString(row->at(0), QStringLiteral("NULL")) : QStringLiteral("(no row)");
}

// ---- the whole ladder, from every older version ----------------------------------------------

class LadderFromVersion : public ::testing::TestWithParam<int> {};

// The expected schema is not written out but taken from a database created beside the old one, so
// it follows a schema change by itself. The values spelled out further down depend on v, the
// version the file started from.
TEST_P(LadderFromVersion, ReachesTheCurrentSchemaKeepingEveryRowAndId) {
    const int v = GetParam();
    SqliteConnection fresh(kMemory);
    migrate(fresh);

    SqliteConnection conn(kMemory);
    legacyops::writeSchema(conn, v);
    legacyops::writeRows(conn, v);
    const auto before = rowsById(conn);

    migrate(conn);
    EXPECT_EQ(schemaprobe::userVersion(conn), OpsSchema::currentVersion);
    EXPECT_EQ(scalarInt(conn, QStringLiteral("PRAGMA foreign_keys")), 1);
    // foreign_key_check goes through the stored rows and lists references without a target,
    // whatever the enforcement was while they were written. A rebuild that lost or renumbered rows
    // others refer to would show here.
    EXPECT_TRUE(conn.query(QStringLiteral("PRAGMA foreign_key_check")).empty());

    // Same tables, columns (type, NOT NULL, default, key) and references as a new file; added
    // columns sit at the end, so the order may differ.
    auto columnsNow = sortedColumns(conn);
    // The address column came with a default so that existing accounts could take it; a new
    // file declares none. That is the one declared difference.
    EXPECT_EQ(columnsNow[QStringLiteral("app_users")].replaceInStrings(
                  QStringLiteral("email TEXT 1 '' 0"), QStringLiteral("email TEXT 1 - 0")),
              columnsNow[QStringLiteral("app_users")]);
    const auto columnsNew = sortedColumns(fresh);
    // The key lists are compared first, because the loop visits only the tables of the new file
    // and would miss one left over in the upgraded file.
    EXPECT_EQ(columnsNow.keys(), columnsNew.keys());
    for (auto t = columnsNew.cbegin(); t != columnsNew.cend(); ++t)
        EXPECT_EQ(columnsNow.value(t.key()), *t) << t.key().toStdString();
    EXPECT_EQ(schemaprobe::foreignKeys(conn), schemaprobe::foreignKeys(fresh));
    auto expectedIndexes = schemaprobe::indexes(fresh);
    // SQLite cannot add a UNIQUE column to an existing table, so an upgraded file keeps addresses
    // distinct with this index. A new file has no index of that name and refuses duplicates by its
    // table definition.
    expectedIndexes.insert(QStringLiteral("idx_app_users_email"),
                           QStringLiteral("UNIQUE app_users(email)"));
    EXPECT_EQ(schemaprobe::indexes(conn), expectedIndexes);

    // Every row keeps its id and every value it had; only settings and leave types gain rows.
    const auto after = rowsById(conn);
    for (auto t = before.cbegin(); t != before.cend(); ++t) {
        const bool grows =
            t.key() == QLatin1String("app_settings") || t.key() == QLatin1String("leave_types");
        const auto rowsNow = after.value(t.key());
        if (!grows) {
            EXPECT_EQ(rowsNow.size(), t->size()) << t.key().toStdString();
        }
        for (auto r = t->cbegin(); r != t->cend(); ++r) {
            ASSERT_TRUE(rowsNow.contains(r.key())) << t.key().toStdString() << r.key();
            const SqlRow now = rowsNow.value(r.key());
            // Goes by the columns the row had before, so columns added on the way are not looked
            // at here. The dependents count is skipped because step 7 may rewrite it, and it is
            // checked on its own further down.
            for (const QString &column : r->names()) {
                if (t.key() == QLatin1String("pay_profiles") &&
                    column == QLatin1String("dependents"))
                    continue;
                EXPECT_EQ(schemaprobe::typed(now[column]), schemaprobe::typed((*r)[column]))
                    << t.key().toStdString() << '#' << r.key() << '.' << column.toStdString();
            }
        }
    }

    // Values the ladder itself writes into old rows.
    EXPECT_EQ(text(conn, "SELECT source FROM attendance_records"),
              v >= 2 ? QStringLiteral("CLOCK") : QStringLiteral("MANUAL"));
    // From version 4 on the sample row holds 30 night minutes, which must survive. In an older
    // file the value is new and starts at 0.
    EXPECT_EQ(text(conn, "SELECT night_minutes || '/' || comp_in_lieu || '/' || comp_days FROM "
                         "attendance_records"),
              v >= 4 ? QStringLiteral("30/0/0.0") : QStringLiteral("0/0/0.0"));
    EXPECT_EQ(text(conn, "SELECT half_day FROM leave_requests"), QStringLiteral("FULL"));
    // Payrolls computed before their hours and workings were kept have none.
    EXPECT_EQ(text(conn, "SELECT group_concat(work_minutes || '/' || night_minutes || '/' || "
                         "holiday_minutes) FROM payrolls"),
              QStringLiteral("0/0/0,0/0/0"));
    EXPECT_EQ(text(conn, "SELECT COUNT(*) FROM payroll_items WHERE basis IS NOT NULL"),
              QStringLiteral("0"));
    EXPECT_EQ(text(conn, "SELECT group_concat(is_manual) FROM payroll_items"),
              v >= 8 ? QStringLiteral("0,0,0,0") : QStringLiteral("0,0,0"));
    EXPECT_EQ(text(conn, "SELECT email FROM app_users WHERE id = 1"),
              v >= 9 ? QStringLiteral("hr1@corp.example") : backfilled(QStringLiteral("hr1")));
    if (v >= 4) {
        // A stored 3 becomes 2 if the file is older than version 7 and stays 3 otherwise. The
        // ordered subquery feeds group_concat in key order, which keeps the text stable.
        EXPECT_EQ(text(conn, "SELECT group_concat(dependents || ':' || deduct_self) FROM "
                             "(SELECT * FROM pay_profiles ORDER BY employee_id)"),
                  v < 7 ? QStringLiteral("2:1,0:1") : QStringLiteral("3:1,0:1"));
    }
    if (v >= 5) {
        EXPECT_EQ(text(conn, "SELECT pension_employer_rate || ' ' || child_credit_2 || ' ' || "
                             "show_female_householder FROM payroll_settings"),
                  QStringLiteral("0.0475 350000 0"));
    }

    // Settings: existing values stay, missing defaults arrive.
    EXPECT_EQ(text(conn, "SELECT group_concat(key || '=' || value) FROM (SELECT * FROM "
                         "app_settings ORDER BY key)"),
              QStringLiteral("access_lock_enabled=%1,pay_day=25,pay_in_next_month=%2")
                  .arg(v >= 16 ? 1 : 0)
                  .arg(v >= 17 ? 0 : 1));
    // The file keeps its own SPECIAL type and gains the built-in codes it lacked. The code decides
    // what is missing: ANNUAL is there already, so its old name stays, although a new file names
    // it 연차.
    if (v < 20) {
        EXPECT_EQ(text(conn, "SELECT group_concat(code) FROM (SELECT code FROM leave_types ORDER "
                             "BY id)"),
                  QStringLiteral("ANNUAL,SPECIAL,SICK,FAMILY,UNPAID,COMP,MATERNITY,PARENTAL,"
                                 "MENSTRUAL"));
        EXPECT_EQ(text(conn, "SELECT name FROM leave_types WHERE code = 'ANNUAL'"),
                  QStringLiteral("연차(구)"));
    }

    // The rebuilt tables take any employment type and EMPLOYER lines, and never reuse the ids
    // of rows deleted before the rebuild.
    conn.exec(QStringLiteral(
        "INSERT INTO employees (employee_no, name, department_id, position_id, hire_date, "
        "employment_type, employment_status, created_at, updated_at) VALUES ('E009', '새', 1, 1, "
        "'2024-05-01', 'FREELANCE', 'ACTIVE', 't', 't')"));
    EXPECT_EQ(conn.lastInsertId(), 4);
    conn.exec(QStringLiteral("INSERT INTO payroll_items (payroll_id, item_kind, type_code, "
                             "type_name, amount) VALUES (2, 'EMPLOYER', 'HI_ER', '건강', 1)"));
    EXPECT_EQ(conn.lastInsertId(), 6);
}

// The lowest bound that the expectations put on v is 2, so -3 falls on the same side as version 1
// each time and has to climb the whole ladder too.
INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, LadderFromVersion,
                         ::testing::Values(-3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                           16, 17, 18, 19, 20, 21, 22),
                         [](const auto &info) {
                             // GoogleTest allows only letters, digits and underscores in a case
                             // name, so the minus sign needs a word.
                             return info.param < 0 ? std::string("negative")
                                                   : "v" + std::to_string(info.param);
                         });

// ---- single steps ----------------------------------------------------------------------------

TEST(LadderSteps, ACurrentFileIsLeftAlone) {
    // Unlike a new file, this one reached its version by an upgrade, and a second run must still
    // find nothing left to do.
    SqliteConnection conn(kMemory);
    legacyops::writeSchema(conn, OpsSchema::currentVersion - 1);
    legacyops::writeRows(conn, OpsSchema::currentVersion - 1);
    migrate(conn);
    const QStringList master = schemaprobe::master(conn);
    const QStringList rows = schemaprobe::contents(conn);
    migrate(conn);
    EXPECT_EQ(schemaprobe::master(conn), master);
    EXPECT_EQ(schemaprobe::contents(conn), rows);
}

// Before step 7 the dependents count included the employee.
TEST(LadderSteps, DependentsLoseTheEmployeeOnlyWhenDeductSelfWasMissing) {
    struct Case {
        bool hadDeductSelf;
        const char *expected;
    };
    // Without the column each count drops by one for the employee but not below zero: 3 becomes 2,
    // 1 becomes 0 and 0 stays 0. With the column the counts stay at 3, 1 and 0. deduct_self ends
    // at 1 in both cases.
    for (const Case &c : {Case{false, "2:1,0:1,0:1"}, Case{true, "3:1,1:1,0:1"}}) {
        SqliteConnection conn(kMemory);
        legacyops::writeSchema(conn, 6);
        if (c.hadDeductSelf) {
            // Dropping the table lets the statements of step group 4 make it again, this time with
            // deduct_self. The stored version stays at 6, so step 7 still runs and has to notice
            // the column.
            conn.exec(QStringLiteral("DROP TABLE pay_profiles"));
            for (const QString &sql : OpsSchema::stepGroup(4)) conn.exec(sql);
        }
        conn.execScript(
            QStringLiteral("INSERT INTO pay_profiles (employee_id, dependents, updated_at) VALUES "
                           "(1, 3, 't'), (2, 1, 't'), (3, 0, 't');"));
        migrate(conn);
        EXPECT_EQ(text(conn, "SELECT group_concat(dependents || ':' || deduct_self) FROM (SELECT "
                             "* FROM pay_profiles ORDER BY employee_id)"),
                  QString::fromUtf8(c.expected))
            << "had deduct_self: " << c.hadDeductSelf;
    }
}

TEST(LadderSteps, RebuiltPayLinesAcceptEmployerLinesAndGoWithTheirPayroll) {
    SqliteConnection conn(kMemory);
    legacyops::writeSchema(conn, 7);
    legacyops::writeRows(conn, 7);
    // Shows that the old table refuses this kind, so that the same insert succeeding after migrate
    // can be credited to the rebuild.
    EXPECT_THROW(conn.exec(QStringLiteral(
                     "INSERT INTO payroll_items (payroll_id, item_kind, type_code, type_name, "
                     "amount) VALUES (1, 'EMPLOYER', 'NP_ER', '연금', 1)")),
                 SqliteError);
    migrate(conn);

    conn.exec(QStringLiteral("INSERT INTO payroll_items (payroll_id, item_kind, type_code, "
                             "type_name, amount) VALUES (1, 'EMPLOYER', 'NP_ER', '연금', 1)"));
    EXPECT_EQ(text(conn, "SELECT group_concat(id || ':' || payroll_id || ':' || type_code) FROM "
                         "(SELECT * FROM payroll_items ORDER BY id)"),
              QStringLiteral("1:1:BASE,2:1:NP,3:2:BASE,6:1:NP_ER"));
    conn.exec(QStringLiteral("DELETE FROM payrolls WHERE id = 1"));
    EXPECT_EQ(text(conn, "SELECT group_concat(id) FROM payroll_items"), QStringLiteral("3"));
    // The rebuild adds EMPLOYER to the accepted kinds and does not drop the check.
    EXPECT_THROW(conn.exec(QStringLiteral("INSERT INTO payroll_items (payroll_id, item_kind, "
                                          "type_code, type_name, amount) VALUES (2, 'BONUS', "
                                          "'X', 'x', 1)")),
                 SqliteError);
}

TEST(LadderSteps, MissingAddressesAreFilledOnceAndUniquely) {
    SqliteConnection conn(kMemory);
    legacyops::writeSchema(conn, 8);
    // An older build whose accounts had an optional address.
    conn.execScript(QStringLiteral(
        "DROP TABLE app_users;"
        "CREATE TABLE app_users (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT NOT NULL "
        "UNIQUE, email TEXT, password_hash TEXT NOT NULL, password_salt TEXT NOT NULL, role TEXT "
        "NOT NULL, employee_id INTEGER, is_active INTEGER NOT NULL DEFAULT 1, last_login_at TEXT, "
        "created_at TEXT NOT NULL);"));
    struct User {
        const char *username;
        std::optional<QString> email;
        QString expected;
    };
    // kim takes the plain address, so "KIM  ", trimmed and lowered to the same name, gets its id
    // added: kim.3. A user name that is itself an address is used in lower case, while a stored
    // address with an @ is kept as it is, blanks and capitals included. Blanks alone or a text
    // without @ count as missing, so choi gets a new address, and ADMIN, the sixth row, becomes
    // admin.6 and does not share the first row's address.
    const std::vector<User> users = {
        {"admin", QString(), QString::fromUtf8(legacyAdminEmail)},
        {"kim", QString(), backfilled("kim")},
        {"KIM  ", std::nullopt, backfilled("kim.3")},
        {"lee", QStringLiteral(" Lee@Corp.Example "), QStringLiteral(" Lee@Corp.Example ")},
        {"Park@Corp.Example", std::nullopt, QStringLiteral("park@corp.example")},
        {"ADMIN", QStringLiteral("  "), backfilled("admin.6")},
        {" ", QString(), backfilled("")},
        {"  ", QString(), backfilled("user.8")},
        {"choi", QStringLiteral("no-at-sign"), backfilled("choi")},
    };
    for (const User &u : users) {
        conn.exec(QStringLiteral("INSERT INTO app_users (username, email, password_hash, "
                                 "password_salt, role, created_at) VALUES (?, ?, 'h', 's', "
                                 "'VIEWER', 't')"),
                  {u.username, u.email});
    }
    migrate(conn);
    qint64 id = 0;
    for (const User &u : users) {
        // The table was made anew, so AUTOINCREMENT numbered the accounts from 1 in list order.
        ++id;
        EXPECT_EQ(text(conn, "SELECT email FROM app_users WHERE id = ?", {id}), u.expected)
            << u.username;
    }
    EXPECT_EQ(schemaprobe::indexes(conn).value(QStringLiteral("idx_app_users_email")),
              QStringLiteral("UNIQUE app_users(email)"));
}

// ---- a failing step --------------------------------------------------------------------------

struct BrokenStep {
    const char *name;
    // The file is written at version step - 1, so this is the first step migrate tries.
    int step;
    const char *sabotage;  // makes the step fail after some of its work
    // Runs after the file is opened again and undoes just enough for the step to pass.
    const char *repair;
};

// SQLite does not index views, so a view under a table's name lets the step get as far as the
// index. In the step 9 case both equal addresses contain an @, so the fill leaves them alone and
// only the unique index objects.
const BrokenStep kBrokenSteps[] = {
    // The index on evaluations fails after the attendance columns and six tables were made.
    {"step2_index_on_a_view", 2, "CREATE VIEW evaluations AS SELECT 1 AS id, 1 AS cycle_id",
     "DROP VIEW evaluations"},
    // The positional copy of the employees rebuild meets a column it does not know.
    {"step3_employee_copy", 3, "ALTER TABLE employees ADD COLUMN legacy_note TEXT",
     "ALTER TABLE employees DROP COLUMN legacy_note"},
    // The pay lines are rebuilt, then the pay profile column has no table.
    {"step8_after_rebuild", 8, "DROP TABLE pay_profiles",
     "CREATE TABLE pay_profiles (employee_id INTEGER PRIMARY KEY, dependents INTEGER NOT NULL "
     "DEFAULT 0, updated_at TEXT NOT NULL)"},
    // Two accounts already share an address, so the unique index fails after the fill.
    {"step9_duplicate_address", 9,
     "INSERT INTO app_users (id, username, password_hash, password_salt, role, created_at) VALUES "
     "(2, 'x', 'h', 's', 'HR', 't'), (3, 'y', 'h', 's', 'HR', 't'); ALTER TABLE app_users ADD "
     "COLUMN email TEXT NOT NULL DEFAULT ''; UPDATE app_users SET email = 'same@corp.example' "
     "WHERE id IN (2, 3)",
     "UPDATE app_users SET email = 'other@corp.example' WHERE id = 3"},
    // The certificate columns are added, then the approvals index meets a view.
    {"step21_index_on_a_view", 21,
     "CREATE VIEW approvals AS SELECT 1 AS status, 1 AS created_at, 1 AS author_employee_id",
     "DROP VIEW approvals"},
};

// GoogleTest prints the parameter through this function when it reports a case; otherwise the
// struct would appear as raw bytes.
void PrintTo(const BrokenStep &c, std::ostream *os) { *os << c.name; }

class FailingStep : public ::testing::TestWithParam<BrokenStep> {};

TEST_P(FailingStep, LeavesThePreviousVersionWholeAndTheNextOpenResumes) {
    const BrokenStep &c = GetParam();
    const QString path =
        QDir(testsupport::freshDir(QStringLiteral("broken"))).filePath("hr_ops.db");
    {
        // The block closes this connection before the file is opened again, so the second one
        // finds only what was really stored.
        SqliteConnection conn(path);
        legacyops::writeSchema(conn, c.step - 1);
        legacyops::writeRows(conn, c.step - 1);
        conn.execScript(QString::fromUtf8(c.sabotage));
        // Taken after the sabotage, so the failed step must restore the file as it was at this
        // point, not the plain older version.
        const QStringList master = schemaprobe::master(conn);
        const QStringList rows = schemaprobe::contents(conn);

        EXPECT_THROW(migrate(conn), SqliteError);
        EXPECT_FALSE(conn.inTransaction());
        // A step that switches enforcement off must switch it on again on the failing path too.
        // SQLite ignores that change inside an open transaction, so it has to follow the rollback.
        EXPECT_EQ(scalarInt(conn, QStringLiteral("PRAGMA foreign_keys")), 1);
        // user_version is rolled back with the transaction like table content, so the next open
        // starts with the same step.
        EXPECT_EQ(schemaprobe::userVersion(conn), c.step - 1);
        EXPECT_EQ(schemaprobe::master(conn), master);
        EXPECT_EQ(schemaprobe::contents(conn), rows);
    }
    SqliteConnection reopened(path);
    reopened.execScript(QString::fromUtf8(c.repair));
    migrate(reopened);
    EXPECT_EQ(schemaprobe::userVersion(reopened), OpsSchema::currentVersion);
    // The view from the step 21 case returns one row, so a count of 0 shows that a real, empty
    // table has taken its place.
    EXPECT_EQ(text(reopened, "SELECT COUNT(*) FROM approvals"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingStep, ::testing::ValuesIn(kBrokenSteps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FailingStepLater, EarlierStepsStayCommitted) {
    SqliteConnection conn(kMemory);
    legacyops::writeSchema(conn, 1);
    legacyops::writeRows(conn, 1);
    // Nothing hinders step 2, which does not copy this table, while the extra column stops the
    // employees copy in step 3. The file must therefore stop at version 2 and not fall back to 1.
    conn.exec(QStringLiteral("ALTER TABLE employees ADD COLUMN legacy_note TEXT"));
    EXPECT_THROW(migrate(conn), SqliteError);
    EXPECT_EQ(schemaprobe::userVersion(conn), 2);
    EXPECT_EQ(text(conn, "SELECT source FROM attendance_records"), QStringLiteral("MANUAL"));
    // The one table found is work_rules from step 2; employment_types belongs to step 3 and was
    // undone with it.
    EXPECT_EQ(text(conn, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('work_rules', "
                         "'employment_types')"),
              QStringLiteral("1"));
    // The old list of employment types is still part of the table definition, so the rebuild of
    // employees left nothing half done.
    EXPECT_TRUE(text(conn, "SELECT sql FROM sqlite_master WHERE name = 'employees'")
                    .contains(QLatin1String("employment_type IN")));
    EXPECT_EQ(scalarInt(conn, QStringLiteral("PRAGMA foreign_keys")), 1);
}

}  // namespace
