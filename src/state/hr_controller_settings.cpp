/*
 * Writes the session actor, the feature switches and the approval proxy, then calls reload.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"

void HrController::setSessionActorName(const QString &name) {
    // The SESSION_ACTOR audit row is written by the database call.
    store_->ops().ensureNamedActor(name, [this] { return store_->newPasswordSalt(); });
    reload();
}

void HrController::setSessionActorUser(qint64 userId) {
    store_->ops().setSessionActorUserId(userId);
    reload();
}

void HrController::setFeatureGroupEnabled(const QString &groupKey, bool on) {
    OpsDatabase &ops = store_->ops();
    // The setting lists disabled groups, so switching one on removes its key. The whole set is
    // read, altered and written back to keep the other groups.
    QSet<QString> disabled = ops.disabledFeatureGroups();
    if (on) {
        disabled.remove(groupKey);
    } else {
        disabled.insert(groupKey);
    }
    ops.setDisabledFeatureGroups(disabled);
    reload();
}

void HrController::saveApprovalProxy(std::optional<qint64> employeeId) {
    // No proxy is stored as empty text, which approvalProxyEmployeeId reads back as absent.
    store_->ops().putSetting(QStringLiteral("approval_proxy_employee_id"),
                             employeeId ? QString::number(*employeeId) : QString());
    reload();
}
