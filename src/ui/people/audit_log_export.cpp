/*
 * Refuses every call with a StateError, so no workbook bytes are returned.
 */
#include "ui/people/audit_log_export.h"

#include "utils/app_error.h"

QByteArray AuditLogExport::workbook(const QList<AuditLog> &) {
    throw StateError(QStringLiteral("감사 로그 엑셀 문서는 이 판에 아직 들어 있지 않습니다."));
}
