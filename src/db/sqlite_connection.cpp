/*
 * Owns one SQLite handle from opening to close and reports failures as a thrown SqliteError. exec,
 * query and queryOne prepare a statement for a single run, while cached keeps prepared ones by SQL
 * text until the connection closes. Work on the handle goes through requireOpen, so use after
 * close throws instead of passing SQLite a null pointer. With an encrypted file, key has to come
 * before the first read or write.
 */
#include "db/sqlite_connection.h"

#include "db/sqlite_refusal.h"
#include "utils/app_error.h"

#include <sqlite3.h>

SqliteConnection::SqliteConnection(const QString &path) : path_(path) {
    const QByteArray file = path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. The message is read from it
        // first, and it is closed here because the destructor does not run after a constructor
        // throws.
        const SqliteError refusal = SqliteRefusal::of(db_, rc);
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        throw refusal;
    }
    sqlite3_extended_result_codes(db_, 0);
    // A lock held for a moment by another connection (a backup's copy, a check of the file) is
    // waited out instead of failing a save that already committed on the other database.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteConnection::~SqliteConnection() { close(); }

void SqliteConnection::close() {
    // Cached statements are finalised before their connection goes, so references returned by
    // cached end here. A second call finds db_ null and closes nothing.
    cache_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

sqlite3 *SqliteConnection::requireOpen() const {
    if (!db_) throw SqliteError(QStringLiteral("데이터베이스가 닫혀 있습니다."), SQLITE_MISUSE);
    return db_;
}

void SqliteConnection::exec(const QString &sql, const SqlParams &params) {
    SqliteStatement(requireOpen(), sql).exec(params);
}

void SqliteConnection::execScript(const QString &sql) {
    char *err = nullptr;
    const int rc = sqlite3_exec(requireOpen(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The connection keeps the same text as `err`, so the refusal reads it from there.
    sqlite3_free(err);
    if (rc != SQLITE_OK) throw SqliteRefusal::of(db_, rc);
}

SqlRows SqliteConnection::query(const QString &sql, const SqlParams &params) {
    return SqliteStatement(requireOpen(), sql).query(params);
}

std::optional<SqlRow> SqliteConnection::queryOne(const QString &sql, const SqlParams &params) {
    return SqliteStatement(requireOpen(), sql).queryOne(params);
}

SqliteStatement &SqliteConnection::cached(const QString &sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        // The map holds shared pointers, so a returned reference stays valid when the hash grows.
        it = cache_.insert(sql, std::make_shared<SqliteStatement>(requireOpen(), sql));
    }
    return **it;
}

qint64 SqliteConnection::lastInsertId() const { return sqlite3_last_insert_rowid(requireOpen()); }

int SqliteConnection::changes() const { return sqlite3_changes(requireOpen()); }

bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(requireOpen()) == 0; }

void SqliteConnection::key(const QByteArray &key) {
    const int rc = sqlite3_key(requireOpen(), key.constData(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) throw SqliteRefusal::of(db_, rc);
}

void SqliteConnection::rekey(const QByteArray &key) {
    const int rc = sqlite3_rekey(requireOpen(), key.constData(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK) throw SqliteRefusal::of(db_, rc);
}
