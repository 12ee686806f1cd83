/*
 * Labels a leave type by its pay, then by whichever flags apply.
 */
#include "models/leave_type.h"

#include "models/flag_summary.h"

QString LeaveType::extra() const {
    return flagSummary(isPaid ? "유급" : "무급",
                       {{deductsAnnual, "연차차감"}, {!isActive, "미사용"}});
}
