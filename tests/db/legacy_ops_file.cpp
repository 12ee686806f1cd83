/*
 * Builds an operations database as it stood at a chosen schema version and fills it with a small
 * fixed set of rows. writeSchema walks today's creation statements from OpsSchema, picks the table
 * name out of each one and, where oldShape knows that table, runs the older text instead.
 * writeRows then inserts rows and updates columns behind version checks, so it has to run after
 * writeSchema, on the same connection and with the same version. Both functions treat a version
 * below 1 as 1 when they choose what to write. The fixed ids suit an empty database: a second
 * writeRows call would collide with the rows of the first.
 */
#include "legacy_ops_file.h"

#include "db/ops_schema.h"
#include "db/sqlite_connection.h"

#include <QRegularExpression>

#include <optional>
#include <utility>
#include <vector>

namespace legacyops {
namespace {

// Columns that a version appended to a table (ALTER TABLE puts them after the others).
using Added = std::vector<std::pair<int, const char *>>;

// Assembles one CREATE TABLE text from three lists in a fixed order: the original columns, the
// columns added up to `version`, then the table constraints. For payrolls at version 22 the result
// has the three minute columns marked 22 but not absent_days, which is marked 23. A new column
// belongs at the end of the `added` list, since the list order becomes the column order that
// SELECT * shows.
QString shape(const QString &name, int version, const QStringList &columns, const Added &added,
              const QStringList &constraints = {}) {
    QStringList parts = columns;
    for (const auto &[since, column] : added) {
        // The bound is inclusive: a column marked 8 is already there in a version 8 file. A NOT
        // NULL column in these lists needs a non-null default, because SQLite refuses to add one
        // to an existing table without it, and because the inserts in writeRows leave such columns
        // out.
        if (version >= since) parts << QString::fromUtf8(column);
    }
    // SQLite accepts table constraints only after the last column definition, so UNIQUE and
    // FOREIGN KEY clauses cannot sit among the columns and are passed separately.
    parts += constraints;
    return QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (\n  ") +
           parts.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

// The shape a table had at `version` where it differs from today's; nothing where it does not.
std::optional<QString> oldShape(const QString &name, int v) {
    // The only branch that also looks at the version. From version 3 on, employees falls through
    // to the end and today's statement is used; below 3 the employment type is limited by a CHECK
    // to four fixed codes. The employees that writeRows inserts keep to those codes, so the same
    // insert satisfies this older table too.
    if (name == QLatin1String("employees") && v < 3) {
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_no TEXT NOT NULL UNIQUE",
                      "name TEXT NOT NULL", "name_en TEXT", "department_id INTEGER NOT NULL",
                      "position_id INTEGER NOT NULL", "hire_date TEXT NOT NULL",
                      "probation_end_date TEXT", "resign_date TEXT",
                      "employment_type TEXT NOT NULL CHECK (employment_type IN ('REGULAR', "
                      "'CONTRACT', 'PART_TIME', 'INTERN'))",
                      "employment_status TEXT NOT NULL CHECK (employment_status IN ('ACTIVE', "
                      "'LEAVE', 'RESIGNED'))",
                      "job_title TEXT", "work_location TEXT",
                      "weekly_work_hours REAL NOT NULL DEFAULT 40", "memo TEXT",
                      "is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1))",
                      "created_at TEXT NOT NULL", "updated_at TEXT NOT NULL"},
                     {},
                     {"FOREIGN KEY (department_id) REFERENCES departments(id)",
                      "FOREIGN KEY (position_id) REFERENCES positions(id)"});
    }
    // This branch and those below match on the name alone, so they supply the text at every
    // version, including the newest. A column that gets added to one of these tables in OpsSchema
    // therefore also needs an entry here, or files written by writeSchema will lack it.
    if (name == QLatin1String("attendance_records")) {
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_id INTEGER NOT NULL",
                      "work_date TEXT NOT NULL", "clock_in TEXT", "clock_out TEXT",
                      "work_minutes INTEGER NOT NULL DEFAULT 0",
                      "overtime_minutes INTEGER NOT NULL DEFAULT 0",
                      "late_minutes INTEGER NOT NULL DEFAULT 0",
                      "status TEXT NOT NULL CHECK (status IN ('NORMAL', 'LATE', 'EARLY_LEAVE', "
                      "'ABSENT', 'LEAVE', 'HOLIDAY'))",
                      "note TEXT"},
                     {{2, "expected_clock_in TEXT"},
                      {2, "expected_clock_out TEXT"},
                      {2, "source TEXT NOT NULL DEFAULT 'MANUAL'"},
                      {4, "night_minutes INTEGER NOT NULL DEFAULT 0"},
                      {20, "comp_in_lieu INTEGER NOT NULL DEFAULT 0"},
                      {20, "comp_days REAL NOT NULL DEFAULT 0"}},
                     {"UNIQUE (employee_id, work_date)",
                      "FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    if (name == QLatin1String("leave_requests")) {
        // half_day defaults to 'FULL', which is the value the request in writeRows ends up with
        // from version 19 on, as its insert does not name the column.
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_id INTEGER NOT NULL",
                      "leave_type_id INTEGER NOT NULL", "start_date TEXT NOT NULL",
                      "end_date TEXT NOT NULL", "days REAL NOT NULL", "reason TEXT",
                      "status TEXT NOT NULL CHECK (status IN ('PENDING', 'APPROVED', "
                      "'REJECTED', 'CANCELLED'))",
                      "requested_at TEXT NOT NULL", "reviewed_by INTEGER", "reviewed_at TEXT",
                      "review_comment TEXT"},
                     {{19, "half_day TEXT NOT NULL DEFAULT 'FULL'"}},
                     {"FOREIGN KEY (employee_id) REFERENCES employees(id)",
                      "FOREIGN KEY (leave_type_id) REFERENCES leave_types(id)"});
    }
    if (name == QLatin1String("payroll_items")) {
        // ALTER TABLE cannot change a CHECK in SQLite, so the wider list of kinds cannot be
        // expressed as an added column and is chosen here instead. At version 7 an 'EMPLOYER' item
        // would be rejected; at version 8 it is accepted, which is why writeRows inserts one only
        // from 8 on.
        const QString kinds = v < 8 ? QStringLiteral("('ALLOWANCE', 'DEDUCTION')")
                                    : QStringLiteral("('ALLOWANCE', 'DEDUCTION', 'EMPLOYER')");
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "payroll_id INTEGER NOT NULL",
                      "item_kind TEXT NOT NULL CHECK (item_kind IN " + kinds + ")",
                      "type_code TEXT NOT NULL", "type_name TEXT NOT NULL",
                      "amount INTEGER NOT NULL"},
                     {{10, "is_manual INTEGER NOT NULL DEFAULT 0"}, {22, "basis TEXT"}},
                     {"FOREIGN KEY (payroll_id) REFERENCES payrolls(id) ON DELETE CASCADE"});
    }
    if (name == QLatin1String("payrolls")) {
        // The UNIQUE pair allows one payroll per employee and period. The two payrolls in
        // writeRows share period 1 and pass because they belong to employees 1 and 2.
        return shape(
            name, v,
            {"id INTEGER PRIMARY KEY AUTOINCREMENT", "payroll_period_id INTEGER NOT NULL",
             "employee_id INTEGER NOT NULL", "work_days REAL NOT NULL DEFAULT 0",
             "paid_leave_days REAL NOT NULL DEFAULT 0", "unpaid_leave_days REAL NOT NULL DEFAULT 0",
             "overtime_minutes INTEGER NOT NULL DEFAULT 0", "gross_pay INTEGER NOT NULL DEFAULT 0",
             "total_deduction INTEGER NOT NULL DEFAULT 0", "net_pay INTEGER NOT NULL DEFAULT 0",
             "status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CONFIRMED', 'PAID'))",
             "confirmed_at TEXT"},
            {{22, "work_minutes INTEGER NOT NULL DEFAULT 0"},
             {22, "night_minutes INTEGER NOT NULL DEFAULT 0"},
             {22, "holiday_minutes INTEGER NOT NULL DEFAULT 0"},
             {23, "absent_days REAL NOT NULL DEFAULT 0"}},
            {"UNIQUE (payroll_period_id, employee_id)",
             "FOREIGN KEY (payroll_period_id) REFERENCES payroll_periods(id)",
             "FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    if (name == QLatin1String("app_users")) {
        // The email column is absent before version 9. writeSchema creates the index on it under
        // the same condition, and writeRows picks between two inserts by the same number, so the
        // three places must change together.
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "username TEXT NOT NULL UNIQUE",
                      "password_hash TEXT NOT NULL", "password_salt TEXT NOT NULL",
                      "role TEXT NOT NULL CHECK (role IN ('ADMIN', 'HR', 'PAYROLL', 'VIEWER'))",
                      "employee_id INTEGER",
                      "is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1))",
                      "last_login_at TEXT", "created_at TEXT NOT NULL"},
                     {{9, "email TEXT NOT NULL DEFAULT ''"}},
                     {"FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    if (name == QLatin1String("leave_balances")) {
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_id INTEGER NOT NULL",
                      "year INTEGER NOT NULL", "leave_type_id INTEGER NOT NULL",
                      "granted_days REAL NOT NULL DEFAULT 0", "used_days REAL NOT NULL DEFAULT 0"},
                     {{19, "carried_days REAL NOT NULL DEFAULT 0"},
                      {19, "expired_days REAL NOT NULL DEFAULT 0"}},
                     {"UNIQUE (employee_id, year, leave_type_id)",
                      "FOREIGN KEY (employee_id) REFERENCES employees(id)",
                      "FOREIGN KEY (leave_type_id) REFERENCES leave_types(id)"});
    }
    if (name == QLatin1String("company_profile")) {
        // The CHECK on id allows a single row with id 1. That is what lets writeRows update this
        // table later without a WHERE clause.
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY CHECK (id = 1)", "name TEXT NOT NULL", "name_en TEXT",
                      "business_no TEXT", "address TEXT", "phone TEXT", "issuer_dept TEXT",
                      "issuer_name TEXT", "updated_at TEXT NOT NULL"},
                     {{18, "representative TEXT NOT NULL DEFAULT ''"},
                      {18, "business_type TEXT NOT NULL DEFAULT ''"},
                      {18, "business_item TEXT NOT NULL DEFAULT ''"},
                      {18, "seal_png BLOB"}});
    }
    if (name == QLatin1String("certificates")) {
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_id INTEGER NOT NULL",
                      "cert_type TEXT NOT NULL CHECK (cert_type IN ('EMPLOYMENT', 'CAREER', "
                      "'RESIGNATION'))",
                      "purpose TEXT", "issued_date TEXT NOT NULL", "issuer_dept TEXT",
                      "issuer_name TEXT", "created_at TEXT NOT NULL"},
                     {{21, "submit_to TEXT"}, {21, "doc_no TEXT"}},
                     {"FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    if (name == QLatin1String("pay_profiles")) {
        // Columns arrive here in three waves. A version 7 file has the 10 original columns, 6 from
        // version 6 and 2 from version 7, which makes 18; tax_withhold_80 joins at version 8 as
        // the nineteenth.
        return shape(name, v,
                     {"employee_id INTEGER PRIMARY KEY", "weekly_hours REAL NOT NULL DEFAULT 40",
                      "weekly_days REAL NOT NULL DEFAULT 5",
                      "deduct_np INTEGER NOT NULL DEFAULT 1 CHECK (deduct_np IN (0, 1))",
                      "deduct_hi INTEGER NOT NULL DEFAULT 1 CHECK (deduct_hi IN (0, 1))",
                      "deduct_ltc INTEGER NOT NULL DEFAULT 1 CHECK (deduct_ltc IN (0, 1))",
                      "deduct_ei INTEGER NOT NULL DEFAULT 1 CHECK (deduct_ei IN (0, 1))",
                      "tax_type TEXT NOT NULL DEFAULT 'EARNED' CHECK (tax_type IN ('EARNED', "
                      "'NONE', 'OTHER', 'BUSINESS'))",
                      "dependents INTEGER NOT NULL DEFAULT 0", "updated_at TEXT NOT NULL"},
                     {{6, "child_count INTEGER NOT NULL DEFAULT 0"},
                      {6, "disabled_self INTEGER NOT NULL DEFAULT 0"},
                      {6, "disabled_dependents INTEGER NOT NULL DEFAULT 0"},
                      {6, "elderly_dependents INTEGER NOT NULL DEFAULT 0"},
                      {6, "is_single_parent INTEGER NOT NULL DEFAULT 0"},
                      {6, "is_female_householder INTEGER NOT NULL DEFAULT 0"},
                      {7, "deduct_self INTEGER NOT NULL DEFAULT 1"},
                      {7, "has_spouse INTEGER NOT NULL DEFAULT 0"},
                      {8, "tax_withhold_80 INTEGER NOT NULL DEFAULT 0"}},
                     {"FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    if (name == QLatin1String("payroll_settings")) {
        // The original 11 columns grow to 22 at version 6, 31 at version 7 and 36 at version 8.
        // The insert in writeRows names just the original 11, so the defaults listed here decide
        // the rest of the settings row. show_female_householder is the one display switch that
        // defaults to 0 instead of 1.
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY CHECK (id = 1)", "pension_rate REAL NOT NULL",
                      "pension_min INTEGER NOT NULL", "pension_max INTEGER NOT NULL",
                      "health_rate REAL NOT NULL", "ltc_of_health REAL NOT NULL",
                      "employment_rate REAL NOT NULL", "meal_allowance INTEGER NOT NULL",
                      "meal_tax_free_cap INTEGER NOT NULL", "transport_allowance INTEGER NOT NULL",
                      "updated_at TEXT NOT NULL"},
                     {{6, "other_income_rate REAL NOT NULL DEFAULT 0.08"},
                      {6, "business_income_rate REAL NOT NULL DEFAULT 0.03"},
                      {6, "personal_deduction INTEGER NOT NULL DEFAULT 1500000"},
                      {6, "disabled_deduction INTEGER NOT NULL DEFAULT 2000000"},
                      {6, "elderly_deduction INTEGER NOT NULL DEFAULT 1000000"},
                      {6, "female_householder_deduction INTEGER NOT NULL DEFAULT 500000"},
                      {6, "female_householder_income_cap INTEGER NOT NULL DEFAULT 30000000"},
                      {6, "single_parent_deduction INTEGER NOT NULL DEFAULT 1000000"},
                      {6, "child_credit_1 INTEGER NOT NULL DEFAULT 150000"},
                      {6, "child_credit_2 INTEGER NOT NULL DEFAULT 350000"},
                      {6, "child_credit_extra INTEGER NOT NULL DEFAULT 300000"},
                      {7, "show_deduct_self INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_has_spouse INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_dependents INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_disabled_self INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_disabled_dependents INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_elderly_dependents INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_single_parent INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_child_count INTEGER NOT NULL DEFAULT 1"},
                      {7, "show_female_householder INTEGER NOT NULL DEFAULT 0"},
                      {8, "pension_employer_rate REAL NOT NULL DEFAULT 0.0475"},
                      {8, "health_employer_rate REAL NOT NULL DEFAULT 0.03595"},
                      {8, "employment_employer_rate REAL NOT NULL DEFAULT 0.009"},
                      {8, "employment_stability_rate REAL NOT NULL DEFAULT 0.0025"},
                      {8, "accident_rate REAL NOT NULL DEFAULT 0.007"}});
    }
    if (name == QLatin1String("leave_allowance_settlements")) {
        // payroll_id is a plain integer with no foreign key, so SQLite does not tie it to a row in
        // payrolls. Both added columns are nullable and stay NULL until writeRows sets them at
        // version 15.
        return shape(name, v,
                     {"id INTEGER PRIMARY KEY AUTOINCREMENT", "employee_id INTEGER NOT NULL",
                      "year INTEGER NOT NULL",
                      "kind TEXT NOT NULL CHECK (kind IN ('YEAR_END', 'RESIGNATION'))",
                      "as_of_date TEXT NOT NULL", "granted_days REAL NOT NULL DEFAULT 0",
                      "used_days REAL NOT NULL DEFAULT 0", "remaining_days REAL NOT NULL DEFAULT 0",
                      "remaining_manual INTEGER NOT NULL DEFAULT 0",
                      "daily_wage INTEGER NOT NULL DEFAULT 0", "amount INTEGER NOT NULL DEFAULT 0",
                      "status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CALCULATED', "
                      "'CONFIRMED'))",
                      "note TEXT", "calculated_at TEXT", "confirmed_at TEXT"},
                     {{15, "payroll_id INTEGER"}, {15, "posted_at TEXT"}},
                     {"UNIQUE (employee_id, year, kind)",
                      "FOREIGN KEY (employee_id) REFERENCES employees(id)"});
    }
    // An empty result tells writeSchema to run the statement it already has. Tables without a
    // branch above end here, as does employees from version 3 on.
    return std::nullopt;
}

