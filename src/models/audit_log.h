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
    // What the entry is about, by name ("2026년 11월 급여", "사원 홍길동 (E001)"), while that
    // row still exists and its kind has a name; joined.
    std::optional<QString> entityName;

    // Who acted: the user name, else the e-mail, else "(시스템)".
    QString actorLabel() const;
};
