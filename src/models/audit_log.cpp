/*
 * Tries the user name before the e-mail, skipping a value that is absent or blank after trimming.
 */
#include "models/audit_log.h"

QString AuditLog::actorLabel() const {
    for (const auto &candidate : {actorUsername, actorEmail}) {
        if (candidate) {
            const QString trimmed = candidate->trimmed();
            if (!trimmed.isEmpty()) {
                return trimmed;
            }
        }
    }
    return QStringLiteral("(시스템)");
}
