#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/ops_schema.h"
#include "db/sqlite_connection.h"
#include "schema_probe.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>

#include <utility>
#include <vector>

namespace {

// The objects of a new operations file in creation order: tables with their columns in
// declared order, indexes (names starting with idx_) with their table and columns.
const std::vector<std::pair<const char *, const char *>> kSchema = {
    {"departments", "id code name parent_id manager_employee_id sort_order is_active created_at "
                    "updated_at"},
    {"positions", "id code name grade_level is_active created_at updated_at"},
    {"employees", "id employee_no name name_en department_id position_id hire_date "
                  "probation_end_date resign_date employment_type employment_status job_title "
                  "work_location weekly_work_hours memo is_active created_at updated_at"},
    {"employee_status_history", "id employee_id status effective_date end_date reason created_at"},
    {"leave_types", "id code name is_paid deducts_annual default_days is_active created_at"},
    {"leave_requests", "id employee_id leave_type_id start_date end_date days half_day reason "
                       "status requested_at reviewed_by reviewed_at review_comment"},
    {"attendance_records", "id employee_id work_date clock_in clock_out work_minutes "
                           "overtime_minutes night_minutes late_minutes status note "
                           "expected_clock_in expected_clock_out source comp_in_lieu comp_days"},
    {"holidays", "id holiday_date name is_paid"},
    {"allowance_types", "id code name is_taxable is_fixed description is_active"},
    {"deduction_types", "id code name is_statutory description is_active"},
    {"payroll_periods", "id year month period_start period_end pay_date status closed_at note "
                        "created_at"},
    {"payrolls", "id payroll_period_id employee_id work_days paid_leave_days unpaid_leave_days "
                 "overtime_minutes gross_pay total_deduction net_pay status confirmed_at "
                 "work_minutes night_minutes holiday_minutes absent_days"},
    {"payroll_items", "id payroll_id item_kind type_code type_name amount is_manual basis"},
    {"app_users", "id username email password_hash password_salt role employee_id is_active "
                  "last_login_at created_at"},
    {"app_settings", "key value updated_at"},
    {"audit_logs", "id actor_user_id action entity_type entity_id detail created_at"},
    {"idx_employees_dept", "employees(department_id)"},
    {"idx_employees_status", "employees(employment_status)"},
    {"idx_attendance_date", "attendance_records(work_date)"},
    {"idx_leave_emp", "leave_requests(employee_id, start_date)"},
    {"idx_payrolls_period", "payrolls(payroll_period_id)"},
    {"idx_payroll_items_payroll", "payroll_items(payroll_id)"},
    {"work_rules", "id employee_id start_time end_time break_minutes late_grace_minutes "
                   "weekly_hours is_active"},
    {"leave_balances", "id employee_id year leave_type_id granted_days used_days carried_days "
                       "expired_days"},
    {"employment_contracts", "id employee_id contract_no contract_type title start_date end_date "
                             "probation_end_date weekly_hours work_days work_start_time "
                             "work_end_time work_location job_description signed_date status "
                             "note created_at updated_at"},
    {"evaluation_cycles", "id year name start_date end_date status created_at"},
    {"evaluation_criteria", "id code name weight max_score sort_order is_active"},
    {"evaluations", "id cycle_id employee_id evaluator_employee_id status overall_score "
                    "overall_grade comment confirmed_at created_at updated_at"},
    {"evaluation_scores", "id evaluation_id criterion_id score comment"},
    {"idx_contracts_employee", "employment_contracts(employee_id)"},
    {"idx_leave_balances_emp", "leave_balances(employee_id, year)"},
    {"idx_evaluations_cycle", "evaluations(cycle_id)"},
    {"employment_types", "id code name description sort_order is_active"},
    {"company_profile", "id name name_en business_no address phone issuer_dept issuer_name "
                        "representative business_type business_item seal_png updated_at"},
    {"career_history", "id employee_id org_name department_name position_name job_description "
                       "start_date end_date note"},
    {"certificates", "id employee_id cert_type purpose issued_date issuer_dept issuer_name "
                     "submit_to doc_no created_at"},
    {"idx_career_employee", "career_history(employee_id)"},
    {"pay_profiles", "employee_id weekly_hours weekly_days deduct_np deduct_hi deduct_ltc "
                     "deduct_ei tax_type dependents deduct_self has_spouse child_count "
                     "disabled_self disabled_dependents elderly_dependents is_single_parent "
                     "is_female_householder tax_withhold_80 updated_at"},
    {"payroll_settings",
     "id pension_rate pension_min pension_max health_rate ltc_of_health employment_rate "
     "meal_allowance meal_tax_free_cap transport_allowance other_income_rate "
     "business_income_rate personal_deduction disabled_deduction elderly_deduction "
     "female_householder_deduction female_householder_income_cap single_parent_deduction "
     "child_credit_1 child_credit_2 child_credit_extra show_deduct_self show_has_spouse "
     "show_dependents show_disabled_self show_disabled_dependents show_elderly_dependents "
     "show_single_parent show_child_count show_female_householder pension_employer_rate "
     "health_employer_rate employment_employer_rate employment_stability_rate accident_rate "
     "updated_at"},
    {"year_end_settlements",
     "id year employee_id status payroll_months used_draft_payrolls gross_pay meal meal_tax_free "
     "national_pension health long_term_care employment withheld_income_tax withheld_local_tax "
     "other_earned credit_card debit_card cash_receipt medical education donation housing_loan "
     "pension_savings earned_deduction income_deduction earned_income tax_base calculated_tax "
     "tax_credit determined_tax determined_local_tax income_tax_diff local_tax_diff note "
     "calculated_at confirmed_at"},
    {"idx_year_end_year", "year_end_settlements(year)"},
    {"electronic_signatures", "id document_type document_id document_key signer_role "
                              "signer_name signer_user_id image_png content_hash signed_at"},
    {"saved_signatures", "user_id image_png updated_at"},
    {"idx_esign_document", "electronic_signatures(document_type, document_id)"},
    {"severance_settlements",
     "id employee_id kind as_of_date hire_date_snapshot service_days service_years "
     "avg_wage_daily ordinary_wage_daily used_wage_daily wage_3m_total wage_3m_manual amount "
     "used_fallback_wages under_one_year reason status note calculated_at confirmed_at"},
    {"idx_severance_employee", "severance_settlements(employee_id)"},
    {"leave_allowance_settlements",
     "id employee_id year kind as_of_date granted_days used_days remaining_days "
     "remaining_manual daily_wage amount status note calculated_at confirmed_at payroll_id "
     "posted_at"},
    {"idx_leave_allowance_emp", "leave_allowance_settlements(employee_id, year)"},
    {"access_lock_caps", "capability locked"},
    {"access_passwords", "scope_type scope_id password_hash password_salt"},
    {"access_position_caps", "position_id capability allowed"},
    {"access_employee_caps", "employee_id capability allowed"},
    {"attendance_month_locks", "year month locked closed_at note"},
    {"approvals", "id doc_no category doc_type title body author_employee_id "
                  "reference_employee_id approver_employee_id priority status review_comment "
                  "reviewed_at created_at"},
    {"idx_approvals_status", "approvals(status, created_at)"},
    {"idx_approvals_author", "approvals(author_employee_id)"},
};

// The prefix alone sorts the entries of kSchema, so a table name must not begin with idx_ and an
// index name must.
bool isIndex(const char *name) { return QString::fromUtf8(name).startsWith(QLatin1String("idx_")); }

// Gives each test a database file that has already been created. The members are built in
// declaration order and each needs the one before: the path opens the connection, and the
// connection is handed to the database object. Reordering them would use a member that is not
// built yet.
struct FreshFile : ::testing::Test {
    QString path = QDir(testsupport::freshDir(QStringLiteral("fresh"))).filePath("hr_ops.db");
    SqliteConnection conn{path};
    OpsDatabase ops{conn, path};

