/*
 * Answers questions about the signature, approval proxy, session actor and access from the store's
 * settings, without changing anything.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "services/features/feature_flags.h"
#include "db/hr_store.h"

std::optional<QByteArray> HrController::savedSignaturePng() const {
    const OpsDatabase &ops = store().ops();
    // The settings screen stores the operator's signature under this same account.
    const std::optional<qint64> userId = ops.firstAppUserId();
    if (!userId) return std::nullopt;
    return ops.userSignature(*userId);
}

std::optional<qint64> HrController::approvalProxyEmployeeId() const {
    const QString text =
        store().ops().settingValue(QStringLiteral("approval_proxy_employee_id")).trimmed();
    bool ok = false;
    const qint64 id = text.toLongLong(&ok, 10);
    // Empty or non-numeric text means no proxy: "12" gives 12, while "" and "12a" give nothing.
    // saveApprovalProxy relies on this when it clears the setting.
    if (!ok) return std::nullopt;
    return id;
}

std::optional<QString> HrController::sessionActorName() const {
    const std::optional<AppUser> actor = store().ops().sessionActor();
    if (!actor) return std::nullopt;
    return actor->username;
}

bool HrController::isFeatureEnabled(const QString &featureKey) const {
    return FeatureFlags::enabled(store().ops().disabledFeatureGroups(), featureKey);
}

bool HrController::isCapabilityOpen(const QString &capability) const {
    const OpsDatabase &ops = store().ops();
    // A capability is open when the lock is off or does not cover it; otherwise it must have been
    // unlocked, and restoreData empties that set.
    if (!ops.accessLockEnabled() || !ops.isCapabilityLocked(capability)) return true;
    return unlockedCapabilities_.contains(capability);
}
