#pragma once

#include "db/sql_row.h"
#include "models/payroll.h"
#include "models/payroll_item.h"
#include "models/payroll_period.h"

// Rows of the pay month, payroll and pay line tables to records.
class PayrollRowMapper {
public:
    PayrollRowMapper() = delete;

    // Head count and net total come from the select's computed columns.
    static PayrollPeriod period(const SqlRow &row);
    // Employee and department names are read when the select joins them.
    static Payroll payroll(const SqlRow &row);
    static PayrollItem item(const SqlRow &row);
};
