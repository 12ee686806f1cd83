#pragma once

#include "db/sql_row.h"
#include "models/attendance_record.h"
#include "models/holiday.h"
#include "models/leave_balance.h"
#include "models/leave_request.h"
#include "models/leave_type.h"
#include "models/work_rule.h"

// Rows of the attendance and leave tables to records. Joined names are read when the select
// carries them and stay absent otherwise.
class WorkRowMapper {
public:
    WorkRowMapper() = delete;

    static AttendanceRecord attendance(const SqlRow &row);
    // NULL columns take the built-in rule's values.
    static WorkRule workRule(const SqlRow &row);
    static LeaveType leaveType(const SqlRow &row);
    static LeaveBalance leaveBalance(const SqlRow &row);
    static LeaveRequest leaveRequest(const SqlRow &row);
    static Holiday holiday(const SqlRow &row);
};
