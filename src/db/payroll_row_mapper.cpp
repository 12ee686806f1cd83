/*
 * Builds one record from one result row, reading each column by name, so a select may order its
 * columns freely but must keep these names, aliases included. The three functions share no state
 * and run no query. Stored codes and totals are copied as they are, with no check or
 * recalculation.
 */
#include "db/payroll_row_mapper.h"

#include "db/db_utils.h"

PayrollPeriod PayrollRowMapper::period(const SqlRow &row) {
    PayrollPeriod p;
    p.id = asInt(row["id"]);
    p.year = asInt(row["year"]);
    p.month = asInt(row["month"]);
    p.periodStart = asString(row["period_start"]);
    p.periodEnd = asString(row["period_end"]);
    p.payDate = asString(row["pay_date"]);
    p.status = asString(row["status"]);
    // A month that is not closed has no closing time, so this column and the note use the
    // null-aware read instead of asString.
    p.closedAt = asStringOrNull(row["closed_at"]);
    p.note = asStringOrNull(row["note"]);
    p.employeeCount = asInt(row["employee_count"]);
    p.netTotal = asInt(row["net_total"]);
    return p;
}

Payroll PayrollRowMapper::payroll(const SqlRow &row) {
    Payroll p;
    p.id = asInt(row["id"]);
    p.payrollPeriodId = asInt(row["payroll_period_id"]);
    p.employeeId = asInt(row["employee_id"]);
    // Day counts are read as doubles because leave can take half a day; the minute counts below
    // are whole numbers.
    p.workDays = asDouble(row["work_days"]);
    p.paidLeaveDays = asDouble(row["paid_leave_days"]);
    p.unpaidLeaveDays = asDouble(row["unpaid_leave_days"]);
    p.absentDays = asDouble(row["absent_days"]);
    p.overtimeMinutes = asInt(row["overtime_minutes"]);
    p.workMinutes = asInt(row["work_minutes"]);
    p.nightMinutes = asInt(row["night_minutes"]);
    p.holidayMinutes = asInt(row["holiday_minutes"]);
    p.grossPay = asInt(row["gross_pay"]);
    p.totalDeduction = asInt(row["total_deduction"]);
    p.netPay = asInt(row["net_pay"]);
    p.status = asString(row["status"]);
    // These three come from joined tables, not the payroll row itself, hence the null-aware reads.
    p.employeeNo = asStringOrNull(row["employee_no"]);
    p.employeeName = asStringOrNull(row["employee_name"]);
    p.departmentName = asStringOrNull(row["department_name"]);
    return p;
}

PayrollItem PayrollRowMapper::item(const SqlRow &row) {
    PayrollItem item;
    item.id = asInt(row["id"]);
    item.payrollId = asInt(row["payroll_id"]);
    item.itemKind = asString(row["item_kind"]);
    item.typeCode = asString(row["type_code"]);
    item.typeName = asString(row["type_name"]);
    item.amount = asInt(row["amount"]);
    item.isManual = asBool(row["is_manual"]);
    item.basis = asString(row["basis"]);
    return item;
}
