#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One audit entry with the columns of the acting account, if it still exists.
struct AuditLog {
    QString action;
    QString entityType;
    std::optional<qint64> entityId;
    std::optional<QString> detail;
    QString createdAt;
    std::optional<QString> actorEmail;     // joined
    std::optional<QString> actorUsername;  // joined
    std::optional<QString> actorRole;      // joined

    // Who acted: the user name, else the e-mail, else "(시스템)".
    QString actorLabel() const;
};
