#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"

namespace {

const QString kAdminScope = QStringLiteral("ADMIN");

// Whoever can open the settings panel must still not be able to take the lock's master key away
// or replace it without knowing it: with it gone or replaced, the lock could be switched off.
bool adminPasswordGiven(OpsDatabase &ops, const QString &password, std::optional<QString> &lockError) {
    lockError.reset();
    if (ops.adminPasswordMatches(password)) return true;
    lockError = QStringLiteral("관리 비밀번호가 올바르지 않습니다.");
    return false;
}

}  // namespace

bool HrController::deleteAdminPassword(const QString &currentPassword) {
    if (!adminPasswordGiven(store_->ops(), currentPassword, lockError_)) {
        notify();
        return false;
    }
    deleteAccessPassword(kAdminScope, QString());
    return true;
}

bool HrController::replaceAdminPassword(const QString &currentPassword, const QString &newPassword) {
    if (!adminPasswordGiven(store_->ops(), currentPassword, lockError_)) {
        notify();
        return false;
    }
    setAccessPassword(newPassword, QString(), kAdminScope);
    return true;
}
