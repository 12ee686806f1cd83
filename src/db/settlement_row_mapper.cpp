#include "db/settlement_row_mapper.h"

#include "db/db_utils.h"

namespace {

using Y = YearEndSettlement;

constexpr SettlementRowMapper::YearEndAmount kYearEndAmounts[] = {
    {"gross_pay", &Y::grossPay},
    {"meal", &Y::meal},
    {"meal_tax_free", &Y::mealTaxFree},
    {"national_pension", &Y::nationalPension},
    {"health", &Y::health},
    {"long_term_care", &Y::longTermCare},
    {"employment", &Y::employment},
    {"withheld_income_tax", &Y::withheldIncomeTax},
    {"withheld_local_tax", &Y::withheldLocalTax},
    {"other_earned", &Y::otherEarned},
    {"credit_card", &Y::creditCard},
    {"debit_card", &Y::debitCard},
    {"cash_receipt", &Y::cashReceipt},
    {"medical", &Y::medical},
    {"education", &Y::education},
    {"donation", &Y::donation},
    {"housing_loan", &Y::housingLoan},
    {"pension_savings", &Y::pensionSavings},
    {"earned_deduction", &Y::earnedDeduction},
    {"income_deduction", &Y::incomeDeduction},
    {"earned_income", &Y::earnedIncome},
    {"tax_base", &Y::taxBase},
    {"calculated_tax", &Y::calculatedTax},
    {"tax_credit", &Y::taxCredit},
    {"determined_tax", &Y::determinedTax},
    {"determined_local_tax", &Y::determinedLocalTax},
    {"income_tax_diff", &Y::incomeTaxDiff},
    {"local_tax_diff", &Y::localTaxDiff},
};

}  // namespace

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
    s.grantedDays = asDouble(row["granted_days"]);
    s.usedDays = asDouble(row["used_days"]);
    s.remainingDays = asDouble(row["remaining_days"]);
    s.remainingManual = asBool(row["remaining_manual"]);
    s.dailyWage = asInt(row["daily_wage"]);
    s.amount = asInt(row["amount"]);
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
    s.serviceDays = asInt(row["service_days"]);
    s.serviceYears = asDouble(row["service_years"]);
    s.avgWageDaily = asInt(row["avg_wage_daily"]);
    s.ordinaryWageDaily = asInt(row["ordinary_wage_daily"]);
    s.usedWageDaily = asInt(row["used_wage_daily"]);
    s.wage3mTotal = asInt(row["wage_3m_total"]);
    s.wage3mManual = asBool(row["wage_3m_manual"]);
    s.amount = asInt(row["amount"]);
    s.usedFallbackWages = asBool(row["used_fallback_wages"]);
    s.underOneYear = asBool(row["under_one_year"]);
    s.reason = asStringOrNull(row["reason"]);
    s.status = asString(row["status"]);
    s.note = asStringOrNull(row["note"]);
    s.calculatedAt = asStringOrNull(row["calculated_at"]);
    s.confirmedAt = asStringOrNull(row["confirmed_at"]);
    s.employeeNo = asStringOrNull(row["employee_no"]);
    s.employeeName = asStringOrNull(row["employee_name"]);
    s.departmentName = asStringOrNull(row["department_name"]);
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
    y.payrollMonths = asInt(row["payroll_months"]);
    y.usedDraftPayrolls = asBool(row["used_draft_payrolls"]);
    for (const YearEndAmount &amount : kYearEndAmounts) y.*amount.field = asInt(row[amount.column]);
    y.note = asStringOrNull(row["note"]);
    y.calculatedAt = asStringOrNull(row["calculated_at"]);
    y.confirmedAt = asStringOrNull(row["confirmed_at"]);
    y.employeeNo = asStringOrNull(row["employee_no"]);
    y.employeeName = asStringOrNull(row["employee_name"]);
    y.departmentName = asStringOrNull(row["department_name"]);
    return y;
}
