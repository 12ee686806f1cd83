/*
 * Wraps one prepared statement: the SQL is compiled once, and exec and query each bind a new set
 * of values, step through the result and reset, so the object can run again. Rows are copied out
 * of SQLite before the reset and so outlive the statement. The database handle is borrowed and
 * must stay open while the object is in use.
 */
#include "db/sqlite_statement.h"

#include "db/sqlite_refusal.h"
#include "utils/app_error.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite leaves stmt_ null when preparing fails, so there is nothing to finalise and fail
        // passes on an empty SQL text.
        fail(rc);
    }
}

SqliteStatement::~SqliteStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : db_(other.db_), stmt_(other.stmt_), names_(std::move(other.names_)) {
    // Just one object may finalise the statement, so the source gives up its pointer.
    other.stmt_ = nullptr;
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept {
    if (this != &other) {
        if (stmt_) sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        names_ = std::move(other.names_);
        other.stmt_ = nullptr;
    }
    return *this;
}

void SqliteStatement::fail(int rc) const {
    throw SqliteRefusal::of(db_, rc, stmt_ ? QString::fromUtf8(sqlite3_sql(stmt_)) : QString());
}

void SqliteStatement::bind(const SqlParams &params) {
    // A statement that has been stepped refuses new values until it is reset. Clearing matters
    // because fewer values than placeholders are accepted: with three placeholders and two values
    // the third is NULL, not a leftover from the last run.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (static_cast<int>(params.size()) > expected) {
        throw SqliteError(QStringLiteral("SQL 매개변수 개수가 맞지 않습니다."), SQLITE_RANGE);
    }
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const SqlValue &v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt_, i + 1);
        } else if (v.isInt()) {
            rc = sqlite3_bind_int64(stmt_, i + 1, v.toInt());
        } else if (v.isReal()) {
            rc = sqlite3_bind_double(stmt_, i + 1, v.toReal());
        } else if (v.isText()) {
            const QByteArray utf8 = v.toText().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone before the first
            // step. Placeholders count from 1.
            rc = sqlite3_bind_text(stmt_, i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        } else {
            const QByteArray &blob = v.toBlob();
            rc = sqlite3_bind_blob(stmt_, i + 1, blob.constData(), static_cast<int>(blob.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) fail(rc);
    }
}

void SqliteStatement::exec(const SqlParams &params) {
    bind(params);
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    // rc keeps the step's result, and the reset ends the run before an error is thrown, so the
    // statement holds no lock.
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE) fail(rc);
}

SqlRows SqliteStatement::query(const SqlParams &params) {
    bind(params);
    const int columns = sqlite3_column_count(stmt_);
    // Built on the first run and shared by the rows, which would otherwise each hold the names.
    if (!names_) {
        QStringList names;
        names.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            names << QString::fromUtf8(sqlite3_column_name(stmt_, c));
        }
        names_ = std::make_shared<const QStringList>(std::move(names));
    }
    SqlRows rows;
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        std::vector<SqlValue> values;
        values.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt_, c)) {
            case SQLITE_INTEGER:
                values.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt_, c)));
                break;
            case SQLITE_FLOAT:
                values.emplace_back(sqlite3_column_double(stmt_, c));
                break;
            case SQLITE_TEXT: {
                // The text is fetched before its length because fetching may convert the value,
                // and the byte count must be that of the converted form.
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, c));
                values.emplace_back(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, c)));
                break;
            }
            case SQLITE_BLOB: {
                const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, c));
                values.emplace_back(QByteArray(data, sqlite3_column_bytes(stmt_, c)));
                break;
            }
            default:
                values.emplace_back();
            }
        }
        rows.emplace_back(names_, std::move(values));
    }
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE) fail(rc);
    return rows;
}

std::optional<SqlRow> SqliteStatement::queryOne(const SqlParams &params) {
    // This reads the whole result, so SQL that may match many rows does well to carry LIMIT 1.
    SqlRows rows = query(params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}
