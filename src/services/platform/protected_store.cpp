/*
 * Builds the errors for a failed save or delete, each a fixed Korean sentence with the caller's
 * reason in brackets.
 */
#include "services/platform/protected_store.h"

FileSystemError ProtectedStore::writeFailed(const QString &reason) {
    return FileSystemError(
        QStringLiteral("보호 저장소에 항목을 저장하지 못했습니다. (%1)").arg(reason));
}

FileSystemError ProtectedStore::removeFailed(const QString &reason) {
    return FileSystemError(
        QStringLiteral("보호 저장소에서 항목을 지우지 못했습니다. (%1)").arg(reason));
}
