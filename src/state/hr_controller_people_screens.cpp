/*
 * Picks the allowance types for which a screen may offer a fixed amount per employee.
 */
#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"

#include <algorithm>

std::vector<AllowanceType> HrController::fixedAllowanceTypes() const {
    // Pay lines the calculation makes itself never take a fixed amount here.
    const auto computed = [](const QString &code) {
        return std::any_of(PayLineCode::reserved.begin(), PayLineCode::reserved.end(),
                           [&](const char *reserved) { return code == QLatin1String(reserved); });
    };
    std::vector<AllowanceType> types;
    for (const AllowanceType &type : store().ops().allowanceTypes()) {
        // Both conditions must hold: a type marked fixed is still left out when its code is among
        // the reserved ones. Store order is kept.
        if (type.isFixed && !computed(type.code)) types.push_back(type);
    }
    return types;
}
