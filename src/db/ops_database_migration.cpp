/*
 * Brings a database file to the current schema, using SQLite's user_version as the record of how
 * far it has come. A file at version 0 gets the whole schema at once; an older one walks through
 * the numbered steps in order, each in its own transaction together with its new version number.
 * Steps mostly create tables and add columns that are not there yet, while two of them may rebuild
 * a table, which needs foreign keys switched off around the transaction. The helpers for
 * rebuilding carry the AUTOINCREMENT counter across.
 */
#include "db/ops_database.h"

#include "db/db_utils.h"
#include "db/ops_schema.h"
#include "db/sqlite_connection.h"
#include "models/mail_placeholders.h"

#include <QSet>

#include <algorithm>

namespace {

QString setVersion(int version) {
    return QStringLiteral("PRAGMA user_version = ") + QString::number(version);
}

// SQLite keeps the CREATE statement as text, which makes constraints searchable that no column
// listing shows. A missing table gives an empty string.
QString storedCreateText(SqliteConnection &db, const QString &table) {
    const auto row = db.queryOne(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
    return row ? asString((*row)["sql"]) : QString();
}

// SQLite creates sqlite_sequence only with the first AUTOINCREMENT table, and querying it earlier
// is an error, hence the check first. Empty also when the table has no counter row yet.
std::optional<qint64> sequenceOf(SqliteConnection &db, const QString &table) {
    if (!db.queryOne(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'")))
        return std::nullopt;
    const auto row =
        db.queryOne(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table});
    return row ? asIntOrNull((*row)["seq"]) : std::nullopt;
}

// A rebuilt table copies only the surviving rows, so its counter would fall back to their
// largest id; ids of deleted rows (employees are keyed the same in the vault) must stay unused.
void keepSequence(SqliteConnection &db, const QString &table, std::optional<qint64> before) {
    // Example: ids up to 9 were given out and 8 and 9 deleted. The copy leaves the counter at 7,
    // so it is raised to 9 and the next row gets 10. A counter already at 9 or more stays as it
    // is. sqlite_sequence has no unique key on the name, so an upsert would not work; the row is
    // looked up and then either updated or inserted.
    if (!before) return;
    const auto now = sequenceOf(db, table);
    if (now && *now >= *before) return;
    if (now) {
        db.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"),
                {*before, table});
    } else {
        db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                {table, *before});
    }
}

void runAll(SqliteConnection &db, const QStringList &statements) {
    for (const QString &sql : statements) db.exec(sql);
}

}  // namespace

void OpsDatabase::migrate() {
    const qint64 version = scalarInt(db_, QStringLiteral("PRAGMA user_version"));
    if (version == 0) {
        createFresh();
        return;
    }
    // A file from a newer schema is left untouched as well.
    if (version >= OpsSchema::currentVersion) return;
    // Steps start at 2, since version 1 is the oldest layout that is migrated. A file at 1 starts
    // with step 2, one at 7 with step 8.
    const int first = static_cast<int>(std::max<qint64>(version + 1, 2));
    for (int step = first; step <= OpsSchema::currentVersion; ++step) runStep(step);
}

void OpsDatabase::createFresh() {
    // The tables must exist before the defaults and leave types go in. With all of it in one
    // transaction, a failure leaves the version at 0 and the next start creates everything again.
    runInTransaction(db_, [this] {
        runAll(db_, OpsSchema::creationStatements());
        ensureAppSettingsDefaults();
        ensureLeaveTypes();
        db_.exec(setVersion(OpsSchema::currentVersion));
    });
}

