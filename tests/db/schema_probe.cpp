#include "schema_probe.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

namespace schemaprobe {
namespace {

QStringList tableNames(SqliteConnection &db) {
    QStringList names;
    for (const SqlRow &row : db.query(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        names << asString(row["name"]);
    return names;
}

}  // namespace

// The prefix keeps integer 3 (i:3), real 3.0 (r:3) and text 3 (t:3) apart. Seventeen significant
// digits tell any two finite doubles apart. Whatever is not null, integer, real or text falls
// through to the blob branch as hex.
QString typed(const SqlValue &v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.isInt()) return QStringLiteral("i:") + QString::number(v.toInt());
    if (v.isReal()) return QStringLiteral("r:") + QString::number(v.toReal(), 'g', 17);
    if (v.isText()) return QStringLiteral("t:") + v.toText();
    return QStringLiteral("b:") + QString::fromLatin1(v.toBlob().toHex());
}

qint64 userVersion(SqliteConnection &db) {
    return scalarInt(db, QStringLiteral("PRAGMA user_version"));
}

QMap<QString, QStringList> columns(SqliteConnection &db) {
    QMap<QString, QStringList> out;
    for (const QString &table : tableNames(db)) {
        // SQLite creates this table itself for AUTOINCREMENT, so it is not part of the declared
        // schema.
        if (table == QLatin1String("sqlite_sequence")) continue;
        QStringList cols;
        for (const SqlRow &c : db.query(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            // The multi-argument arg() fills its places in one pass, so a %1 inside a default
            // value is not substituted again.
            cols << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(asString(c["name"]), asString(c["type"]),
                             QString::number(asInt(c["notnull"])),
                             asString(c["dflt_value"], QStringLiteral("-")),
                             QString::number(asInt(c["pk"])));
        }
        out.insert(table, cols);
    }
    return out;
}

QMap<QString, QStringList> foreignKeys(SqliteConnection &db) {
    QMap<QString, QStringList> out;
    for (const QString &table : tableNames(db)) {
        QStringList refs;
        for (const SqlRow &r : db.query(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table))) {
            refs << QStringLiteral("%1→%2.%3 %4")
                        .arg(asString(r["from"]), asString(r["table"]), asString(r["to"]),
                             asString(r["on_delete"]));
        }
        refs.sort();
        // A table without references gets no entry, whereas columns() enters its tables
        // regardless.
        if (!refs.isEmpty()) out.insert(table, refs);
    }
    return out;
}

QMap<QString, QString> indexes(SqliteConnection &db) {
    QMap<QString, QString> out;
    // Indexes that SQLite makes for UNIQUE and PRIMARY KEY constraints have no sql text, so this
    // condition leaves them out.
    for (const SqlRow &row : db.query(QStringLiteral(
             "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
             "NULL"))) {
        const QString name = asString(row["name"]);
        QStringList cols;
        for (const SqlRow &c : db.query(QStringLiteral("PRAGMA index_info(%1)").arg(name)))
            cols << asString(c["name"]);
        const bool unique = asString(row["sql"]).startsWith(QLatin1String("CREATE UNIQUE"));
        out.insert(name, (unique ? QStringLiteral("UNIQUE ") : QString()) +
                             asString(row["tbl_name"]) + '(' + cols.join(QStringLiteral(", ")) +
                             ')');
    }
    return out;
}

QStringList master(SqliteConnection &db) {
    QStringList out;
    for (const SqlRow &row :
         db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid")))
        out << asString(row["type"]) + ' ' + asString(row["name"]) + ' ' + asString(row["sql"]);
    return out;
}

QStringList contents(SqliteConnection &db) {
    QStringList out;
    for (const QString &table : tableNames(db)) {
        // sqlite_sequence is ordered by name because its rowids depend on which table was filled
        // first. Elsewhere the rowid is selected under its own alias, so it stays distinct from an
        // INTEGER PRIMARY KEY column that shares its value.
        const QString from = table == QLatin1String("sqlite_sequence")
                                 ? QStringLiteral("SELECT * FROM sqlite_sequence ORDER BY name")
                                 : QStringLiteral("SELECT rowid AS row_id, * FROM %1 ORDER BY "
                                                  "rowid")
                                       .arg(table);
        for (const SqlRow &row : db.query(from)) {
            QStringList cells;
            // Cells are read by position, in the order the query returns its columns.
            for (int i = 0; i < row.size(); ++i)
                cells << row.names().at(i) + '=' + typed(row.at(i));
            out << table + ": " + cells.join(QStringLiteral(", "));
        }
    }
    return out;
}

}  // namespace schemaprobe
