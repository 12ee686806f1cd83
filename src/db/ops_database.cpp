#include "db/ops_database.h"

#include "db/built_in_leave_types.h"
#include "db/db_utils.h"
#include "db/sqlite_connection.h"

#include <sqlite3.h>

OpsDatabase::OpsDatabase(SqliteConnection &db, const QString &path)
    : path(path), db_(db), settings_(db), audit_(db, actor_),
      accounts_(db, actor_, settings_, audit_), signatures_(db), accessLock_(db, settings_),
      personnel_(db), profiles_(db, personnel_, settings_), payrollSettings_(db), payCodes_(db),
      leaveLedger_(db), payroll_(db, signatures_), laborCost_(db), settlements_(db, payroll_),
      overview_(db), attendanceFigures_(db) {}

void OpsDatabase::configure() {
    // The vault's memory security makes every allocation of the library lock and wipe memory,
    // and the kept statements hold the small default lookaside, so a month of payroll would
    // allocate for nearly every value. A larger lookaside of this unencrypted connection keeps
    // those allocations inside it. Only possible before the first statement; it is a speed-up,
    // so a refusal changes nothing else.
    sqlite3_db_config(db_.handle(), SQLITE_DBCONFIG_LOOKASIDE, nullptr, 1200, 500);
    db_.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    db_.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
}

void OpsDatabase::ensureLeaveTypes() {
    const QString now = nowIso();
    // Not INSERT OR IGNORE: an ignored row still spends an AUTOINCREMENT id, on every start.
    for (const BuiltInLeaveType &t : kBuiltInLeaveTypes) {
        db_.exec(QStringLiteral("INSERT INTO leave_types "
                                "(code, name, is_paid, deducts_annual, default_days, is_active, "
                                "created_at) SELECT ?, ?, ?, ?, ?, 1, ? "
                                "WHERE NOT EXISTS (SELECT 1 FROM leave_types WHERE code = ?)"),
                 {t.code, t.name, t.paid, t.deductsAnnual, t.defaultDays, now, t.code});
    }
}

void OpsDatabase::ensureAppSettingsDefaults() {
    static constexpr std::pair<const char *, const char *> kDefaults[] = {
        {"access_lock_enabled", "0"},
        {"pay_day", "10"},
        {"pay_in_next_month", "1"},
    };
    const QString now = nowIso();
    for (const auto &[key, value] : kDefaults) {
        db_.exec(
            QStringLiteral(
                "INSERT OR IGNORE INTO app_settings (key, value, updated_at) VALUES (?, ?, ?)"),
            {key, value, now});
    }
}

bool OpsDatabase::tableExists(const QString &table) const {
    return db_
        .queryOne(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"),
            {table})
        .has_value();
}

bool OpsDatabase::hasColumn(const QString &table, const QString &column) const {
    // Only fixed table names of this schema reach the pragma text.
    for (const SqlRow &row : db_.query(QStringLiteral("PRAGMA table_info(") + table + ")")) {
        if (asString(row["name"]) == column) return true;
    }
    return false;
}

void OpsDatabase::addColumnIfMissing(const QString &table, const QString &column,
                                     const QString &declaration) {
    if (hasColumn(table, column)) return;
    db_.exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + column +
             QLatin1Char(' ') + declaration);
}
