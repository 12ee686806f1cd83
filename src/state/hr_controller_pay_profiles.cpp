#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "db/locked_month_watch.h"
#include "db/ops_database.h"
#include "models/audit_codes.h"
#include "models/locked_month_notice.h"

namespace {

bool sameSettings(const PayProfile &a, const PayProfile &b) {
    return a.weeklyHours == b.weeklyHours && a.weeklyDays == b.weeklyDays &&
           a.deductNp == b.deductNp && a.deductHi == b.deductHi && a.deductLtc == b.deductLtc &&
           a.deductEi == b.deductEi && a.taxType == b.taxType && a.taxFacts == b.taxFacts;
}

}  // namespace

QString HrController::updatePayProfile(const PayProfile &profile, const QString &detail) {
    const bool changed = !sameSettings(store_->ops().payProfile(profile.employeeId), profile);
    // An unchanged profile leaves every month as it was: no month is worked out for it.
    std::optional<LockedMonthWatch> watch;
    if (changed) watch.emplace(store_->ops(), store_->vault(), profile.employeeId);
    // The store keeps what the clerk set here from the part-time defaults.
    store_->ops().profiles().saveEditedProfile(profile);
    if (changed)
        writeAudit(AuditAction::payProfileUpdate, AuditEntity::employee, profile.employeeId,
                   detail);
    reload();
    return watch ? LockedMonthNotice::text(watch->changed()) : QString();
}
