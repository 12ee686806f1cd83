#include "db/nested_transaction.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

void runNestedTransaction(SqliteConnection &db, const std::function<void()> &action) {
    if (!db.inTransaction()) {
        runInTransaction(db, action);
        return;
    }
    // Savepoint names nest by themselves: the innermost one of a name is the one released.
    db.exec(QStringLiteral("SAVEPOINT nested_step"));
    try {
        action();
        db.exec(QStringLiteral("RELEASE nested_step"));
    } catch (...) {
        try {
            db.exec(QStringLiteral("ROLLBACK TO nested_step"));
            db.exec(QStringLiteral("RELEASE nested_step"));
        } catch (...) {
        }
        throw;
    }
}
