#include "db/audit_repository.h"

#include "db/db_utils.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"

#include <QStringList>

namespace {

constexpr int kAuditPageSize = 200;

AuditLog readAuditLog(const SqlRow &row) {
    AuditLog log;
    log.action = asString(row["action"]);
    log.entityType = asString(row["entity_type"]);
    log.entityId = asIntOrNull(row["entity_id"]);
    log.detail = asStringOrNull(row["detail"]);
    log.createdAt = asString(row["created_at"]);
    log.actorEmail = asStringOrNull(row["actor_email"]);
    log.actorUsername = asStringOrNull(row["actor_username"]);
    log.actorRole = asStringOrNull(row["actor_role"]);
    return log;
}

}  // namespace

void AuditRepository::writeAudit(const QString &action, const QString &entityType,
                                 std::optional<qint64> entityId, std::optional<QString> detail) {
    db_.exec(QStringLiteral("INSERT INTO audit_logs "
                            "(actor_user_id, action, entity_type, entity_id, detail, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {actor_.userId(), action, entityType, entityId, detail, nowIso()});
}

std::vector<AuditLog> AuditRepository::auditLogs(const std::optional<QString> &entityType,
                                                 const QString &search) const {
    QStringList conditions;
    SqlParams params;
    if (entityType && !entityType->isEmpty()) {
        conditions << QStringLiteral("a.entity_type = ?");
        params.emplace_back(*entityType);
    }
    const QString text = search.trimmed();
    if (!text.isEmpty()) {
        // Not escaped: "%" and "_" typed by the operator work as wildcards.
        conditions << QStringLiteral(
            "(a.detail LIKE ? OR a.action LIKE ? OR "
            "IFNULL(u.email, '') LIKE ? OR IFNULL(u.username, '') LIKE ?)");
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        for (int i = 0; i < 4; ++i) params.emplace_back(pattern);
    }
    QString sql =
        QStringLiteral("SELECT a.*, u.email AS actor_email, u.username AS actor_username, "
                       "u.role AS actor_role FROM audit_logs a "
                       "LEFT JOIN app_users u ON u.id = a.actor_user_id");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY a.id DESC LIMIT ?");
    params.emplace_back(kAuditPageSize);

    return mapRows<AuditLog>(db_.query(sql, params), readAuditLog);
}
