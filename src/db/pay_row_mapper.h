#pragma once

#include "db/sql_row.h"
#include "models/allowance_type.h"
#include "models/deduction_type.h"
#include "models/pay_profile.h"

// Rows of the pay profile and pay-code tables to records.
class PayRowMapper {
public:
    PayRowMapper() = delete;

    // Joined employee and department names are read when the select carries them.
    static PayProfile payProfile(const SqlRow &row);
    static AllowanceType allowanceType(const SqlRow &row);
    static DeductionType deductionType(const SqlRow &row);
};