// Returns the table name from a creation statement, or an empty string for anything else, such as
// a CREATE INDEX. The match is strict: the text must begin with CREATE TABLE, use single spaces
// and have a space before the opening parenthesis. A statement laid out differently would count as
// no table, and writeSchema would run today's shape without asking oldShape.
QString createdTable(const QString &statement) {
    static const QRegularExpression re(
        QStringLiteral(R"(^CREATE TABLE (?:IF NOT EXISTS )?(\w+) \()"));
    const auto m = re.match(statement);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

// Creates the tables and indexes of the given version and stamps the version number. The
// statements run in the order OpsSchema returns them, with an old shape taking exactly the place
// of the statement it replaces.
void writeSchema(SqliteConnection &db, int version) {
    // Used for choosing statements only. Version 0 or a negative number gets the version 1 tables,
    // while the number stored at the end stays as the caller gave it.
    const int v = std::max(version, 1);
    QStringList statements = OpsSchema::version1Group();
    for (const int step : OpsSchema::creationSteps()) {
        // Leaves out groups that came later than the requested version. With v = 12 a group for
        // step 13 is skipped, so its tables do not exist at all, whereas columns added later to
        // existing tables are held back by oldShape.
        if (step <= v) statements += OpsSchema::stepGroup(step);
    }
    for (const QString &sql : statements) {
        const QString table = createdTable(sql);
        // A statement that creates no table is run unchanged. For a table, value_or falls back to
        // today's text when oldShape has nothing to offer.
        db.exec(table.isEmpty() ? sql : oldShape(table, v).value_or(sql));
    }
    // Kept out of the loop because the index needs the email column, which app_users gains at
    // version 9. It has to follow the loop, since the table must exist first.
    if (v >= 9) db.exec(OpsSchema::appUsersEmailIndex());
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// Inserts the sample rows, parents before the rows that refer to them. The unconditional inserts
// name only columns that exist from version 1, so they work at every version; later columns take
// their defaults or are set by updates further down. The last check is for version 19, so files
// from 19 upwards receive the same explicit values.
void writeRows(SqliteConnection &db, int version) {
    const int v = std::max(version, 1);
    const auto run = [&db](const char *sql) { db.exec(QString::fromUtf8(sql)); };
    // The second department names the first as its parent, so the root comes first in the list.
    // Timestamps here are short text markers, not dates; 't1' differs from 't0' so that created_at
    // and updated_at can be told apart.
    run("INSERT INTO departments (id, code, name, parent_id, sort_order, is_active, created_at, "
        "updated_at) VALUES (1, 'HQ', '본사', NULL, 0, 1, 't0', 't0'), "
        "(2, 'DEV', '개발팀', 1, 1, 1, 't0', 't1')");
    run("INSERT INTO positions (id, code, name, grade_level, is_active, created_at, updated_at) "
        "VALUES (1, 'STAFF', '사원', 1, 1, 't0', 't0'), (2, 'MGR', '과장', 3, 0, 't0', 't0')");
    run("INSERT INTO employees (id, employee_no, name, name_en, department_id, position_id, "
        "hire_date, employment_type, employment_status, weekly_work_hours, memo, is_active, "
        "created_at, updated_at) VALUES "
        "(1, 'E001', '김하나', 'Hana Kim', 2, 1, '2020-03-02', 'REGULAR', 'ACTIVE', 40, NULL, 1, "
        "'t0', 't0'), "
        "(2, 'E002', '이둘', NULL, 1, 2, '2021-07-01', 'CONTRACT', 'LEAVE', 32.5, '메모', 1, "
        "'t0', 't0'), "
        "(3, 'E003', '박셋', NULL, 1, 1, '2022-01-03', 'INTERN', 'RESIGNED', 40, NULL, 0, "
        "'t0', 't0')");
    // Inserting and then deleting the row leaves a trace under AUTOINCREMENT: the stored sequence
    // stays at 3 although the highest remaining id is 2, so the next generated id is 4. The delete
    // comes before any other row refers to employee 3.
    run("DELETE FROM employees WHERE id = 3");
    run("INSERT INTO employee_status_history (id, employee_id, status, effective_date, reason, "
        "created_at) VALUES (4, 2, 'LEAVE', '2024-02-01', '육아', 't0')");
    run("INSERT INTO leave_types (id, code, name, is_paid, deducts_annual, default_days, "
        "is_active, created_at) VALUES (1, 'ANNUAL', '연차(구)', 1, 1, 12, 1, 't0'), "
        "(2, 'SPECIAL', '특별휴가', 1, 0, 3, 0, 't0')");
    run("INSERT INTO leave_requests (id, employee_id, leave_type_id, start_date, end_date, days, "
        "reason, status, requested_at) VALUES (1, 1, 1, '2024-03-11', '2024-03-12', 2, '여행', "
        "'APPROVED', 't0')");
    // The id 7 leaves a gap, so a copy that renumbers rows from 1 would show. The clock times span
    // 590 minutes, 60 more than the 530 stored as worked, and the 10 late minutes fit the expected
    // start of 09:00 that is set from version 2 on.
    run("INSERT INTO attendance_records (id, employee_id, work_date, clock_in, clock_out, "
        "work_minutes, overtime_minutes, late_minutes, status, note) VALUES "
        "(7, 1, '2024-03-04', '09:10', '19:00', 530, 60, 10, 'LATE', '지각')");
    // With a single attendance row no WHERE is needed. 'CLOCK' is used because it differs from the
    // column default 'MANUAL', so a value that was kept can be told from one that was filled in
    // again.
    if (v >= 2) run("UPDATE attendance_records SET source = 'CLOCK', expected_clock_in = '09:00'");
    if (v >= 4) run("UPDATE attendance_records SET night_minutes = 30");
    run("INSERT INTO holidays (id, holiday_date, name, is_paid) VALUES (1, '2024-03-01', "
        "'삼일절', 1)");
    run("INSERT INTO allowance_types (id, code, name, is_taxable, is_fixed, description) VALUES "
        "(1, 'MEAL', '식대', 0, 1, '비과세')");
    run("INSERT INTO deduction_types (id, code, name, is_statutory) VALUES (1, 'UNION', "
        "'조합비', 0)");
    run("INSERT INTO payroll_periods (id, year, month, period_start, period_end, pay_date, "
        "status, created_at) VALUES (1, 2024, 3, '2024-03-01', '2024-03-31', '2024-04-10', "
        "'CALCULATED', 't0')");
    // Net pay is gross less deductions in both rows: 3000000 - 300000 = 2700000, and 1500000 - 0 =
    // 1500000. The totals are stored as given and are not summed from payroll_items, where payroll
    // 1 has one deduction of 135000.
    run("INSERT INTO payrolls (id, payroll_period_id, employee_id, work_days, gross_pay, "
        "total_deduction, net_pay, status) VALUES (1, 1, 1, 21, 3000000, 300000, 2700000, "
        "'DRAFT'), (2, 1, 2, 10.5, 1500000, 0, 1500000, 'CONFIRMED')");
    run("INSERT INTO payroll_items (id, payroll_id, item_kind, type_code, type_name, amount) "
        "VALUES (1, 1, 'ALLOWANCE', 'BASE', '기본급', 3000000), "
        "(2, 1, 'DEDUCTION', 'NP', '국민연금', 135000), "
        "(3, 2, 'ALLOWANCE', 'BASE', '기본급', 1500000), "
        "(5, 2, 'DEDUCTION', 'UNION', '조합비', 10000)");
    // Leaves the sequence of payroll_items at 5 with id 3 as the highest row, so the next
    // generated id is 6. The employer item inserted below with id 4 fills part of the gap and does
    // not lower the sequence.
    run("DELETE FROM payroll_items WHERE id = 5");
    if (v >= 8) {
        run("INSERT INTO payroll_items (id, payroll_id, item_kind, type_code, type_name, amount) "
            "VALUES (4, 1, 'EMPLOYER', 'NP_ER', '국민연금(회사)', 135000)");
    }
    // Naming email in the insert fails before version 9, where the column does not exist. Either
    // way the user gets id 1, which the audit log entry and the saved signature refer to.
    if (v >= 9) {
        run("INSERT INTO app_users (id, username, email, password_hash, password_salt, role, "
            "created_at) VALUES (1, 'hr1', 'hr1@corp.example', 'h', 's', 'HR', 't0')");
    } else {
        run("INSERT INTO app_users (id, username, password_hash, password_salt, role, "
            "created_at) VALUES (1, 'hr1', 'h', 's', 'HR', 't0')");
    }
    run("INSERT INTO app_settings (key, value, updated_at) VALUES ('pay_day', '25', 't0')");
    run("INSERT INTO audit_logs (id, actor_user_id, action, entity_type, entity_id, detail, "
        "created_at) VALUES (1, 1, 'UPDATE', 'EMPLOYEE', 1, '{}', 't0')");
    // From here on the checks follow the version from which a table can be filled. Within this
    // block the cycle and the criterion come before the evaluation, and the evaluation before its
    // score, because each score points at both an evaluation and a criterion.
    if (v >= 2) {
        run("INSERT INTO work_rules (id, employee_id, start_time, end_time) VALUES "
            "(1, NULL, '08:30', '17:30')");
        run("INSERT INTO leave_balances (id, employee_id, year, leave_type_id, granted_days, "
            "used_days) VALUES (1, 1, 2024, 1, 15, 2.5)");
        run("INSERT INTO employment_contracts (id, employee_id, contract_no, contract_type, "
            "start_date, status, created_at, updated_at) VALUES (1, 1, 'C-1', 'REGULAR', "
            "'2020-03-02', 'ACTIVE', 't0', 't0')");
        run("INSERT INTO evaluation_cycles (id, year, name, start_date, end_date, status, "
            "created_at) VALUES (1, 2023, '2023 하반기', '2023-07-01', '2023-12-31', 'CLOSED', "
            "'t0')");
        run("INSERT INTO evaluation_criteria (id, code, name, weight) VALUES (1, 'WORK', "
            "'업무', 60)");
        run("INSERT INTO evaluations (id, cycle_id, employee_id, evaluator_employee_id, status, "
            "overall_score, created_at, updated_at) VALUES (1, 1, 1, 2, 'CONFIRMED', 4.2, 't0', "
            "'t0')");
        run("INSERT INTO evaluation_scores (id, evaluation_id, criterion_id, score) VALUES "
            "(1, 1, 1, 4.2)");
    }
    if (v >= 3) {
        run("INSERT INTO employment_types (id, code, name) VALUES (1, 'FREELANCE', '프리랜서')");
        run("INSERT INTO company_profile (id, name, business_no, updated_at) VALUES (1, "
            "'주식회사 펠모라', '123-45-67890', 't0')");
        run("INSERT INTO career_history (id, employee_id, org_name, start_date) VALUES (1, 1, "
            "'이전회사', '2015-01-01')");
        run("INSERT INTO certificates (id, employee_id, cert_type, purpose, issued_date, "
            "created_at) VALUES (1, 1, 'EMPLOYMENT', '은행 제출', '2024-01-05', 't0')");
    }
    if (v >= 4) {
        // Two profiles with different tax types, both allowed by the CHECK in the old shape. The
        // columns from versions 6 to 8 are not named, so they hold their defaults in newer files.
        run("INSERT INTO pay_profiles (employee_id, tax_type, dependents, updated_at) VALUES "
            "(1, 'EARNED', 3, 't0'), (2, 'OTHER', 0, 't0')");
    }
    if (v >= 5) {
        run("INSERT INTO payroll_settings (id, pension_rate, pension_min, pension_max, "
            "health_rate, ltc_of_health, employment_rate, meal_allowance, meal_tax_free_cap, "
            "transport_allowance, updated_at) VALUES (1, 0.045, 370000, 5900000, 0.03545, "
            "0.1295, 0.009, 200000, 200000, 0, 't0')");
    }
    if (v >= 11) {
        run("INSERT INTO year_end_settlements (id, year, employee_id, status, gross_pay) VALUES "
            "(1, 2023, 1, 'CONFIRMED', 36000000)");
    }
    // Images are written as hex blob literals. The saved signature starts with a zero byte, so
    // code that handled it as zero-terminated text would lose the content.
    if (v >= 12) {
        run("INSERT INTO electronic_signatures (id, document_type, document_id, signer_role, "
            "signer_name, image_png, content_hash, signed_at) VALUES (1, 'PAYSLIP', 1, "
            "'EMPLOYEE', '김하나', X'89504E47', 'abc', 't0')");
        run("INSERT INTO saved_signatures (user_id, image_png, updated_at) VALUES (1, X'00FF', "
            "'t0')");
    }
    // The hire date snapshot repeats the hire date of employee 2, 2021-07-01, so the two rows
    // agree.
    if (v >= 13) {
        run("INSERT INTO severance_settlements (id, employee_id, kind, as_of_date, "
            "hire_date_snapshot, amount, status) VALUES (1, 2, 'INTERIM', '2024-01-31', "
            "'2021-07-01', 4500000, 'CALCULATED')");
    }
    if (v >= 14) {
        run("INSERT INTO leave_allowance_settlements (id, employee_id, year, kind, as_of_date, "
            "remaining_days, amount, status) VALUES (1, 1, 2023, 'YEAR_END', '2023-12-31', 3, "
            "390000, 'CONFIRMED')");
    }
    // Kept apart from the insert above because a version 14 file has the table but not these two
    // columns. The update reaches the only settlement row and points it at payroll 1.
    if (v >= 15) run("UPDATE leave_allowance_settlements SET payroll_id = 1, posted_at = 't1'");
    if (v >= 16) {
        run("INSERT INTO access_lock_caps (capability, locked) VALUES ('payroll', 1)");
        run("INSERT INTO access_passwords (scope_type, scope_id, password_hash, password_salt) "
            "VALUES ('ADMIN', '', 'h', 's')");
        run("INSERT INTO access_position_caps (position_id, capability, allowed) VALUES "
            "(2, 'payroll', 1)");
        run("INSERT INTO access_employee_caps (employee_id, capability, allowed) VALUES "
            "(1, 'employees', 0)");
        run("INSERT INTO app_settings (key, value, updated_at) VALUES ('access_lock_enabled', "
            "'1', 't0')");
    }
    // The locked month is February 2024, while the sample attendance record falls in March, so
    // that record lies outside the lock.
    if (v >= 17) {
        run("INSERT INTO attendance_month_locks (year, month, locked, closed_at) VALUES "
            "(2024, 2, 1, 't0')");
        run("INSERT INTO app_settings (key, value, updated_at) VALUES ('pay_in_next_month', "
            "'0', 't0')");
    }
    // Both values differ from what the columns hold when added, an empty string and NULL, so
    // losing them in a copy would be visible.
    if (v >= 18) run("UPDATE company_profile SET representative = '대표', seal_png = X'01'");
    // Sets carried_days on the only balance row; expired_days is left at its default of 0.
    if (v >= 19) run("UPDATE leave_balances SET carried_days = 1.5");
}

}  // namespace legacyops
