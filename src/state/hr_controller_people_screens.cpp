#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/vault_database.h"
#include "models/stored_codes.h"

#include <algorithm>

std::vector<AuditLog> HrController::auditLogs(const std::optional<QString> &entityType,
                                              const QString &search) const {
    return store_->ops().auditLogs(entityType, search);
}

std::vector<RosterRow> HrController::rosterRows(bool includePii, std::optional<qint64> departmentId,
                                                std::optional<qint64> positionId,
                                                const QString &status,
                                                const QString &employmentType) const {
    return store_->rosterRows(includePii, departmentId, positionId, status, employmentType);
}

std::vector<EmploymentType> HrController::activeEmploymentTypes() const {
    return store_->org().employmentTypes(true);
}

PayProfile HrController::payProfileOf(qint64 employeeId) const {
    return store_->ops().payProfile(employeeId);
}

QList<FixedAllowanceAmount> HrController::fixedAllowancesOf(qint64 employeeId) const {
    return store_->vault().fixedAllowances(employeeId);
}

PayrollRates HrController::payrollRates() const { return store_->ops().payrollRates(); }

std::vector<AllowanceType> HrController::fixedAllowanceTypes() const {
    // Pay lines the calculation makes itself never take a fixed amount here.
    const auto computed = [](const QString &code) {
        return std::any_of(PayLineCode::reserved.begin(), PayLineCode::reserved.end(),
                           [&](const char *reserved) { return code == QLatin1String(reserved); });
    };
    std::vector<AllowanceType> types;
    for (const AllowanceType &type : store_->ops().allowanceTypes()) {
        if (type.isFixed && !computed(type.code)) types.push_back(type);
    }
    return types;
}
