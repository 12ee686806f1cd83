/*
 * Copies database rows into attendance and leave records, one function per record, without running
 * queries or keeping state. Columns are looked up by name, so a select must use the same column
 * names or aliases. How NULL is treated differs by field: some stay absent, some take a default
 * and the rest go through the plain conversion helpers.
 */
#include "db/work_row_mapper.h"

#include "db/db_utils.h"
#include "models/stored_codes.h"

AttendanceRecord WorkRowMapper::attendance(const SqlRow &row) {
    AttendanceRecord r;
    r.id = asInt(row["id"]);
    r.employeeId = asInt(row["employee_id"]);
    r.workDate = asString(row["work_date"]);
    // The punches stay optional because attendanceMonthGaps tests only whether a value is there,
    // not what it says.
    r.clockIn = asStringOrNull(row["clock_in"]);
    r.clockOut = asStringOrNull(row["clock_out"]);
    r.workMinutes = asInt(row["work_minutes"]);
    r.overtimeMinutes = asInt(row["overtime_minutes"]);
    r.nightMinutes = asInt(row["night_minutes"]);
    r.lateMinutes = asInt(row["late_minutes"]);
    r.status = asString(row["status"]);
    r.note = asStringOrNull(row["note"]);
    r.compInLieu = asBool(row["comp_in_lieu"]);
    r.compDays = asDouble(row["comp_days"]);
    r.employeeNo = asStringOrNull(row["employee_no"]);
    r.employeeName = asStringOrNull(row["employee_name"]);
    r.departmentName = asStringOrNull(row["department_name"]);
    return r;
}

WorkRule WorkRowMapper::workRule(const SqlRow &row) {
    WorkRule r;
    r.id = asInt(row["id"]);
    // A rule without an employee keeps the id absent, so it does not turn into employee 0.
    r.employeeId = asIntOrNull(row["employee_id"]);
    r.startTime = asString(row["start_time"], QStringLiteral("09:00"));
    r.endTime = asString(row["end_time"], QStringLiteral("18:00"));
    r.breakMinutes = asInt(row["break_minutes"], 60);
    r.lateGraceMinutes = asInt(row["late_grace_minutes"], 5);
    r.weeklyHours = asDouble(row["weekly_hours"], 40.0);
    return r;
}

LeaveType WorkRowMapper::leaveType(const SqlRow &row) {
    LeaveType t;
    t.id = asInt(row["id"]);
    t.code = asString(row["code"]);
    t.name = asString(row["name"]);
    t.isPaid = asBool(row["is_paid"]);
    t.deductsAnnual = asBool(row["deducts_annual"]);
    // NULL skips the conversion and leaves the field as LeaveType initialises it.
    if (!row["default_days"].isNull()) t.defaultDays = asDouble(row["default_days"]);
    t.isActive = asBool(row["is_active"]);
    return t;
}

LeaveBalance WorkRowMapper::leaveBalance(const SqlRow &row) {
    LeaveBalance b;
    b.employeeId = asInt(row["employee_id"]);
    b.year = asInt(row["year"]);
    b.leaveTypeId = asInt(row["leave_type_id"]);
    // The four day figures are copied separately; no remaining total is worked out here. They are
    // doubles, so fractions of a day survive.
    b.grantedDays = asDouble(row["granted_days"]);
    b.usedDays = asDouble(row["used_days"]);
    b.carriedDays = asDouble(row["carried_days"]);
    b.expiredDays = asDouble(row["expired_days"]);
    b.employeeName = asStringOrNull(row["employee_name"]);
    b.leaveTypeName = asStringOrNull(row["leave_type_name"]);
    return b;
}

LeaveRequest WorkRowMapper::leaveRequest(const SqlRow &row) {
    LeaveRequest r;
    r.id = asInt(row["id"]);
    r.employeeId = asInt(row["employee_id"]);
    r.startDate = asString(row["start_date"]);
    r.endDate = asString(row["end_date"]);
    r.days = asDouble(row["days"]);
    r.reason = asStringOrNull(row["reason"]);
    // A NULL half_day reads as a full-day request.
    r.halfDay = asString(row["half_day"], QString::fromLatin1(HalfDay::full));
    r.status = asString(row["status"]);
    r.requestedAt = asString(row["requested_at"]);
    r.reviewComment = asStringOrNull(row["review_comment"]);
    r.employeeName = asStringOrNull(row["employee_name"]);
    r.leaveTypeName = asStringOrNull(row["leave_type_name"]);
    return r;
}

Holiday WorkRowMapper::holiday(const SqlRow &row) {
    Holiday h;
    h.id = asInt(row["id"]);
    h.holidayDate = asString(row["holiday_date"]);
    h.name = asString(row["name"]);
    // A NULL flag means paid here, unlike the flags in leaveType, which go straight through
    // asBool.
    h.isPaid = row["is_paid"].isNull() || asBool(row["is_paid"]);
    return h;
}
