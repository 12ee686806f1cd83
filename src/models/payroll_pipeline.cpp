/*
 * Tells from the stored status how far a pay month has come; an absent status fails each check.
 */
#include "models/payroll_pipeline.h"

#include "models/stored_codes.h"

// The steps nest: CONFIRMED passes this and confirmed() but not paid(), while PAID passes all
// three.
bool PayrollPipeline::calculated() const {
    return periodStatus && (*periodStatus == PayrollPeriodStatus::calculated ||
                            isPayrollPeriodLocked(*periodStatus));
}

bool PayrollPipeline::confirmed() const {
    return periodStatus && isPayrollPeriodLocked(*periodStatus);
}

// A locked month counts as paid although nothing sets that status.
bool PayrollPipeline::paid() const {
    return periodStatus && (*periodStatus == PayrollPeriodStatus::paid ||
                            *periodStatus == PayrollPeriodStatus::locked);
}
