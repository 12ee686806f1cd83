#pragma once

#include "db/sql_value.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class SqliteConnection;

// Typed reads of loosely typed column values; none of them throws except asUint8List.
QString asString(const SqlValue &value, const QString &fallback = QString());
qint64 asInt(const SqlValue &value, qint64 fallback = 0);
double asDouble(const SqlValue &value, double fallback = 0.0);
bool asBool(const SqlValue &value);
std::optional<QString> asStringOrNull(const SqlValue &value);
std::optional<qint64> asIntOrNull(const SqlValue &value);
QByteArray asUint8List(const SqlValue &value);
std::optional<QByteArray> asUint8ListOrNull(const SqlValue &value);

qint64 scalarInt(SqliteConnection &db, const QString &sql, const SqlParams &params = {});

// "(1, 2, 3)" for an IN clause: integers the program formats itself, never outside text.
QString sqlIdList(const QList<qint64> &ids);

// Local time "YYYY-MM-DDTHH:mm:ss.mmm", no zone.
QString nowIso();

// BEGIN IMMEDIATE … COMMIT; on failure ROLLBACK and the original failure passes on.
void runInTransaction(SqliteConnection &db, const std::function<void()> &action);
