/*
 * Picks insert or update by id; the update SQL must take the id as its last placeholder.
 */
#include "db/save_by_id.h"

#include "db/sqlite_connection.h"

qint64 saveById(SqliteConnection &db, qint64 id, const QString &insertSql, const QString &updateSql,
                SqlParams values) {
    if (id == 0) {
        db.exec(insertSql, values);
        return db.lastInsertId();
    }
    values.push_back(id);
    db.exec(updateSql, values);
    return id;
}
