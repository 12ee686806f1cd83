#pragma once

#include "models/leave_allowance_calc_input.h"
#include "models/leave_allowance_calc_result.h"

// The allowance for unused annual leave, priced at the ordinary daily wage.
class LeaveAllowance {
public:
    LeaveAllowance() = delete;

    static LeaveAllowanceCalcResult calculate(const LeaveAllowanceCalcInput &input);
};
