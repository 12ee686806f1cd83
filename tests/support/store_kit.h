#pragma once

#include "models/pii_identity.h"
#include "support/record_builders.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

class SqliteConnection;

// Builders, plain-SQL rows and raw reads shared by the tests that reach the stores.
namespace testsupport {

// ---- Rows by plain SQL, so the writers under test build none of them ---------------------------
// Every row is stamped 2024-01-01.

qint64 insertDepartment(SqliteConnection &db, const QString &code, const QString &name);
qint64 insertPosition(SqliteConnection &db, const QString &code, const QString &name,
                      qint64 gradeLevel = 1);

// The employee row alone, without the status history row the store's own writer adds.
qint64 insertEmployee(SqliteConnection &db, const EmployeeRow &row);

// A pay month from its first to its last day, paid on the 10th of the next month unless the
// end or the pay day is given.
qint64 insertPayMonth(SqliteConnection &db, int year, int month, const QString &status,
                      const QString &periodEnd = QString(), const QString &payDate = QString());

// ---- Raw reads -------------------------------------------------------------------------------

// Only fixed table names of the schema are passed in.
qint64 rowCount(SqliteConnection &db, const QString &table);

// Every row of every table of one database, by table, each row as one text with the storage
// class of every value. The id counters are left out: an ignored INSERT OR IGNORE still
// advances them.
using TableRows = std::map<QString, QStringList>;
TableRows tableRows(SqliteConnection &db);

// ---- Files -----------------------------------------------------------------------------------

// Keys `db` with a raw 64-digit key as older installations did, lays out the vault's tables
// and stores the one identity.
void fillRawKeyedVault(SqliteConnection &db, const QString &keyHex, const PiiIdentity &identity);
// The parsed JSON file, or null when it cannot be read.
nlohmann::json jsonFile(const QString &path);

}  // namespace testsupport