    void SetUp() override {
        ops.configure();
        ops.migrate();
    }
};

// Walks kSchema once and checks in two directions: each listed table must have exactly the listed
// columns in order, and the catalogue must hold exactly the listed names in order. The first finds
// a missing or moved column, the second an extra or misplaced object.
TEST_F(FreshFile, HoldsEveryTableAndIndexInCreationOrder) {
    EXPECT_EQ(schemaprobe::userVersion(conn), OpsSchema::currentVersion);

    QStringList expectedOrder;
    QMap<QString, QString> expectedIndexes;
    int tables = 0;
    for (const auto &[name, shape] : kSchema) {
        expectedOrder << QString::fromUtf8(name);
        if (isIndex(name)) {
            // Index shapes are compared as a map at the end. The probe puts UNIQUE in front of a
            // unique index, as the migration tests expect, so these plain shapes also say that
            // none of the indexes is unique.
            expectedIndexes.insert(name, shape);
            continue;
        }
        ++tables;
        QStringList names;
        // table_info returns the columns in declared order and no rows for an unknown table, so a
        // missing table shows up as an empty text against its shape.
        for (const SqlRow &c : conn.query(QStringLiteral("PRAGMA table_info(%1)").arg(name)))
            names << asString(c["name"]);
        EXPECT_EQ(names.join(' '), QString::fromUtf8(shape)) << name;
    }
    // Counting the entries catches a slip in the list, such as an index without its prefix, before
    // the catalogue is compared. A new table or index raises its number here.
    ASSERT_EQ(tables, 40);
    ASSERT_EQ(expectedIndexes.size(), 16);

    QStringList actualOrder;
    // SQLite's own entries, such as sqlite_sequence and the automatic indexes behind UNIQUE, are
    // filtered out by name. The rowid of the catalogue follows creation order as long as the
    // creation drops nothing.
    for (const SqlRow &row : conn.query(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid")))
        actualOrder << asString(row["name"]);
    EXPECT_EQ(actualOrder, expectedOrder);
    EXPECT_EQ(schemaprobe::indexes(conn), expectedIndexes);
}

TEST_F(FreshFile, DefaultSettingsAndBuiltInLeaveTypes) {
    QStringList settings;
    for (const SqlRow &r : conn.query(
             QStringLiteral("SELECT key, value, updated_at FROM app_settings ORDER BY key"))) {
        settings << asString(r["key"]) + '=' + asString(r["value"]);
        // The time of writing differs from run to run, so only the length of the stamp is pinned.
        EXPECT_EQ(asString(r["updated_at"]).size(), 23);
    }
    EXPECT_EQ(settings,
              QStringList({"access_lock_enabled=0", "pay_day=10", "pay_in_next_month=1"}));

    QStringList types;
    // typeof shows how default_days is stored: a whole number such as 15 must still arrive as a
    // real and therefore reads 15.0. Sorting by id makes the order of insertion part of the check.
    for (const SqlRow &r : conn.query(
             QStringLiteral("SELECT code, name, is_paid, deducts_annual, default_days, is_active, "
                            "typeof(default_days) AS t FROM leave_types ORDER BY id"))) {
        // All seven values go into one arg call, which fills the places in a single pass. Chained
        // calls would search text already inserted for further markers.
        types << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(asString(r["code"]), asString(r["name"]), asString(r["is_paid"]),
                          asString(r["deducts_annual"]), asString(r["default_days"]),
                          asString(r["is_active"]), asString(r["t"]));
    }
    // The first flag after the name is is_paid, the second deducts_annual. ANNUAL is the only type
    // with the second flag set, and UNPAID, PARENTAL and MENSTRUAL are the ones without the first.
    EXPECT_EQ(types, QStringList({
                         "ANNUAL 연차 1 1 15.0 1 real",
                         "SICK 병가 1 0 0.0 1 real",
                         "FAMILY 경조사 1 0 0.0 1 real",
                         "UNPAID 무급 0 0 0.0 1 real",
                         "COMP 대체휴가 1 0 0.0 1 real",
                         "MATERNITY 출산전후휴가 1 0 90.0 1 real",
                         "PARENTAL 육아휴직 0 0 0.0 1 real",
                         "MENSTRUAL 생리휴가 0 0 1.0 1 real",
                     }));
}

// This needs a database on disk: SQLite gives an in-memory database a journal mode of its own and
// would not report wal. Foreign key enforcement belongs to the connection, while write-ahead mode
// stays with the file.
TEST_F(FreshFile, ForeignKeysOnAndWriteAheadLog) {
    EXPECT_EQ(scalarInt(conn, QStringLiteral("PRAGMA foreign_keys")), 1);
    const auto mode = conn.queryOne(QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(mode);
    EXPECT_EQ(asString(mode->at(0)), QStringLiteral("wal"));
}

// Covers two repeats: migrate again on the same connection, and a full open through a second one.
// The snapshots take in rows as well as the schema, so a default setting written again with a new
// updated_at would show even if its value stayed the same. One comparison at the end serves both
// repeats, since a change made by the first would still be in the file.
TEST_F(FreshFile, SecondOpenChangesNothing) {
    const QStringList before = schemaprobe::master(conn);
    const QStringList rows = schemaprobe::contents(conn);
    ops.migrate();
    // Closed first, so that the second connection reads what was really stored and meets no lock
    // of the first. From here on ops has no open connection and must not be used.
    conn.close();

    SqliteConnection again(path);
    OpsDatabase reopened(again, path);
    reopened.configure();
    reopened.migrate();
    EXPECT_EQ(schemaprobe::master(again), before);
    EXPECT_EQ(schemaprobe::contents(again), rows);
}

// The constraints that the stored codes and single rows rely on.
TEST_F(FreshFile, ConstraintsRefuseWhatTheSchemaForbids) {
    // Lays down valid rows for the refused statements to collide with or refer to, with an
    // explicit id 1 where a later statement points at the row. Two of them are checks in
    // themselves: an employment type from no list and an EMPLOYER pay line have to be accepted.
    conn.execScript(QStringLiteral(
        "INSERT INTO departments (id, code, name, created_at, updated_at) VALUES (1, 'D', '부', "
        "'t', 't');"
        "INSERT INTO positions (id, code, name, grade_level, created_at, updated_at) VALUES "
        "(1, 'P', '직', 1, 't', 't');"
        "INSERT INTO employees (id, employee_no, name, department_id, position_id, hire_date, "
        "employment_type, employment_status, created_at, updated_at) VALUES (1, 'E1', '갑', 1, 1, "
        "'2024-01-01', 'ANY_CODE_AT_ALL', 'ACTIVE', 't', 't');"
        "INSERT INTO payroll_periods (id, year, month, period_start, period_end, pay_date, status, "
        "created_at) VALUES (1, 2024, 1, 'a', 'b', 'c', 'OPEN', 't');"
        "INSERT INTO payrolls (id, payroll_period_id, employee_id, status) VALUES (1, 1, 1, "
        "'DRAFT');"
        "INSERT INTO payroll_items (payroll_id, item_kind, type_code, type_name, amount) VALUES "
        "(1, 'EMPLOYER', 'NP_ER', '연금', 10);"
        "INSERT INTO electronic_signatures (document_type, document_id, signer_role, signer_name, "
        "image_png, content_hash, signed_at) VALUES ('PAYSLIP', 1, 'EMPLOYEE', '갑', X'00', 'h', "
        "'t');"));
    // The script left document_key out. The column must then hold a real default and not NULL,
    // because SQLite treats NULLs as distinct in a unique constraint, and the repeated signature
    // below would get in.
    EXPECT_EQ(
        scalarInt(conn, QStringLiteral("SELECT document_key = '' FROM electronic_signatures")), 1);

    // A new entry must break one rule and be valid otherwise, since a misspelt column would throw
    // just the same. Months 13 and 0 lie just outside the range at either end. The rows with id 2
    // show that company_profile and payroll_settings hold a single row. The second signature has
    // another signer name but the same document and role. Attendance and account mail bring both
    // colliding rows in one statement. Department 9 does not exist and department 1 is in use, so
    // those two refusals depend on foreign keys being enforced.
    const char *refused[] = {
        "INSERT INTO payroll_periods (year, month, period_start, period_end, pay_date, status, "
        "created_at) VALUES (2024, 1, 'a', 'b', 'c', 'OPEN', 't')",
        "INSERT INTO payroll_periods (year, month, period_start, period_end, pay_date, status, "
        "created_at) VALUES (2024, 13, 'a', 'b', 'c', 'OPEN', 't')",
        "INSERT INTO payroll_periods (year, month, period_start, period_end, pay_date, status, "
        "created_at) VALUES (2024, 0, 'a', 'b', 'c', 'OPEN', 't')",
        "INSERT INTO payrolls (payroll_period_id, employee_id, status) VALUES (1, 1, 'DRAFT')",
        "INSERT INTO payroll_items (payroll_id, item_kind, type_code, type_name, amount) VALUES "
        "(1, 'BONUS', 'X', 'x', 1)",
        "INSERT INTO attendance_records (employee_id, work_date, status) VALUES (1, '2024-01-02', "
        "'NORMAL'), (1, '2024-01-02', 'NORMAL')",
        "INSERT INTO attendance_month_locks (year, month) VALUES (2024, 13)",
        "INSERT INTO company_profile (id, name, updated_at) VALUES (2, '회사', 't')",
        "INSERT INTO payroll_settings (id, pension_rate, pension_min, pension_max, health_rate, "
        "ltc_of_health, employment_rate, meal_allowance, meal_tax_free_cap, transport_allowance, "
        "updated_at) VALUES (2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 't')",
        "INSERT INTO electronic_signatures (document_type, document_id, document_key, "
        "signer_role, signer_name, image_png, content_hash, signed_at) VALUES ('PAYSLIP', 1, '', "
        "'EMPLOYEE', '을', X'01', 'h', 't')",
        "INSERT INTO leave_requests (employee_id, leave_type_id, start_date, end_date, days, "
        "half_day, status, requested_at) VALUES (1, 1, 'a', 'b', 1, 'EVENING', 'PENDING', 't')",
        "INSERT INTO employees (employee_no, name, department_id, position_id, hire_date, "
        "employment_type, employment_status, created_at, updated_at) VALUES ('E2', '을', 9, 1, "
        "'2024-01-01', 'REGULAR', 'ACTIVE', 't', 't')",
        "DELETE FROM departments WHERE id = 1",
        "INSERT INTO app_users (username, email, password_hash, password_salt, role, created_at) "
        "VALUES ('a', 'same@x.example', 'h', 's', 'HR', 't'), ('b', 'same@x.example', 'h', 's', "
        "'HR', 't')",
    };
    // With SQLite's default conflict handling a refused statement is undone as a whole, including
    // the first row of a two-row insert, so the statements do not affect one another.
    for (const char *sql : refused) {
        EXPECT_THROW(conn.exec(QString::fromUtf8(sql)), SqliteError) << sql;
    }

    // The only pay line belongs to payroll 1 and must go with it. Without foreign key enforcement
    // it would stay behind and the count would be 1.
    conn.exec(QStringLiteral("DELETE FROM payrolls WHERE id = 1"));
    EXPECT_EQ(scalarInt(conn, QStringLiteral("SELECT COUNT(*) FROM payroll_items")), 0);
}

TEST(OpsDatabaseStart, NewerFileIsUsedAsItIs) {
    SqliteConnection conn(QStringLiteral(":memory:"));
    // The file has none of the program's tables, so a creation or upgrade step would change the
    // catalogue or fail on a missing table. With version 23 migrate must instead pass without an
    // error and leave the stored number alone.
    conn.execScript(QStringLiteral("CREATE TABLE later_thing (x); PRAGMA user_version = 23;"));
    OpsDatabase ops(conn, QStringLiteral(":memory:"));
    const QStringList before = schemaprobe::master(conn);
    ops.configure();
    EXPECT_NO_THROW(ops.migrate());
    EXPECT_EQ(schemaprobe::master(conn), before);
    EXPECT_EQ(schemaprobe::userVersion(conn), 23);
    EXPECT_EQ(ops.path, QStringLiteral(":memory:"));
    // Opening a file names no session actor, and db() hands back the very connection passed in,
    // not a second one.
    EXPECT_FALSE(ops.sessionActorUserId().has_value());
    EXPECT_EQ(&ops.db(), &conn);
}

// A file that was never given a version reads as user_version 0, SQLite's default, so migrate
// takes it for a new one and starts creating. departments is the first table in creation order and
// already exists, so the creation stops with an error, and the old table and its row must survive.
TEST(OpsDatabaseStart, EmptyVersionWithATableFailsAndWritesNothing) {
    const QString path = QDir(testsupport::freshDir(QStringLiteral("v0"))).filePath("hr_ops.db");
    SqliteConnection conn(path);
    conn.exec(QStringLiteral("CREATE TABLE departments (id INTEGER PRIMARY KEY, code TEXT)"));
    conn.exec(QStringLiteral("INSERT INTO departments (code) VALUES ('OLD')"));
    const QStringList master = schemaprobe::master(conn);
    const QStringList rows = schemaprobe::contents(conn);
    OpsDatabase ops(conn, path);
    ops.configure();
    try {
        ops.migrate();
        // FAIL ends the test by returning and by default throws nothing, so the handler below sees
        // only what migrate threw.
        FAIL() << "a version-0 file holding departments must not be created over";
    } catch (const SqliteError &e) {
        EXPECT_TRUE(e.libraryText().contains(QLatin1String("already exists"))) << e.what();
    }
    // The checks run on the same connection, which would see its own uncommitted work. Equal
    // snapshots therefore show that the creation was undone and not merely left pending.
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(schemaprobe::userVersion(conn), 0);
    EXPECT_EQ(schemaprobe::master(conn), master);
    EXPECT_EQ(schemaprobe::contents(conn), rows);
}

}  // namespace
