#pragma once

#include "db/sql_value.h"

#include <QString>
#include <QtGlobal>

class SqliteConnection;

// The save of a whole record: id 0 runs the insert with the values and answers the new row id;
// any other id runs the update with the id appended to the values and answers that id, also
// when no row has it.
qint64 saveById(SqliteConnection &db, qint64 id, const QString &insertSql, const QString &updateSql,
                SqlParams values);
