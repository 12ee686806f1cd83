/*
 * Words the statutory flag either way, but the active flag only when off.
 */
#include "models/deduction_type.h"

#include "models/flag_summary.h"

QString DeductionType::extra() const {
    return flagSummary(isStatutory ? "법정" : "약정", {{!isActive, "미사용"}});
}
