/*
 * Writes and reads database rows directly in SQL, so a test can set up or inspect a file without
 * going through the services. The insert helpers return the new row's id, which later rows use as
 * a reference: a department and a position come before the employee that names them. Creation
 * stamps are fixed, so they don't vary between runs. Other helpers dump whole tables as text, fill
 * an encrypted vault and load JSON.
 */
#include "support/store_kit.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"

#include <QDate>
#include <QFile>

namespace testsupport {

qint64 insertDepartment(SqliteConnection &db, const QString &code, const QString &name) {
    db.exec(QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                           "VALUES (?, ?, '2024-01-01', '2024-01-01')"),
            {code, name});
    return db.lastInsertId();
}

qint64 insertPosition(SqliteConnection &db, const QString &code, const QString &name,
                      qint64 gradeLevel) {
    db.exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, created_at, "
                           "updated_at) VALUES (?, ?, ?, '2024-01-01', '2024-01-01')"),
            {code, name, gradeLevel});
    return db.lastInsertId();
}

qint64 insertEmployee(SqliteConnection &db, const EmployeeRow &row) {
    // Goes through the record builder, so a stored row and an in-memory record made from the same
    // EmployeeRow carry the same values.
    const Employee e = employee(row);
    db.exec(QStringLiteral("INSERT INTO employees (employee_no, name, name_en, department_id, "
                           "position_id, hire_date, probation_end_date, resign_date, "
                           "employment_type, employment_status, weekly_work_hours, is_active, "
                           "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "'2024-01-01', '2024-01-01')"),
            {e.employeeNo, e.name, e.nameEn, e.departmentId, e.positionId, e.hireDate,
             e.probationEndDate, e.resignDate, e.employmentType, e.employmentStatus,
             e.weeklyWorkHours, e.isActive});
    return db.lastInsertId();
}

qint64 insertPayMonth(SqliteConnection &db, int year, int month, const QString &status,
                      const QString &periodEnd, const QString &payDate) {
    // Empty dates are derived from the first of the month. For 2024-02 the period ends on
    // 2024-02-29, one day before March 1, and pay falls on 2024-03-10, nine days after it;
    // December rolls into the next year.
    const QDate first(year, month, 1);
    db.exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, period_end, "
                           "pay_date, status, created_at) VALUES (?, ?, ?, ?, ?, ?, '2024-01-01')"),
            {year, month, first.toString(Qt::ISODate),
             periodEnd.isEmpty() ? first.addMonths(1).addDays(-1).toString(Qt::ISODate) : periodEnd,
             payDate.isEmpty() ? first.addMonths(1).addDays(9).toString(Qt::ISODate) : payDate,
             status});
    return db.lastInsertId();
}

qint64 rowCount(SqliteConnection &db, const QString &table) {
    // A table name can't be a bound parameter, so it is joined into the SQL as given and must be a
    // valid identifier.
    return scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
}

TableRows tableRows(SqliteConnection &db) {
    TableRows tables;
    // sqlite_sequence is SQLite's own AUTOINCREMENT bookkeeping, not a table of the schema, so it
    // is left out of the dump.
    for (const SqlRow &t :
         db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                 "AND name <> 'sqlite_sequence' ORDER BY name"))) {
        const QString table = asString(t["name"]);
        // Makes the entry before any row is read, so an empty table still appears, with an empty
        // list.
        QStringList &rows = tables[table];
        // Ordering by rowid makes two dumps comparable line by line; a WITHOUT ROWID table
        // couldn't be read this way.
        for (const SqlRow &row :
             db.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < row.size(); ++i) {
                const SqlValue &v = row.at(i);
                // The prefix keeps the kinds apart: text 1 becomes "t:1", the number 1 "n:1", the
                // bytes 00 ff "b:00ff", and a real NULL differs from the text "t:NULL".
                cells
                    << (v.isNull() ? QStringLiteral("NULL")
                        : v.isBlob()
                            ? QStringLiteral("b:") + QString::fromLatin1(v.toBlob().toHex())
                            : QStringLiteral("%1:%2").arg(v.isText() ? 't' : 'n').arg(asString(v)));
            }
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return tables;
}

void fillRawKeyedVault(SqliteConnection &db, const QString &keyHex, const PiiIdentity &identity) {
    // The x'...' form is SQLCipher's notation for a raw key, used without deriving it from a
    // passphrase. It must be set before the migration reads or writes the first page.
    db.key("x'" + keyHex.toLatin1() + "'");
    VaultDatabase vault(db, db.path());
    vault.migrate();
    vault.upsertIdentity(identity);
}

nlohmann::json jsonFile(const QString &path) {
    QFile f(path);
    // A file that can't be opened gives JSON null, while one that opens but holds malformed or no
    // JSON makes the parser throw.
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = f.readAll();
    return nlohmann::json::parse(bytes.cbegin(), bytes.cend());
}

}  // namespace testsupport
