#pragma once

#include "db/sql_row.h"
#include "models/leave_allowance_settlement.h"
#include "models/severance_settlement.h"
#include "models/year_end_settlement.h"

#include <span>

// Rows of the three settlement tables to records; joined names are read when present.
class SettlementRowMapper {
public:
    SettlementRowMapper() = delete;

    // A whole-won column of a year-end settlement and the field of the one part that holds it.
    struct YearEndAmount {
        const char *column;
        qint64 YearEndPayrollSnap::*payroll = nullptr;
        qint64 YearEndExtras::*extras = nullptr;
        qint64 YearEndTaxResult::*tax = nullptr;

        qint64 &of(YearEndSettlement &s) const;
        qint64 of(const YearEndSettlement &s) const;
    };
    // The amount columns in table order, from `gross_pay` to `local_tax_diff`.
    static std::span<const YearEndAmount> yearEndAmounts();

    static LeaveAllowanceSettlement leaveAllowance(const SqlRow &row);
    static SeveranceSettlement severance(const SqlRow &row);
    static YearEndSettlement yearEnd(const SqlRow &row);
};
