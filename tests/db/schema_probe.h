#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

class SqliteConnection;
class SqlValue;

// Read-only views of a database file's schema and contents, for comparing two files.
namespace schemaprobe {

// A value with its storage class, e.g. "i:3", "t:abc", "NULL".
QString typed(const SqlValue &value);

qint64 userVersion(SqliteConnection &db);
// Table name → its columns as "name type notnull default pk", in declared order.
QMap<QString, QStringList> columns(SqliteConnection &db);
// Table name → its references as "from→table.to on-delete", sorted.
QMap<QString, QStringList> foreignKeys(SqliteConnection &db);
// Named index → "table(col, col)" with "UNIQUE " in front of unique ones.
QMap<QString, QString> indexes(SqliteConnection &db);
// Every object's type, name and creation text, in creation order.
QStringList master(SqliteConnection &db);
// Every row of every table (with its row id), typed, in a stable order.
QStringList contents(SqliteConnection &db);

}  // namespace schemaprobe

// Readable failure output for texts and text lists.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}