void OpsDatabase::runStep(int step) {
    // SQLite ignores this pragma inside a transaction, so the rebuilding steps switch it around.
    const bool rebuilds = step == 3 || step == 8;
    // With foreign keys on, dropping a table first deletes its rows implicitly, which would fire
    // cascades or violate references from other tables.
    if (rebuilds) db_.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    try {
        runInTransaction(db_, [this, step] {
            applyStep(step);
            db_.exec(setVersion(step));
        });
    } catch (...) {
        if (rebuilds) {
            try {
                db_.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            } catch (...) {
            }
        }
        throw;
    }
    if (rebuilds) db_.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

void OpsDatabase::applyStep(int step) {
    using Columns = std::initializer_list<std::pair<const char *, const char *>>;
    // Each pair is a column and its declaration, added where the table lacks the column.
    const auto add = [this](const char *table, Columns columns) {
        for (const auto &[column, declaration] : columns)
            addColumnIfMissing(QString::fromUtf8(table), QString::fromUtf8(column),
                               QString::fromUtf8(declaration));
    };
    const auto exists = [this](const char *table) { return tableExists(QString::fromUtf8(table)); };
    // SQLite adds a NOT NULL column only with a non-null default, and existing rows take that
    // default. Columns declared plain TEXT read as NULL in older rows.
    constexpr const char *kInt0 = "INTEGER NOT NULL DEFAULT 0";
    constexpr const char *kInt1 = "INTEGER NOT NULL DEFAULT 1";
    constexpr const char *kText = "TEXT";
    constexpr const char *kEmptyText = "TEXT NOT NULL DEFAULT ''";
    constexpr const char *kReal0 = "REAL NOT NULL DEFAULT 0";

    switch (step) {
    case 2:
        add("attendance_records", {{"expected_clock_in", kText},
                                   {"expected_clock_out", kText},
                                   {"source", "TEXT NOT NULL DEFAULT 'MANUAL'"}});
        runAll(db_, OpsSchema::stepGroup(2));
        break;
    case 3:
        runAll(db_, OpsSchema::stepGroup(3));
        // The constraint is part of the stored table definition and cannot be reached by adding
        // columns, so a table that still has it is rebuilt.
        if (storedCreateText(db_, QStringLiteral("employees"))
                .contains(QLatin1String("employment_type IN")))
            rebuildEmployees();
        break;
    case 4:
        runAll(db_, OpsSchema::stepGroup(4));
        add("attendance_records", {{"night_minutes", kInt0}});
        break;
    case 6:
        add("pay_profiles", {{"child_count", kInt0},
                             {"disabled_self", kInt0},
                             {"disabled_dependents", kInt0},
                             {"elderly_dependents", kInt0},
                             {"is_single_parent", kInt0},
                             {"is_female_householder", kInt0}});
        // The existing settings row takes these defaults as its values; rates are stored as
        // fractions, so 0.08 means 8 percent.
        add("payroll_settings",
            {{"other_income_rate", "REAL NOT NULL DEFAULT 0.08"},
             {"business_income_rate", "REAL NOT NULL DEFAULT 0.03"},
             {"personal_deduction", "INTEGER NOT NULL DEFAULT 1500000"},
             {"disabled_deduction", "INTEGER NOT NULL DEFAULT 2000000"},
             {"elderly_deduction", "INTEGER NOT NULL DEFAULT 1000000"},
             {"female_householder_deduction", "INTEGER NOT NULL DEFAULT 500000"},
             {"female_householder_income_cap", "INTEGER NOT NULL DEFAULT 30000000"},
             {"single_parent_deduction", "INTEGER NOT NULL DEFAULT 1000000"},
             {"child_credit_1", "INTEGER NOT NULL DEFAULT 150000"},
             {"child_credit_2", "INTEGER NOT NULL DEFAULT 350000"},
             {"child_credit_extra", "INTEGER NOT NULL DEFAULT 300000"}});
        break;
    case 7: {
        // Before this step the dependents count included the employee; it now stands apart.
        const bool hadDeductSelf =
            hasColumn(QStringLiteral("pay_profiles"), QStringLiteral("deduct_self"));
        add("pay_profiles", {{"deduct_self", kInt1}, {"has_spouse", kInt0}});
        add("payroll_settings", {{"show_deduct_self", kInt1},
                                 {"show_has_spouse", kInt1},
                                 {"show_dependents", kInt1},
                                 {"show_disabled_self", kInt1},
                                 {"show_disabled_dependents", kInt1},
                                 {"show_elderly_dependents", kInt1},
                                 {"show_single_parent", kInt1},
                                 {"show_child_count", kInt1},
                                 {"show_female_householder", kInt0}});
        // A count of 3 that included the employee becomes 2, and 0 stays 0. The guard keeps a
        // table that already has the column from being reduced a second time.
        if (!hadDeductSelf)
            db_.exec(QStringLiteral("UPDATE pay_profiles SET dependents = "
                                    "CASE WHEN dependents > 0 THEN dependents - 1 ELSE 0 END"));
        break;
    }
    case 8:
        if (!storedCreateText(db_, QStringLiteral("payroll_items"))
                 .contains(QLatin1String("'EMPLOYER'")))
            rebuildPayrollItems();
        add("pay_profiles", {{"tax_withhold_80", kInt0}});
        add("payroll_settings", {{"pension_employer_rate", "REAL NOT NULL DEFAULT 0.0475"},
                                 {"health_employer_rate", "REAL NOT NULL DEFAULT 0.03595"},
                                 {"employment_employer_rate", "REAL NOT NULL DEFAULT 0.009"},
                                 {"employment_stability_rate", "REAL NOT NULL DEFAULT 0.0025"},
                                 {"accident_rate", "REAL NOT NULL DEFAULT 0.007"}});
        break;
    case 9:
        // The order matters: the column first, then the addresses, then the index. Right after the
        // column is added, its rows all hold the same empty text.
        if (exists("app_users")) {
            add("app_users", {{"email", kEmptyText}});
            fillMissingEmails();
            db_.exec(OpsSchema::appUsersEmailIndex());
        }
        break;
    case 10:
        if (exists("payroll_items")) add("payroll_items", {{"is_manual", kInt0}});
        break;
    case 15:
        add("leave_allowance_settlements", {{"payroll_id", "INTEGER"}, {"posted_at", kText}});
        break;
    case 16:
        runAll(db_, OpsSchema::stepGroup(16));
        // The table has to be there before the insert; OR IGNORE keeps a lock setting that is
        // already stored.
        db_.exec(OpsSchema::appSettingsIfMissing());
        db_.exec(
            QStringLiteral(
                "INSERT OR IGNORE INTO app_settings (key, value, updated_at) VALUES (?, ?, ?)"),
            {"access_lock_enabled", "0", nowIso()});
        break;
    case 17:
        runAll(db_, OpsSchema::stepGroup(17));
        ensureAppSettingsDefaults();
        break;
    case 18:
        add("company_profile", {{"representative", kEmptyText},
                                {"business_type", kEmptyText},
                                {"business_item", kEmptyText},
                                {"seal_png", "BLOB"}});
        break;
    case 19:
        // Adding a column to a missing table is an error that would undo the whole step, so tables
        // that a file may lack are checked first.
        if (exists("leave_balances"))
            add("leave_balances", {{"carried_days", kReal0}, {"expired_days", kReal0}});
        if (exists("leave_requests"))
            add("leave_requests", {{"half_day", "TEXT NOT NULL DEFAULT 'FULL'"}});
        break;
    case 20:
        if (exists("attendance_records"))
            add("attendance_records", {{"comp_in_lieu", kInt0}, {"comp_days", kReal0}});
        // Only codes that are absent are inserted, so existing leave types keep their edited names
        // and days.
        if (exists("leave_types")) ensureLeaveTypes();
        break;
    case 21:
        if (exists("certificates")) add("certificates", {{"submit_to", kText}, {"doc_no", kText}});
        runAll(db_, OpsSchema::stepGroup(21));
        break;
    case 22:
        // The hours a payroll was computed from and the working of each computed line, which
        // the wage ledger and the payslip must state; older payrolls keep none.
        add("payrolls",
            {{"work_minutes", kInt0}, {"night_minutes", kInt0}, {"holiday_minutes", kInt0}});
        add("payroll_items", {{"basis", kText}});
        break;
    case 23:
        // The absent days the base was cut for, which the pay card and the payslip name.
        add("payrolls", {{"absent_days", kReal0}});
        break;
    default:
        // Steps 5 and 11 to 14 only create their tables.
        runAll(db_, OpsSchema::stepGroup(step));
        break;
    }
}

void OpsDatabase::rebuildEmployees() {
    // Read before the drop, because SQLite removes a table's counter row along with the table.
    const auto sequence = sequenceOf(db_, QStringLiteral("employees"));
    db_.exec(QStringLiteral("DROP TABLE IF EXISTS employees_new"));
    db_.exec(OpsSchema::employeesTable(QStringLiteral("employees_new")));
    // Copies by position: the new table must have the same columns in the same order as the old
    // one at this step.
    db_.exec(QStringLiteral("INSERT INTO employees_new SELECT * FROM employees"));
    db_.exec(QStringLiteral("DROP TABLE employees"));
    // Renaming the new table into place, instead of moving the old one aside, keeps references in
    // other tables on the name employees; renaming a referenced table can take those references
    // with it.
    db_.exec(QStringLiteral("ALTER TABLE employees_new RENAME TO employees"));
    // The old indexes went with the dropped table.
    runAll(db_, OpsSchema::employeesIndexStatements());
    keepSequence(db_, QStringLiteral("employees"), sequence);
}

void OpsDatabase::rebuildPayrollItems() {
    const auto sequence = sequenceOf(db_, QStringLiteral("payroll_items"));
    db_.exec(OpsSchema::payrollItemsRebuildTable());
    // Ids are copied as they are, so references to items stay valid. The columns are named, and
    // those that later steps add, such as is_manual and basis, come after this copy.
    db_.exec(QStringLiteral(
        "INSERT INTO payroll_items_new (id, payroll_id, item_kind, type_code, type_name, amount) "
        "SELECT id, payroll_id, item_kind, type_code, type_name, amount FROM payroll_items"));
    db_.exec(QStringLiteral("DROP TABLE payroll_items"));
    db_.exec(QStringLiteral("ALTER TABLE payroll_items_new RENAME TO payroll_items"));
    db_.exec(OpsSchema::payrollItemsIndex());
    keepSequence(db_, QStringLiteral("payroll_items"), sequence);
}

void OpsDatabase::fillMissingEmails() {
    const auto normalised = [](const SqlValue &v) { return asString(v).trimmed().toLower(); };
    const QChar at = QLatin1Char('@');
    const QString domain = QString::fromUtf8(backfillMailDomain);
    const SqlRows users =
        db_.query(QStringLiteral("SELECT id, username, email FROM app_users ORDER BY id"));
    // All existing addresses are gathered first, so a generated one cannot take an address that
    // belongs to a user further down the list.
    QSet<QString> taken;
    for (const SqlRow &user : users) {
        const QString mail = normalised(user["email"]);
        if (mail.contains(at)) taken.insert(mail);
    }
    for (const SqlRow &user : users) {
        // An address counts as present when it contains an @ sign; it stays as stored, and only
        // its trimmed, lower-case form is compared.
        if (normalised(user["email"]).contains(at)) continue;
        const qint64 id = asInt(user["id"]);
        const QString name = normalised(user["username"]);
        QString candidate = name.contains(at)                ? name
                            : name == QLatin1String("admin") ? QString::fromUtf8(legacyAdminEmail)
                                                             : name + at + domain;
        // Names are compared in lower case, so "Kim" with id 3 and "kim" with id 7 want the same
        // address. The lower id comes first and keeps the plain form; the other becomes kim.7 at
        // the same domain.
        if (taken.contains(candidate)) {
            candidate = (name.isEmpty() ? QStringLiteral("user") : name) + QLatin1Char('.') +
                        QString::number(id) + at + domain;
        }
        // Recorded at once, so later users in this loop see it as taken.
        taken.insert(candidate);
        db_.exec(QStringLiteral("UPDATE app_users SET email = ? WHERE id = ?"), {candidate, id});
    }
}
