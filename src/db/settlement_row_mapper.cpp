/*
 * Turns one database row into a leave-allowance, severance or year-end record, column by column,
 * converting each value with the helpers from db_utils. Leave-allowance and severance columns are
 * assigned by hand, while the year-end amounts go through a table that pairs each column name with
 * the member that stores it. The year-end reader loops over that table, and yearEndAmounts() hands
 * the same table to callers, so both sides share one column list and one order. Nothing is kept
 * between calls.
 */
#include "db/settlement_row_mapper.h"

#include "db/db_utils.h"

namespace {

using P = YearEndPayrollSnap;
using X = YearEndExtras;
using T = YearEndTaxResult;

// Each entry sets exactly one of the three member pointers and leaves the others null, which is
// how of() knows which part holds the amount. A column can sit in a different part from its
// neighbour: "meal" belongs to the payroll snapshot, but "meal_tax_free" to the tax result. A new
// amount column needs an entry here to be read by yearEnd().
constexpr SettlementRowMapper::YearEndAmount kYearEndAmounts[] = {
    {.column = "gross_pay", .payroll = &P::grossPay},
    {.column = "meal", .payroll = &P::meal},
    {.column = "meal_tax_free", .tax = &T::mealTaxFree},
    {.column = "national_pension", .payroll = &P::nationalPension},
    {.column = "health", .payroll = &P::health},
    {.column = "long_term_care", .payroll = &P::longTermCare},
    {.column = "employment", .payroll = &P::employment},
    {.column = "withheld_income_tax", .payroll = &P::withheldIncomeTax},
    {.column = "withheld_local_tax", .payroll = &P::withheldLocalTax},
    {.column = "other_earned", .extras = &X::otherEarned},
    {.column = "credit_card", .extras = &X::creditCard},
    {.column = "debit_card", .extras = &X::debitCard},
    {.column = "cash_receipt", .extras = &X::cashReceipt},
    {.column = "medical", .extras = &X::medical},
    {.column = "education", .extras = &X::education},
    {.column = "donation", .extras = &X::donation},
    {.column = "housing_loan", .extras = &X::housingLoan},
    {.column = "pension_savings", .extras = &X::pensionSavings},
    {.column = "earned_deduction", .tax = &T::earnedDeduction},
    {.column = "income_deduction", .tax = &T::incomeDeduction},
    {.column = "earned_income", .tax = &T::earnedIncome},
    {.column = "tax_base", .tax = &T::taxBase},
    {.column = "calculated_tax", .tax = &T::calculatedTax},
    {.column = "tax_credit", .tax = &T::taxCredit},
    {.column = "determined_tax", .tax = &T::determinedTax},
    {.column = "determined_local_tax", .tax = &T::determinedLocalTax},
    {.column = "income_tax_diff", .tax = &T::incomeTaxDiff},
    {.column = "local_tax_diff", .tax = &T::localTaxDiff},
};

}  // namespace

// Follows the one pointer that is set. Payroll is tested first, then extras, and tax is used
// without a test, so an entry with no pointer at all would dereference a null member pointer. For
// "credit_card", payroll is null and extras is set, so the result refers to s.extras.creditCard.
// The reference lets the caller assign through it and lasts only as long as s.
qint64 &SettlementRowMapper::YearEndAmount::of(YearEndSettlement &s) const {
    if (payroll) return s.payroll.*payroll;
    if (extras) return s.extras.*extras;
    return s.tax.*tax;
}

// Same choice of part as the writable overload, but returns a copy, for records that are only
// read.
qint64 SettlementRowMapper::YearEndAmount::of(const YearEndSettlement &s) const {
    if (payroll) return s.payroll.*payroll;
    if (extras) return s.extras.*extras;
    return s.tax.*tax;
}

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const SettlementRowMapper::YearEndAmount> SettlementRowMapper::yearEndAmounts() {
    return kYearEndAmounts;
}

