#pragma once

#include "db/sql_row.h"
#include "db/sqlite_statement.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

struct sqlite3;

// One open SQLite/SQLCipher connection. Every value goes in as a bound parameter.
class SqliteConnection {
public:
    // How long a statement waits for another connection's lock before it fails as busy.
    static constexpr int kBusyTimeoutMs = 5000;

    // Opens (creating when missing) the file; throws SqliteError when it cannot.
    explicit SqliteConnection(const QString &path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    const QString &path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();

    void exec(const QString &sql, const SqlParams &params = {});
    // Runs several statements without parameters (schema scripts).
    void execScript(const QString &sql);
    SqlRows query(const QString &sql, const SqlParams &params = {});
    std::optional<SqlRow> queryOne(const QString &sql, const SqlParams &params = {});

    // A statement kept for the connection's life: hot paths reuse it instead of preparing again.
    SqliteStatement &cached(const QString &sql);

    qint64 lastInsertId() const;
    int changes() const;
    bool inTransaction() const;

    // SQLCipher keying through the C API, so no key text is ever part of SQL.
    void key(const QByteArray &key);
    void rekey(const QByteArray &key);

    sqlite3 *handle() const { return db_; }

private:
    sqlite3 *requireOpen() const;

    QString path_;
    sqlite3 *db_ = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> cache_;
};
