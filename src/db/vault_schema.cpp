/*
 * Builds the SQL text that creates a vault's tables and indexes; running it is left to the caller.
 * The allowances statement has a function of its own, so the same text serves the full list for a
 * new vault and, alone, a file that lacks just that table.
 */
#include "db/vault_schema.h"

// No foreign keys: employee_id names an employee of the operations database, another file.

QString VaultSchema::fixedAllowancesTable() {
    // IF NOT EXISTS makes a repeated run harmless, but it also leaves an existing table with other
    // columns as it is. The composite key allows one amount per employee and code, and because
    // employee_id leads it, lookups by employee need no further index.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS pii_fixed_allowances ("
                          "employee_id INTEGER NOT NULL, "
                          "type_code TEXT NOT NULL, "
                          "monthly_amount INTEGER NOT NULL DEFAULT 0, "
                          "updated_at TEXT NOT NULL, "
                          "PRIMARY KEY (employee_id, type_code))");
}

// The list suits only a file without these tables: the first statement has no IF NOT EXISTS, so a
// second run fails there.
const QStringList &VaultSchema::creationStatements() {
    // Identities and contacts hold at most one row per employee, as employee_id is their primary
    // key; accounts and salary terms may repeat an employee, so keeping a single primary account
    // is up to the writer. A null gender passes its CHECK, since SQLite refuses a row only when
    // the condition is false. Indexes follow the tables they need.
    static const QStringList statements{
        QStringLiteral("CREATE TABLE pii_identities ("
                       "employee_id INTEGER PRIMARY KEY, "
                       "national_id TEXT, "
                       "alien_reg_no TEXT, "
                       "passport_no TEXT, "
                       "nationality TEXT NOT NULL DEFAULT 'KR', "
                       "gender TEXT CHECK (gender IN ('M', 'F', 'OTHER')), "
                       "birth_date TEXT, "
                       "updated_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE pii_contacts ("
                       "employee_id INTEGER PRIMARY KEY, "
                       "mobile TEXT, "
                       "phone TEXT, "
                       "email TEXT, "
                       "zip_code TEXT, "
                       "address1 TEXT, "
                       "address2 TEXT, "
                       "emergency_name TEXT, "
                       "emergency_phone TEXT, "
                       "emergency_relation TEXT, "
                       "updated_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE pii_bank_accounts ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "employee_id INTEGER NOT NULL, "
                       "bank_code TEXT NOT NULL, "
                       "bank_name TEXT NOT NULL, "
                       "account_no TEXT NOT NULL, "
                       "account_holder TEXT NOT NULL, "
                       "is_primary INTEGER NOT NULL DEFAULT 1 CHECK (is_primary IN (0, 1)), "
                       "updated_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE pii_salary_terms ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "employee_id INTEGER NOT NULL, "
                       "effective_from TEXT NOT NULL, "
                       "effective_to TEXT, "
                       "pay_cycle TEXT NOT NULL CHECK (pay_cycle IN ('MONTHLY', 'HOURLY')), "
                       "base_salary INTEGER NOT NULL DEFAULT 0, "
                       "annual_salary INTEGER NOT NULL DEFAULT 0, "
                       "hourly_rate INTEGER NOT NULL DEFAULT 0, "
                       "currency TEXT NOT NULL DEFAULT 'KRW', "
                       "note TEXT, "
                       "created_at TEXT NOT NULL)"),
        fixedAllowancesTable(),
        QStringLiteral("CREATE INDEX idx_bank_employee ON pii_bank_accounts (employee_id)"),
        QStringLiteral(
            "CREATE INDEX idx_salary_employee ON pii_salary_terms (employee_id, effective_from)"),
    };
    return statements;
}
