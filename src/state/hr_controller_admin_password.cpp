#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "models/stored_codes.h"

// Whoever can open the settings panel must still not be able to take the lock's master key away
// or replace it without knowing it: with it gone or replaced, the lock could be switched off.
bool HrController::confirmAdminPassword(const QString &password) {
    lockError_.reset();
    if (store_->ops().adminPasswordMatches(password)) return true;
    lockError_ = QStringLiteral("관리 비밀번호가 올바르지 않습니다.");
    notify();
    return false;
}

bool HrController::deleteAdminPassword(const QString &currentPassword) {
    if (!confirmAdminPassword(currentPassword)) return false;
    deleteAccessPassword(AccessScope::admin, QString());
    return true;
}

bool HrController::replaceAdminPassword(const QString &currentPassword,
                                        const QString &newPassword) {
    if (!confirmAdminPassword(currentPassword)) return false;
    setAccessPassword(newPassword, QString(), AccessScope::admin);
    return true;
}
