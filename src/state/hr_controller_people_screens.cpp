#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "db/ops_database.h"

std::vector<AuditLog> HrController::auditLogs(const std::optional<QString> &entityType,
                                              const QString &search) const {
    return store_->ops().auditLogs(entityType, search);
}
