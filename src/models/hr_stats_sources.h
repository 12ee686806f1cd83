#pragma once

#include "models/attendance_record.h"
#include "models/dashboard_snapshot.h"
#include "models/employee.h"
#include "models/labor_cost_period.h"
#include "models/payroll.h"

#include <QList>

// What the real statistics are counted from, as the stores read it.
struct HrStatsSources {
    QList<Employee> employees;  // every employment status
    DashboardSnapshot dashboard;
    QList<LaborCostPeriod> laborMonths;  // every pay month of the scanned years, oldest first
    QList<Payroll> newestPayrolls;       // the payrolls of the newest pay month
    QList<AttendanceRecord> attendance;  // the last 91 days
};
