#pragma once

#include "db/sql_row.h"
#include "db/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement, reusable with new parameters; finalised with the object.
class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;

    // Runs a statement that yields no rows (or ignores them).
    void exec(const SqlParams &params = {});
    SqlRows query(const SqlParams &params = {});
    // The first row, or nothing.
    std::optional<SqlRow> queryOne(const SqlParams &params = {});

private:
    void bind(const SqlParams &params);
    [[noreturn]] void fail(int rc) const;

    sqlite3 *db_ = nullptr;
    sqlite3_stmt *stmt_ = nullptr;
    std::shared_ptr<const QStringList> names_;
};
