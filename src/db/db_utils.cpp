/*
 * Reads loosely typed SqlValue cells as Qt and C++ types, and holds small helpers for queries, id
 * lists, timestamps and transactions. asBool, asIntOrNull and scalarInt rest on asInt, and
 * asStringOrNull on asString, so a changed conversion there reaches them too.
 */
#include "db/db_utils.h"

#include "db/sqlite_connection.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <exception>

QString asString(const SqlValue &value, const QString &fallback) {
    if (value.isNull()) return fallback;
    if (value.isInt()) return QString::number(value.toInt());
    if (value.isReal()) {
        const double d = value.toReal();
        if (!std::isfinite(d))
            return std::isnan(d)
                       ? QStringLiteral("NaN")
                       : (d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
        return realText(d);
    }
    if (value.isText()) return value.toText();
    return QString::fromUtf8(value.toBlob());
}

qint64 asInt(const SqlValue &value, qint64 fallback) {
    if (value.isInt()) return value.toInt();
    if (value.isReal()) {
        const double d = value.toReal();
        if (!std::isfinite(d)) return fallback;
        // The cut is toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<qint64>(std::trunc(d));
    }
    // Text is not parsed, so a column holding the text "12" reads as the fallback, like NULL and a
    // blob.
    return fallback;
}

double asDouble(const SqlValue &value, double fallback) {
    if (value.isReal()) return value.toReal();
    if (value.isInt()) return static_cast<double>(value.toInt());
    return fallback;
}

// Exactly 1 is true: 2 and -1 are false, while 1.5 is true because asInt cuts it to 1.
bool asBool(const SqlValue &value) { return asInt(value) == 1; }

std::optional<QString> asStringOrNull(const SqlValue &value) {
    if (value.isNull()) return std::nullopt;
    QString text = asString(value);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

std::optional<qint64> asIntOrNull(const SqlValue &value) {
    if (value.isInt() || value.isReal()) {
        if (value.isReal() && !std::isfinite(value.toReal())) return std::nullopt;
        return asInt(value);
    }
    return std::nullopt;
}

QByteArray asUint8List(const SqlValue &value) {
    if (value.isBlob()) return value.toBlob();
    throw StateError(QStringLiteral("BLOB 값을 읽을 수 없습니다."));
}

std::optional<QByteArray> asUint8ListOrNull(const SqlValue &value) {
    if (value.isBlob() && !value.toBlob().isEmpty()) return value.toBlob();
    return std::nullopt;
}

qint64 scalarInt(SqliteConnection &db, const QString &sql, const SqlParams &params) {
    const auto row = db.queryOne(sql, params);
    // A query without rows counts as 0, as does a NULL first column.
    if (!row || row->size() == 0) return 0;
    return asInt(row->at(0));
}

QString sqlIdList(const QList<qint64> &ids) {
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids) numbers << QString::number(id);
    return QLatin1Char('(') + numbers.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString nowIso() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

void runInTransaction(SqliteConnection &db, const std::function<void()> &action) {
    // Takes SQLite's write lock before the action runs. It stands outside the try because a failed
    // BEGIN leaves nothing to roll back. SQLite refuses BEGIN inside an open transaction, so calls
    // cannot nest on one connection.
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        action();
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // The caller needs the failure that caused the rollback, not a failing rollback.
        try {
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}
