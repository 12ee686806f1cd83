/*
 * Builds the short flag summary text of an allowance type.
 */
#include "models/allowance_type.h"

#include "models/flag_summary.h"

QString AllowanceType::extra() const {
    return flagSummary(isTaxable ? "과세" : "비과세", {{isFixed, "고정"}, {!isActive, "미사용"}});
}
