/*
 * Checks the attendance sums, day sets and leave spans that a payroll run reads from the database.
 * A test adds rows for one employee, usually with rows outside the range or of a second employee
 * as traps, and queries March 2025 with text dates. The fixture is the payroll run's own under
 * another name, and addAttendance takes work, overtime and night minutes in that order. Ranges
 * include both end days.
 */
#include "payroll_run_fixture.h"

#include "utils/app_error.h"

#include <algorithm>

namespace {

using AttendanceFiguresTest = PayrollRunTest;

// Dates are ISO text, year first and zero-padded, so comparing them as text gives calendar order.
const QString kFrom = QStringLiteral("2025-03-01");
const QString kTo = QStringLiteral("2025-03-31");

TEST_F(AttendanceFiguresTest, HolidayAndInLieuDaysLeaveTheOvertimeSum) {
    const qint64 id = addEmployee("E1", "2020-01-01").id;
    const qint64 other = addEmployee("E2", "2020-01-01").id;
    addHoliday("2025-03-03");
    addAttendance(id, "2025-03-04", "NORMAL", 540, 60, 30);
    addAttendance(id, "2025-03-05", "LATE", 500, 20, 0);
    // A day compensated in lieu keeps its 600 minutes in the work sum, but its 120 overtime
    // minutes are left out, as they are repaid in time.
    addAttendance(id, "2025-03-06", "NORMAL", 600, 120, 0, /*compInLieu*/ true);
    // The status says NORMAL, yet the holiday list decides: its 300 minutes count as holiday work
    // and its 45 overtime minutes drop out of the overtime sum.
    addAttendance(id, "2025-03-03", "NORMAL", 300, 45, 0);  // a weekday listed as a holiday
    addAttendance(id, "2025-03-09", "HOLIDAY", 600, 90, 60);
    // Work on a holiday that is compensated in lieu counts in the work sum only, so these 240
    // minutes are in neither the holiday nor the overtime figure.
    addAttendance(id, "2025-03-08", "HOLIDAY", 240, 0, 0, /*compInLieu*/ true);
    addAttendance(id, "2025-03-10", "ABSENT");
    addAttendance(id, "2025-02-28", "NORMAL", 480, 60, 0);  // before the range
    addAttendance(other, "2025-03-04", "NORMAL", 480, 600, 0);

    EXPECT_EQ(ops->attendanceFigures().workMinutes(id, kFrom, kTo),
              540 + 500 + 600 + 300 + 600 + 240);
    // Night minutes are summed whatever the kind of day: 30 from the ordinary Tuesday and 60 from
    // the holiday.
    EXPECT_EQ(ops->attendanceFigures().nightMinutes(id, kFrom, kTo), 90);
    EXPECT_EQ(ops->attendanceFigures().overtimeMinutes(id, kFrom, kTo), 60 + 20);
    EXPECT_EQ(ops->attendanceFigures().holidayWorkMinutes(id, kFrom, kTo), 300 + 600);
    // One entry per holiday worked, which keeps the day boundaries that the sum of 900 loses.
    EXPECT_EQ(ops->attendanceFigures().holidayWorkMinutesByDay(id, kFrom, kTo),
              (QList<int>{300, 600}));
    // Inclusive at both ends.
    EXPECT_EQ(ops->attendanceFigures().workMinutes(id, "2025-03-04", "2025-03-05"), 1040);
    // A range of one day finds the row that the March range left out.
    EXPECT_EQ(ops->attendanceFigures().overtimeMinutes(id, "2025-02-28", "2025-02-28"), 60);
}

TEST_F(AttendanceFiguresTest, OnlyWorkingStatusesAreAttended) {
    const qint64 id = addEmployee("E1", "2020-01-01").id;
    addAttendance(id, "2025-03-03", "NORMAL", 480);
    addAttendance(id, "2025-03-04", "LATE", 470);
    addAttendance(id, "2025-03-05", "EARLY_LEAVE", 300);
    addAttendance(id, "2025-03-06", "ABSENT");
    addAttendance(id, "2025-03-07", "LEAVE");
    // Holiday work has minutes but is not an attended day, and the LEAVE day before it is neither
    // attended nor absent.
    addAttendance(id, "2025-03-08", "HOLIDAY", 200);
    addAttendance(id, "2025-03-11", "ABSENT");
    addAttendance(id, "2025-04-01", "ABSENT");

    EXPECT_EQ(ops->attendanceFigures().attendedDays(id, kFrom, kTo), 3);
    EXPECT_EQ(ops->attendanceFigures().attendedDates(id, kFrom, kTo),
              (QSet<QString>{"2025-03-03", "2025-03-04", "2025-03-05"}));
    EXPECT_EQ(ops->attendanceFigures().absentDates(id, kFrom, kTo),
              (QSet<QString>{"2025-03-06", "2025-03-11"}));
}

TEST_F(AttendanceFiguresTest, ApprovedLeaveOverlappingTheRangeComesWhole) {
    const qint64 id = addEmployee("E1", "2020-01-01").id;
    const qint64 other = addEmployee("E2", "2020-01-01").id;
    // Starts in February and ends in March, so both months return it with its full dates and 2
    // days. A caller has to work out which part belongs to its month.
    addLeave(id, true, "2025-02-28", "2025-03-03", 2);
    addLeave(id, false, "2025-03-20", "2025-03-20", 0.5, "APPROVED", "AM");
    addLeave(id, true, "2025-03-12", "2025-03-12", 1, "PENDING");
    addLeave(id, true, "2025-03-13", "2025-03-13", 1, "REJECTED");
    addLeave(id, true, "2025-03-14", "2025-03-14", 1, "CANCELLED");
    addLeave(id, true, "2025-04-01", "2025-04-02", 2);
    addLeave(other, true, "2025-03-05", "2025-03-05", 1);

    // Sorts before comparing, so the test does not depend on the order in which the spans come
    // back.
    auto byStart = [](std::vector<ApprovedLeaveSpan> spans) {
        std::sort(spans.begin(), spans.end(),
                  [](const auto &a, const auto &b) { return a.start < b.start; });
        return spans;
    };
    const std::vector<ApprovedLeaveSpan> march{{"2025-02-28", "2025-03-03", 2, true},
                                               {"2025-03-20", "2025-03-20", 0.5, false}};
    EXPECT_EQ(byStart(ops->attendanceFigures().approvedLeaveSpans(id, kFrom, kTo)), march);
    // The same request, unclipped, for the month before.
    const std::vector<ApprovedLeaveSpan> february{{"2025-02-28", "2025-03-03", 2, true}};
    EXPECT_EQ(ops->attendanceFigures().approvedLeaveSpans(id, "2025-02-01", "2025-02-28"),
              february);
    // The gap between the two approved leaves holds just the pending, rejected and cancelled ones,
    // so an empty result shows that those three are left out.
    EXPECT_TRUE(
        ops->attendanceFigures().approvedLeaveSpans(id, "2025-03-04", "2025-03-19").empty());
}

// Takes no employee, since holidays are shared. The dates on both edges are in and their outer
// neighbours are out.
TEST_F(AttendanceFiguresTest, HolidayDatesOfTheRangeForEveryone) {
    addHoliday("2025-02-28");
    addHoliday("2025-03-01");
    addHoliday("2025-03-31");
    addHoliday("2025-04-01");
    EXPECT_EQ(ops->attendanceFigures().holidayDates(kFrom, kTo),
              (QSet<QString>{"2025-03-01", "2025-03-31"}));
}

TEST_F(AttendanceFiguresTest, WorkWeekdaysComeFromTheContractInForce) {
    const qint64 none = addEmployee("E1", "2020-01-01").id;
    const qint64 ended = addEmployee("E2", "2020-01-01").id;
    const qint64 changed = addEmployee("E3", "2020-01-01").id;
    addContract(ended, "2024-01-01", "6,7", QStringLiteral("2025-02-28"));
    addContract(changed, "2024-01-01", "1,2,3", std::nullopt, "EXPIRED");
    addContract(changed, "2025-03-10", "2,4", std::nullopt, "DRAFT");

    // Without a contract in force the five-day week applies, where 1 is Monday.
    EXPECT_EQ(ops->workWeekdays(none, "2025-03-31"), "1,2,3,4,5");
    // The contract ended on 28 February, so the default week returns; the next line shows that its
    // last day still counts.
    EXPECT_EQ(ops->workWeekdays(ended, "2025-03-31"), "1,2,3,4,5");
    EXPECT_EQ(ops->workWeekdays(ended, "2025-02-28"), "6,7");
    // The latest start in force wins, whatever the contract's status.
    EXPECT_EQ(ops->workWeekdays(changed, "2025-03-09"), "1,2,3");
    // The new contract takes over on its start day although it is a DRAFT, and the EXPIRED one
    // ruled until the day before because it has no end date.
    EXPECT_EQ(ops->workWeekdays(changed, "2025-03-10"), "2,4");
}

TEST_F(AttendanceFiguresTest, MinutesByDateOfANamedColumn) {
    const qint64 id = addEmployee("E1", "2020-01-01").id;
    addAttendance(id, "2025-03-03", "NORMAL", 480, 30, 45);
    // Stored minutes may have a fraction; reading cuts it off, so 90.7 becomes 90 and not 91. The
    // zero overtime of this day still gets an entry below.
    addAttendance(id, "2025-03-04", "NORMAL", 90.7, 0);
    addAttendance(id, "2025-04-01", "NORMAL", 480, 30);

    EXPECT_EQ(ops->attendanceMinutesByDate(AttendanceMinutes::work, id, kFrom, kTo),
              (std::map<QString, qint64>{{"2025-03-03", 480}, {"2025-03-04", 90}}));
    EXPECT_EQ(ops->attendanceMinutesByDate(AttendanceMinutes::overtime, id, kFrom, kTo),
              (std::map<QString, qint64>{{"2025-03-03", 30}, {"2025-03-04", 0}}));
    EXPECT_EQ(ops->attendanceMinutesByDate(AttendanceMinutes::night, id, kFrom, kTo),
              (std::map<QString, qint64>{{"2025-03-03", 45}, {"2025-03-04", 0}}));
}

TEST_F(AttendanceFiguresTest, AnEmployeeWithoutRowsGetsNothing) {
    const qint64 id = addEmployee("E1", "2020-01-01").id;
    // The second employee's row lies inside the range, so a query that forgot to filter by
    // employee would not return zeros. A SUM over no rows is NULL in SQL, yet a caller here can
    // count on 0.
    addAttendance(addEmployee("E2", "2020-01-01").id, "2025-03-03", "NORMAL", 480, 30, 30);
    EXPECT_EQ(ops->attendanceFigures().workMinutes(id, kFrom, kTo), 0);
    EXPECT_EQ(ops->attendanceFigures().nightMinutes(id, kFrom, kTo), 0);
    EXPECT_EQ(ops->attendanceFigures().overtimeMinutes(id, kFrom, kTo), 0);
    EXPECT_EQ(ops->attendanceFigures().holidayWorkMinutes(id, kFrom, kTo), 0);
    EXPECT_TRUE(ops->attendanceFigures().holidayWorkMinutesByDay(id, kFrom, kTo).isEmpty());
    EXPECT_EQ(ops->attendanceFigures().attendedDays(id, kFrom, kTo), 0);
    EXPECT_TRUE(ops->attendanceFigures().attendedDates(id, kFrom, kTo).isEmpty());
    EXPECT_TRUE(ops->attendanceFigures().absentDates(id, kFrom, kTo).isEmpty());
    EXPECT_TRUE(ops->attendanceFigures().approvedLeaveSpans(id, kFrom, kTo).empty());
    EXPECT_TRUE(ops->attendanceMinutesByDate(AttendanceMinutes::work, id, kFrom, kTo).empty());
}

}  // namespace
