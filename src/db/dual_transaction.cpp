/*
 * Runs the operations transaction inside an open vault transaction, so the vault commits last and
 * can still be undone when the operations side fails.
 */
#include "db/dual_transaction.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

namespace {

void rollbackQuietly(SqliteConnection &db) {
    // The failure that made the rollback necessary is the one the caller needs.
    try {
        // SQLite ends the transaction itself on some errors, and a ROLLBACK would then fail.
        if (db.inTransaction()) db.exec(QStringLiteral("ROLLBACK"));
    } catch (...) {
    }
}

}  // namespace

void runInDualTransaction(SqliteConnection &ops, SqliteConnection &vault,
                          const std::function<void()> &writes) {
    vault.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        runInTransaction(ops, writes);
    } catch (...) {
        rollbackQuietly(vault);
        throw;
    }
    try {
        vault.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        rollbackQuietly(vault);
        throw;
    }
}
