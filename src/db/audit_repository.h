#pragma once

#include "db/session_actor.h"
#include "models/audit_log.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class SqliteConnection;

// The audit trail: rows are written in the name of the session actor of the moment and only read
// back here.
class AuditRepository {
public:
    AuditRepository(SqliteConnection &db, const SessionActor &actor) : db_(db), actor_(actor) {}
    AuditRepository(const AuditRepository &) = delete;
    AuditRepository &operator=(const AuditRepository &) = delete;

    void writeAudit(const QString &action, const QString &entityType,
                    std::optional<qint64> entityId, std::optional<QString> detail);
    // Newest first, at most 200; the search is a LIKE pattern over detail, action and actor.
    std::vector<AuditLog> auditLogs(const std::optional<QString> &entityType,
                                    const QString &search) const;

private:
    SqliteConnection &db_;
    // Owned by the operations database, which the accounts set.
    const SessionActor &actor_;
};
