/*
 * Changes the stored access-lock settings and keeps the set of capabilities unlocked in this run
 * in step with them. The database call comes first, so one that throws leaves that set unchanged
 * and sends no notification. A refused password is not an exception: the method returns false and
 * the reason is in `lockError_`.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

void HrController::setAccessPassword(const QString &password, const QString &scopeId,
                                     const QString &scopeType) {
    store_->ops().setAccessPassword(password, scopeId, scopeType,
                                    [this] { return store_->newPasswordSalt(); });
    notify();
}

void HrController::deleteAccessPassword(const QString &scopeType, const QString &scopeId) {
    store_->ops().deleteAccessPassword(scopeType, scopeId);
    notify();
}

void HrController::setEmployeeCapMode(qint64 employeeId, const QString &capability,
                                      std::optional<bool> allowed) {
    // Three outcomes: true and false are both stored as the employee's own setting, and no value
    // deletes that setting.
    if (allowed) {
        store_->ops().setEmployeeCap(*allowed, capability, employeeId);
    } else {
        store_->ops().deleteEmployeeCap(employeeId, capability);
    }
    notify();
}

void HrController::setPositionAllowed(qint64 positionId, const QString &capability, bool allowed) {
    // Unlike the employee setting there are just two states: a stored entry means allowed, and its
    // absence means not allowed.
    if (allowed) {
        store_->ops().setPositionCap(capability, positionId);
    } else {
        store_->ops().deletePositionCap(positionId, capability);
    }
    notify();
}

void HrController::setCapabilityLocked(const QString &capability, bool locked) {
    store_->ops().setCapabilityLocked(capability, locked);
    notify();
}

void HrController::enableAccessLock(const std::optional<QString> &adminPassword) {
    OpsDatabase &ops = store_->ops();
    if (ops.hasAccessPassword(AccessScope::admin)) {
        // The stored password stays; one given now is ignored.
        ops.seedDefaultLockCaps();
        ops.setAccessLockEnabled(true);
    } else {
        // A missing and an empty password are both refused before anything is written, so the lock
        // can't be switched on without an administrator password.
        if (!adminPassword || adminPassword->isEmpty()) {
            throw FormatError(QStringLiteral("잠금을 켜려면 관리 비밀번호를 정해야 합니다."));
        }
        ops.enableAccessLock(*adminPassword, [this] { return store_->newPasswordSalt(); });
    }
    // The run that switches the lock on keeps the settings screen open.
    unlockedCapabilities_ = {QStringLiteral("settings")};
    notify();
}

bool HrController::disableAccessLock(const QString &password) {
    if (!confirmAdminPassword(password)) return false;
    // Flags, passwords and rights stay for the next time the lock is switched on.
    store_->ops().setAccessLockEnabled(false);
    // Unlocks belong to the lock being switched off and must not carry over to the next time it is
    // on.
    unlockedCapabilities_.clear();
    notify();
    return true;
}

bool HrController::resetAccessLock(const QString &password) {
    // Cleared here as well, since the password check below is skipped when no administrator
    // password is stored, and an earlier message would remain.
    lockError_.reset();
    OpsDatabase &ops = store_->ops();
    // The order matters: the password is checked only if one is stored; otherwise the reset goes
    // ahead without one.
    if (ops.hasAccessPassword(AccessScope::admin) && !confirmAdminPassword(password)) return false;
    ops.resetAccessLock();
    unlockedCapabilities_.clear();
    notify();
    return true;
}

bool HrController::tryUnlock(const QString &capability, const QString &password) {
    lockError_.reset();
    // An open capability returns before the password is looked at, so any password gives true
    // here.
    if (isCapabilityOpen(capability)) return true;
    if (!store_->ops().passwordUnlocksCapability(capability, password)) {
        lockError_ = QStringLiteral("비밀번호가 올바르지 않습니다.");
        // Listeners are told of the refusal too, as `lockError_` has changed.
        notify();
        return false;
    }
    // Held in memory only, so the unlock ends with the run, or earlier when the lock is enabled
    // anew, disabled or reset.
    unlockedCapabilities_.insert(capability);
    notify();
    return true;
}
