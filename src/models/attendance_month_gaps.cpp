/*
 * Counts the distinct employees behind a list of gaps, so one person missing three days counts
 * once and an empty list gives 0.
 */
#include "models/attendance_month_gaps.h"

#include <set>

namespace {

qint64 distinctEmployees(const QList<AttendanceGap> &gaps) {
    std::set<qint64> ids;
    for (const auto &gap : gaps) {
        ids.insert(gap.employeeId);
    }
    return static_cast<qint64>(ids.size());
}

}  // namespace

qint64 AttendanceMonthGaps::missingEmployeeCount() const { return distinctEmployees(missing); }

qint64 AttendanceMonthGaps::openClockEmployeeCount() const { return distinctEmployees(openClock); }
