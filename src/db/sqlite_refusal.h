#pragma once

#include "utils/app_error.h"

#include <QString>

struct sqlite3;

// Turns a failure of SQLite into the refusal the user reads: a Korean sentence that names the
// field ("같은 사번이 이미 있습니다. …") or the cause (a full disk, a read-only or locked file)
// and what to do. The library's own text goes to the log only.
class SqliteRefusal {
public:
    SqliteRefusal() = delete;

    // The refusal for the last failure on the connection; `sql` is the failed statement, which
    // names the table when SQLite's text does not (a CHECK or a foreign key).
    static SqliteError of(sqlite3 *db, int resultCode, const QString &sql = QString());

    // "사번 E001은 이미 있습니다.": the sentence of a duplicate in `table`.`column` whose value
    // the caller knows; for an empty value, that the field is to be filled.
    static QString duplicateSentence(QStringView table, QStringView column, const QString &value);
};

// Runs one write of a value that must stay unique in `table`.`column`; a duplicate there is
// refused naming the value ("사번 E001은 이미 있습니다."), any other failure passes unchanged.
template <typename Write>
decltype(auto) namingDuplicate(QStringView table, QStringView column, const QString &value,
                               Write &&write);

namespace sqliterefusal_detail {
// Throws the named refusal when `e` is a duplicate of `table`.`column`; returns otherwise.
void throwIfDuplicate(const SqliteError &e, QStringView table, QStringView column,
                      const QString &value);
}  // namespace sqliterefusal_detail

template <typename Write>
decltype(auto) namingDuplicate(QStringView table, QStringView column, const QString &value,
                               Write &&write) {
    try {
        return write();
    } catch (const SqliteError &e) {
        sqliterefusal_detail::throwIfDuplicate(e, table, column, value);
        throw;
    }
}