LeaveAllowanceSettlement SettlementRowMapper::leaveAllowance(const SqlRow &row) {
    LeaveAllowanceSettlement s;
    s.id = asInt(row["id"]);
    s.employeeId = asInt(row["employee_id"]);
    s.year = asInt(row["year"]);
    s.kind = asString(row["kind"]);
    s.asOfDate = asString(row["as_of_date"]);
    // Designated initializers must follow the field order of LeaveAllowanceCalcResult, so
    // reordering that struct means reordering these lines.
    s.result = LeaveAllowanceCalcResult{
        .granted = asDouble(row["granted_days"]),
        .used = asDouble(row["used_days"]),
        .remaining = asDouble(row["remaining_days"]),
        .manual = asBool(row["remaining_manual"]),
        .dailyWage = asInt(row["daily_wage"]),
        .amount = asInt(row["amount"]),
    };
    s.status = asString(row["status"]);
    s.note = asStringOrNull(row["note"]);
    s.calculatedAt = asStringOrNull(row["calculated_at"]);
    s.confirmedAt = asStringOrNull(row["confirmed_at"]);
    s.payrollId = asIntOrNull(row["payroll_id"]);
    s.postedAt = asStringOrNull(row["posted_at"]);
    s.employeeNo = asStringOrNull(row["employee_no"]);
    s.employeeName = asStringOrNull(row["employee_name"]);
    s.departmentName = asStringOrNull(row["department_name"]);
    s.resignDate = asStringOrNull(row["resign_date"]);
    return s;
}

SeveranceSettlement SettlementRowMapper::severance(const SqlRow &row) {
    SeveranceSettlement s;
    s.id = asInt(row["id"]);
    s.employeeId = asInt(row["employee_id"]);
    s.kind = asString(row["kind"]);
    s.asOfDate = asString(row["as_of_date"]);
    s.hireDateSnapshot = asString(row["hire_date_snapshot"]);
    // The as-of date has one column but two homes, the record and its result. It is copied from
    // the field set just above, so that assignment must come first.
    s.result.asOfDate = s.asOfDate;
    s.result.serviceDays = asInt(row["service_days"]);
    s.result.serviceYears = asDouble(row["service_years"]);
    s.result.underOneYear = asBool(row["under_one_year"]);
    s.result.wage3mTotal = asInt(row["wage_3m_total"]);
    s.result.usedFallbackWages = asBool(row["used_fallback_wages"]);
    s.result.wage3mManual = asBool(row["wage_3m_manual"]);
    s.result.avgWageDaily = asInt(row["avg_wage_daily"]);
    s.result.ordinaryWageDaily = asInt(row["ordinary_wage_daily"]);
    s.result.usedWageDaily = asInt(row["used_wage_daily"]);
    s.result.amount = asInt(row["amount"]);
    s.reason = asStringOrNull(row["reason"]);
    s.status = asString(row["status"]);
    s.note = asStringOrNull(row["note"]);
    s.calculatedAt = asStringOrNull(row["calculated_at"]);
    s.confirmedAt = asStringOrNull(row["confirmed_at"]);
    s.employeeNo = asStringOrNull(row["employee_no"]);
    s.employeeName = asStringOrNull(row["employee_name"]);
    s.departmentName = asStringOrNull(row["department_name"]);
    // Separate from hire_date_snapshot, which is read from its own column, so the two dates can
    // differ on one record.
    s.hireDate = asStringOrNull(row["hire_date"]);
    s.resignDate = asStringOrNull(row["resign_date"]);
    return s;
}

YearEndSettlement SettlementRowMapper::yearEnd(const SqlRow &row) {
    YearEndSettlement y;
    y.id = asInt(row["id"]);
    y.year = asInt(row["year"]);
    y.employeeId = asInt(row["employee_id"]);
    y.status = asString(row["status"]);
    y.payroll.payrollMonths = static_cast<int>(asInt(row["payroll_months"]));
    y.payroll.usedDraftPayrolls = asBool(row["used_draft_payrolls"]);
    // Fills payroll, extras and tax in one pass, since of() returns a reference into whichever
    // part owns the column.
    for (const YearEndAmount &amount : kYearEndAmounts) amount.of(y) = asInt(row[amount.column]);
    // The year-end note lives in the extras and is read as plain text, not as an optional like the
    // notes of the other two settlements.
    y.extras.note = asString(row["note"]);
    y.calculatedAt = asStringOrNull(row["calculated_at"]);
    y.confirmedAt = asStringOrNull(row["confirmed_at"]);
    y.employeeNo = asStringOrNull(row["employee_no"]);
    y.employeeName = asStringOrNull(row["employee_name"]);
    y.departmentName = asStringOrNull(row["department_name"]);
    return y;
}
