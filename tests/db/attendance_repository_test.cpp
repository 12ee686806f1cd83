/*
 * Exercises the attendance side of the work repository: days entered by hand, punches, closed
 * months, range reading and work rules. Entries and punches pass through the rule that applies to
 * the employee, which turns clock times into a status and minutes; overtime taken in lieu then
 * moves the compensatory leave balance. Tests write through the repository or by SQL, and read
 * back through the record or the raw row. The built-in rule of 480 working minutes applies until a
 * company or employee rule is stored. The last tests make writes fail on purpose to show that none
 * stays half done.
 */
#include "work_store_fixture.h"

#include "db/db_utils.h"

#include <QStringList>

namespace {

// The full message is compared, so the month named in it is tested too: the guard has to name the
// month of the row being written.
const QString kMarchClosed = QStringLiteral("2025년 3월 근태가 마감되어 수정할 수 없습니다.");

}  // namespace

class AttendanceRepositoryTest : public WorkStoreTest {
protected:
    void SetUp() override {
        WorkStoreTest::SetUp();
        // A fresh employee for each test, without a contract or an own rule, so the built-in rule
        // and the five-day week apply unless a test adds something.
        emp = addEmployee(QStringLiteral("E001"));
    }

    // value() throws when the day has no row, so a record that is missing fails the test instead
    // of reading as an empty one.
    AttendanceRecord on(const QString &date) { return work->attendanceOn(emp, date).value(); }

    qint64 emp = 0;
};

// ---- Manual entry
// --------------------------------------------------------------------------------

struct ManualCase {
    const char *label;
    const char *status;
    // Not given and given but empty are separate inputs here, and the repository is expected to
    // treat them alike.
    std::optional<QString> in;
    std::optional<QString> out;
    // What the repository makes of the given status: a NORMAL day with a late clock-in, for
    // example, is stored as LATE.
    const char *storedStatus;
    qint64 work;
    qint64 overtime;
    qint64 late;
};

// Ten to fifteen o'clock is 300 minutes, less the break 240. A clock-in at 09:20 is 20 minutes
// behind, less the 5 of grace 15. Nine to twenty o'clock is 660 minutes, less the break 600, which
// is 120 more than the scheduled 480.
TEST_F(AttendanceRepositoryTest, ManualEntryComputesStatusAndMinutesFromTheRule) {
    // The built-in rule: 09:00-18:00, 60 break minutes, 5 grace minutes.
    const ManualCase cases[] = {
        {"holiday with both times is holiday work, all beyond the schedule", "HOLIDAY",
         QStringLiteral("10:00"), QStringLiteral("15:00"), "HOLIDAY", 240, 240, 0},
        {"absent ignores clock times", "ABSENT", QStringLiteral("09:00"), QStringLiteral("18:00"),
         "ABSENT", 0, 0, 0},
        {"clock-in only is late, no work yet", "NORMAL", QStringLiteral("09:20"), std::nullopt,
         "LATE", 0, 0, 15},
        {"given NORMAL becomes EARLY_LEAVE", "NORMAL", QStringLiteral("09:00"),
         QStringLiteral("17:00"), "EARLY_LEAVE", 420, 0, 0},
        {"overtime past the end", "NORMAL", QStringLiteral("09:00"), QStringLiteral("20:00"),
         "NORMAL", 600, 120, 0},
        {"empty clock texts count as not given", "NORMAL", QString(), QString(), "NORMAL", 0, 0, 0},
        {"holiday with a clock-in only keeps no minutes", "HOLIDAY", QStringLiteral("10:00"),
         std::nullopt, "HOLIDAY", 0, 0, 0},
    };
    // The order of the cases matters. They fill 3 to 9 March 2025, Monday to Sunday, so the late,
    // early and overtime cases land on Wednesday to Friday. A case inserted before them could push
    // one onto the Saturday, where work counts as overtime in full and nobody is late.
    int day = 3;
    for (const ManualCase &c : cases) {
        SCOPED_TRACE(c.label);
        const QString date = QStringLiteral("2025-03-%1").arg(day++, 2, 10, QLatin1Char('0'));
        work->saveAttendance({.employeeId = emp,
                              .workDate = date,
                              .status = QString::fromLatin1(c.status),
                              .note = QStringLiteral("메모"),
                              .clockIn = c.in,
                              .clockOut = c.out,
                              .compInLieu = true});
        const AttendanceRecord r = on(date);
        EXPECT_EQ(r.status, QString::fromLatin1(c.storedStatus));
        EXPECT_EQ(r.workMinutes, c.work);
        EXPECT_EQ(r.overtimeMinutes, c.overtime);
        EXPECT_EQ(r.lateMinutes, c.late);
        // Empty texts come back as none. The absent day keeps the clock times it was given, even
        // though they earn no minutes.
        EXPECT_EQ(r.clockIn, c.in && !c.in->isEmpty() ? c.in : std::nullopt);
        EXPECT_EQ(r.clockOut, c.out && !c.out->isEmpty() ? c.out : std::nullopt);
        EXPECT_EQ(r.note, QStringLiteral("메모"));
        EXPECT_EQ(r.employeeNo, QStringLiteral("E001"));
        EXPECT_EQ(r.departmentName, QStringLiteral("개발팀"));
        // Every case asks for compensation in lieu, so this shows that a day without overtime
        // earns no compensatory time from the flag alone.
        if (c.overtime == 0) EXPECT_EQ(r.compDays, 0.0);
    }
}

TEST_F(AttendanceRepositoryTest, ManualEntryRewritesTheDayAndKeepsItsExpectedTimes) {
    addCompanyRule(QStringLiteral("08:00"), QStringLiteral("17:00"), 60);
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-04"),
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("08:00"),
                          .clockOut = QStringLiteral("17:00")});
    // The rule changes after the day was saved. Were the expected times taken anew on the second
    // save, they would read 10:00 and 19:00 below.
    conn->exec(QStringLiteral("UPDATE work_rules SET start_time = '10:00', end_time = '19:00'"));
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-04"),
                          .status = QStringLiteral("LEAVE")});

    EXPECT_EQ(count(QStringLiteral("attendance_records")), 1);
    const auto row = conn->queryOne(QStringLiteral(
        "SELECT clock_in, status, expected_clock_in, expected_clock_out, source, work_minutes "
        "FROM attendance_records"));
    // The second save gave no clock times, and that clears the old ones: an entry replaces the
    // day's times and does not merge with them.
    EXPECT_TRUE(row->at(0).isNull());
    EXPECT_EQ(asString(row->at(1)), QStringLiteral("LEAVE"));
    EXPECT_EQ(asString(row->at(2)), QStringLiteral("08:00"));
    EXPECT_EQ(asString(row->at(3)), QStringLiteral("17:00"));
    EXPECT_EQ(asString(row->at(4)), QStringLiteral("MANUAL"));
    EXPECT_EQ(asInt(row->at(5)), 0);
}

TEST_F(AttendanceRepositoryTest, CompensationInLieuMovesTheCompGrantByTheDifference) {
    const QString day = QStringLiteral("2025-03-04");
    // 120 overtime minutes of a 480-minute day.
    work->saveAttendance({.employeeId = emp,
                          .workDate = day,
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("20:00"),
                          .compInLieu = true});
    // The day earns overtime divided by the rule's working day: 120 / 480 = 0.25.
    EXPECT_DOUBLE_EQ(on(day).compDays, 0.25);
    EXPECT_TRUE(on(day).compInLieu);
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("COMP"))[0], 0.25);

    // Saving the same day again counts only the change.
    work->saveAttendance({.employeeId = emp,
                          .workDate = day,
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("22:00"),
                          .compInLieu = true});
    // Out at 22:00 makes 240 overtime minutes, 240 / 480 = 0.5. The balance rises by the missing
    // 0.25; adding the full 0.5 again would give 0.75.
    EXPECT_DOUBLE_EQ(on(day).compDays, 0.5);
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("COMP"))[0], 0.5);

    // Taking it back never lowers the grant below what was used.
    conn->exec(QStringLiteral("UPDATE leave_balances SET used_days = 0.4"));
    work->saveAttendance({.employeeId = emp,
                          .workDate = day,
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("22:00"),
                          .compInLieu = false});
    EXPECT_DOUBLE_EQ(on(day).compDays, 0.0);
    // Taking back the day's 0.5 would leave 0, but 0.4 has been used, so the grant stops there and
    // the balance does not turn negative.
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("COMP"))[0], 0.4);
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 1);
    // The later saves found the balance and spent no further id on it.
    EXPECT_EQ(scalarInt(*conn, QStringLiteral("SELECT seq FROM sqlite_sequence "
                                              "WHERE name = 'leave_balances'")),
              1);
}

TEST_F(AttendanceRepositoryTest, NoCompensationWithoutAWholeWorkingDayInTheRule) {
    // End not after start plus break: the day has no minutes to divide by.
    addCompanyRule(QStringLiteral("09:00"), QStringLiteral("10:00"), 60);
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-04"),
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("20:00"),
                          .compInLieu = true});
    // Overtime is there, so the zero compensation below comes from the rule and not from a day
    // without extra work. No balance row is opened for it either.
    EXPECT_GT(on(QStringLiteral("2025-03-04")).overtimeMinutes, 0);
    EXPECT_EQ(on(QStringLiteral("2025-03-04")).compDays, 0.0);
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 0);
}

// ---- Punches
// -------------------------------------------------------------------------------------

TEST_F(AttendanceRepositoryTest, ClockInAndOutOfAWholeDay) {
    const QString t = QStringLiteral("2025-03-12");
    const AttendanceRecord in = work->clockIn(emp, at(t, QStringLiteral("09:30")));
    EXPECT_EQ(in.workDate, t);
    EXPECT_EQ(in.clockIn, QStringLiteral("09:30"));
    EXPECT_EQ(in.status, QStringLiteral("LATE"));
    // 30 minutes behind 09:00, less 5 of grace. Work stays 0 until the clock-out, because there is
    // no end to count to.
    EXPECT_EQ(in.lateMinutes, 25);
    EXPECT_EQ(in.workMinutes, 0);

    const AttendanceRecord out = work->clockOut(emp, at(t, QStringLiteral("19:30")));
    // The clock-out completes the row that the clock-in made and adds no second one for the day.
    EXPECT_EQ(out.id, in.id);
    EXPECT_EQ(out.clockOut, QStringLiteral("19:30"));
    EXPECT_EQ(out.status, QStringLiteral("LATE"));  // late stays late
    EXPECT_EQ(out.workMinutes, 540);
    // Overtime is work beyond the scheduled 480 minutes, 540 - 480 = 60, although the clock-out
    // came 90 minutes after 18:00: the late start is made up first.
    EXPECT_EQ(out.overtimeMinutes, 60);
    // Punched days are marked PUNCH where hand entries are marked MANUAL, so the origin of a day
    // stays visible in its row.
    EXPECT_EQ(
        asString(conn->queryOne(QStringLiteral("SELECT source FROM attendance_records"))->at(0)),
        QStringLiteral("PUNCH"));
}

struct DayOffCase {
    const char *label;
    const char *date;
    const char *status;  // after the clock-in and after the clock-out
    // Checked at the clock-in, when lateness is already settled although the day's work is not yet
    // known.
    qint64 lateAtClockIn;
    qint64 work;
    qint64 overtime;
};

TEST_F(AttendanceRepositoryTest, APunchOnADayOffIsWorkBeyondTheScheduleNeverLate) {
    // The holiday is stored before the first punch, since the punch reads the calendar to decide
    // what kind of day it is.
    addHoliday(QStringLiteral("2025-03-19"), QStringLiteral("임시공휴일"));
    // Clocked in 09:30 and out 15:30 under the built-in rule (60 break minutes).
    const DayOffCase cases[] = {
        {"a Saturday of the five-day week is overtime", "2025-03-15", "NORMAL", 0, 300, 300},
        {"a Sunday is holiday work", "2025-03-16", "HOLIDAY", 0, 300, 300},
        {"a public holiday on a weekday is holiday work", "2025-03-19", "HOLIDAY", 0, 300, 300},
        {"a working Monday is late and short", "2025-03-17", "LATE", 25, 300, 0},
    };
    for (const DayOffCase &c : cases) {
        SCOPED_TRACE(c.label);
        const QString date = QString::fromLatin1(c.date);
        const AttendanceRecord in = work->clockIn(emp, at(date, QStringLiteral("09:30")));
        EXPECT_EQ(in.status, QString::fromLatin1(c.status));
        EXPECT_EQ(in.lateMinutes, c.lateAtClockIn);
        const AttendanceRecord out = work->clockOut(emp, at(date, QStringLiteral("15:30")));
        // The Monday ends at 15:30, well before 18:00, and still reads LATE: a late day does not
        // turn into an early leave.
        EXPECT_EQ(out.status, QString::fromLatin1(c.status));
        // From 09:30 to 15:30 is 360 minutes, less the break 300. On a day off there is no
        // schedule to fill first, so all 300 are overtime; on the Monday none are.
        EXPECT_EQ(out.workMinutes, c.work);
        EXPECT_EQ(out.overtimeMinutes, c.overtime);
    }

    // A contract that works Saturdays makes the Saturday an ordinary day again.
    const qint64 sixDays = addEmployee(QStringLiteral("E002"));
    // Weekday 6 is Saturday. The contract began before March, so it is in force on the day punched
    // below, and the schedule with its lateness applies again.
    addContract(sixDays, QStringLiteral("2025-01-01"), QStringLiteral("1,2,3,4,5,6"));
    const AttendanceRecord saturday =
        work->clockIn(sixDays, at(QStringLiteral("2025-03-15"), QStringLiteral("09:30")));
    EXPECT_EQ(saturday.status, QStringLiteral("LATE"));
    EXPECT_EQ(saturday.lateMinutes, 25);
}

// From 10:00 to 14:00 is 240 minutes, less the break 180, all of it overtime. Ten o'clock would be
// late on a working day, but not on the Saturday or the Sunday.
TEST_F(AttendanceRepositoryTest, AHandEntryOnADayOffIsWorkBeyondTheScheduleAndSurvivesASecondSave) {
    for (const char *date : {"2025-03-15", "2025-03-16"}) {
        SCOPED_TRACE(date);
        AttendanceEntry entry{.employeeId = emp,
                              .workDate = QString::fromLatin1(date),
                              .status = QStringLiteral("NORMAL"),
                              .clockIn = QStringLiteral("10:00"),
                              .clockOut = QStringLiteral("14:00")};
        work->saveAttendance(entry);
        const AttendanceRecord first = on(entry.workDate);
        EXPECT_EQ(first.lateMinutes, 0);
        EXPECT_EQ(first.workMinutes, 180);
        EXPECT_EQ(first.overtimeMinutes, 180);
        // Opened from the list and saved unchanged, as the attendance tab does.
        entry.status = first.status;
        work->saveAttendance(entry);
        // The Sunday is stored as HOLIDAY though NORMAL was entered. Feeding that stored status
        // back in must lead to the same day, or opening and saving an entry would change its pay.
        EXPECT_EQ(on(entry.workDate).status, first.status);
        EXPECT_EQ(on(entry.workDate).workMinutes, 180);
    }
    EXPECT_EQ(on(QStringLiteral("2025-03-15")).status, QStringLiteral("NORMAL"));
    EXPECT_EQ(on(QStringLiteral("2025-03-16")).status, QStringLiteral("HOLIDAY"));
}

TEST_F(AttendanceRepositoryTest, PunchesRefusedOutOfOrderOrTwice) {
    const QString t = QStringLiteral("2025-03-12");
    // A clock-out never creates a day by itself: without a clock-in to close it is refused.
    EXPECT_EQ(stateErrorOf([&] { work->clockOut(emp, at(t, QStringLiteral("08:00"))); }),
              QStringLiteral("출근 기록이 없습니다."));
    work->clockIn(emp, at(t, QStringLiteral("09:00")));
    EXPECT_EQ(stateErrorOf([&] { work->clockIn(emp, at(t, QStringLiteral("09:01"))); }),
              QStringLiteral("이미 출근 처리되었습니다."));
    work->clockOut(emp, at(t, QStringLiteral("18:00")));
    EXPECT_EQ(stateErrorOf([&] { work->clockOut(emp, at(t, QStringLiteral("18:05"))); }),
              QStringLiteral("이미 퇴근 처리되었습니다."));
    // The refused second clock-out at 18:05 did not move the first one.
    EXPECT_EQ(on(t).clockOut, QStringLiteral("18:00"));
    EXPECT_EQ(on(t).status, QStringLiteral("NORMAL"));

    // A day without a clock-in (entered by hand) cannot be clocked out either.
    const QString d = QStringLiteral("2025-03-13");
    // The row exists this time, but the answer is the same as for no row: what counts is a
    // clock-in, not a record.
    work->saveAttendance({.employeeId = emp, .workDate = d, .status = QStringLiteral("ABSENT")});
    EXPECT_EQ(stateErrorOf([&] { work->clockOut(emp, at(d, QStringLiteral("18:00"))); }),
              QStringLiteral("출근 기록이 없습니다."));
}

TEST_F(AttendanceRepositoryTest, NoClockInOnAHolidayOrAFullLeaveDay) {
    const QString t = QStringLiteral("2025-03-12");
    for (const char *status : {"HOLIDAY", "LEAVE"}) {
        SCOPED_TRACE(status);
        // Both passes use the same day, the second overwriting the first. The note matters for
        // LEAVE: this one marks a full day, while the half-day note of the next test lets the
        // employee clock in.
        work->saveAttendance({.employeeId = emp,
                              .workDate = t,
                              .status = QString::fromLatin1(status),
                              .note = QStringLiteral("휴가")});
        EXPECT_EQ(stateErrorOf([&] { work->clockIn(emp, at(t, QStringLiteral("09:00"))); }),
                  QStringLiteral("휴가/휴일에는 출근할 수 없습니다."));
        // The refusal must come before the write, so the day still has no clock-in.
        EXPECT_FALSE(on(t).clockIn);
    }
}

// The middle of 09:00 to 18:00 is 13:30, so a morning off moves the expected start there.
TEST_F(AttendanceRepositoryTest, HalfDayLeaveIsWorkedFromTheMiddleOfTheDay) {
    const QString t = QStringLiteral("2025-03-12");
    work->saveAttendance({.employeeId = emp,
                          .workDate = t,
                          .status = QStringLiteral("LEAVE"),
                          .note = QStringLiteral("반차 AM")});

    // Lateness counts from 13:30 plus 5 grace minutes.
    const AttendanceRecord in = work->clockIn(emp, at(t, QStringLiteral("13:40")));
    EXPECT_EQ(in.status, QStringLiteral("LATE"));
    // 13:40 is 10 minutes behind 13:30, less 5 of grace. Measured from 09:00 it would be hours of
    // lateness.
    EXPECT_EQ(in.lateMinutes, 5);
    EXPECT_EQ(in.note, QStringLiteral("반차 AM"));

    // Half of the 60 break minutes comes off the afternoon.
    const AttendanceRecord out = work->clockOut(emp, at(t, QStringLiteral("18:00")));
    // From 13:40 to 18:00 is 260 minutes, less 30 of break, 230.
    EXPECT_EQ(out.workMinutes, 230);
    EXPECT_EQ(out.overtimeMinutes, 0);
    const auto expected = conn->queryOne(
        QStringLiteral("SELECT expected_clock_in, expected_clock_out FROM attendance_records"));
    // The halved day is stored in the row as its expected times, in place of the rule's 09:00
    // start.
    EXPECT_EQ(asString(expected->at(0)), QStringLiteral("13:30"));
    EXPECT_EQ(asString(expected->at(1)), QStringLiteral("18:00"));
}

TEST_F(AttendanceRepositoryTest, NightShiftIsClockedOutAfterMidnight) {
    // An end earlier than the start means the next morning. The rule names the employee, so it
    // applies to this one alone.
    conn->exec(QStringLiteral("INSERT INTO work_rules (employee_id, start_time, end_time, "
                              "break_minutes, late_grace_minutes, weekly_hours, is_active) "
                              "VALUES (?, '22:00', '06:00', 60, 5, 40, 1)"),
               {emp});
    work->clockIn(emp, at(QStringLiteral("2025-03-11"), QStringLiteral("22:00")));

    const AttendanceRecord out =
        work->clockOut(emp, at(QStringLiteral("2025-03-12"), QStringLiteral("06:00")));
    // The shift belongs to the day it began. The clock-out on the 12th therefore looks for an open
    // row of the day before, and opens no row for the 12th.
    EXPECT_EQ(out.workDate, QStringLiteral("2025-03-11"));
    EXPECT_EQ(out.clockOut, QStringLiteral("06:00"));
    EXPECT_EQ(out.status, QStringLiteral("NORMAL"));
    // Eight hours are 480 minutes, less the break 420, which just fills the schedule and leaves no
    // overtime.
    EXPECT_EQ(out.workMinutes, 420);
    EXPECT_EQ(out.nightMinutes, 420);  // the break lies in the night too
    EXPECT_EQ(out.overtimeMinutes, 0);
    EXPECT_FALSE(work->attendanceOn(emp, QStringLiteral("2025-03-12")));
}

TEST_F(AttendanceRepositoryTest, AnOpenDayShiftOfYesterdayIsNotClosedAcrossAWholeDay) {
    addAttendance(emp, QStringLiteral("2025-03-11"), QStringLiteral("NORMAL"),
                  QStringLiteral("09:00"));
    // 10:00 today is more than a day after yesterday's 09:00: not the same shift.
    EXPECT_EQ(stateErrorOf([&] {
                  work->clockOut(emp, at(QStringLiteral("2025-03-12"), QStringLiteral("10:00")));
              }),
              QStringLiteral("출근 기록이 없습니다."));
    EXPECT_FALSE(on(QStringLiteral("2025-03-11")).clockOut);

    // Today's own clock-in is closed first, yesterday's stays open.
    work->clockIn(emp, at(QStringLiteral("2025-03-12"), QStringLiteral("01:00")));
    // Yesterday's row is open as well, and 09:00 to 05:00 is only 20 hours, so the order of the
    // search decides: today first, then the day before.
    const AttendanceRecord out =
        work->clockOut(emp, at(QStringLiteral("2025-03-12"), QStringLiteral("05:00")));
    EXPECT_EQ(out.workDate, QStringLiteral("2025-03-12"));
    EXPECT_FALSE(on(QStringLiteral("2025-03-11")).clockOut);
}

// ---- Closed months
// -------------------------------------------------------------------------------

TEST_F(AttendanceRepositoryTest, EveryWriteIntoAClosedMonthIsRefusedAndWritesNothing) {
    const QString t = QStringLiteral("2025-03-12");
    // A shift left open the day before gives the clock-out at 08:00 something to close: 23 hours
    // later, it would still be accepted if the month were open.
    addAttendance(emp, QStringLiteral("2025-03-11"), QStringLiteral("NORMAL"),
                  QStringLiteral("09:00"));
    const qint64 other = addEmployee(QStringLiteral("E002"));
    // The second employee has an open day on the 12th itself, for the plain clock-out of the same
    // day.
    addAttendance(other, t, QStringLiteral("NORMAL"), QStringLiteral("09:00"));
    // Locked only after the rows are in place, so the dump taken next holds the state that must
    // survive.
    lockMonth(2025, 3);
    const QString before = attendanceDump();

    EXPECT_EQ(stateErrorOf([&] {
                  work->saveAttendance({.employeeId = emp,
                                        .workDate = t,
                                        .status = QStringLiteral("NORMAL"),
                                        .clockIn = QStringLiteral("09:00"),
                                        .clockOut = QStringLiteral("18:00"),
                                        .compInLieu = true});
              }),
              kMarchClosed);
    EXPECT_EQ(stateErrorOf([&] { work->clockIn(emp, at(t, QStringLiteral("09:00"))); }),
              kMarchClosed);
    EXPECT_EQ(stateErrorOf([&] { work->clockOut(other, at(t, QStringLiteral("18:00"))); }),
              kMarchClosed);
    EXPECT_EQ(stateErrorOf([&] { work->clockOut(emp, at(t, QStringLiteral("08:00"))); }),
              kMarchClosed);
    // Comparing the whole table catches a change in a row or column that no single check names.
    // The in-lieu entry must not have opened a leave balance either.
    EXPECT_EQ(attendanceDump(), before);
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 0);

    // Other months stay open.
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-04-01"),
                          .status = QStringLiteral("ABSENT")});
    EXPECT_TRUE(work->attendanceOn(emp, QStringLiteral("2025-04-01")));
}

TEST_F(AttendanceRepositoryTest, AShiftOverTheMonthEndIsGuardedByItsOwnMonth) {
    addAttendance(emp, QStringLiteral("2025-02-28"), QStringLiteral("NORMAL"),
                  QStringLiteral("22:00"));
    lockMonth(2025, 2);
    // March is open and the punch happens in March, but the row it would change is dated 28
    // February, and that month is closed.
    EXPECT_EQ(stateErrorOf([&] {
                  work->clockOut(emp, at(QStringLiteral("2025-03-01"), QStringLiteral("06:00")));
              }),
              QStringLiteral("2025년 2월 근태가 마감되어 수정할 수 없습니다."));
    EXPECT_FALSE(on(QStringLiteral("2025-02-28")).clockOut);
}

TEST_F(AttendanceRepositoryTest, MonthGuardReadsTheDateText) {
    // A missing day, a year or month that is no number, and an empty text get the format message
    // and are not treated as an open month.
    for (const char *bad : {"2025-3", "abcd-03-01", "2025-xx-01", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(
            stateErrorOf([&] { work->assertAttendanceMonthEditable(QString::fromLatin1(bad)); }),
            QStringLiteral("근무일 형식이 올바르지 않습니다."));
    }
    // A lock row whose flag is 0 does not close the month.
    conn->exec(QStringLiteral("INSERT INTO attendance_month_locks (year, month, locked) "
                              "VALUES (2025, 3, 0)"));
    EXPECT_FALSE(work->isAttendanceMonthLocked(2025, 3));
    // An empty text from stateErrorOf means that nothing was thrown.
    EXPECT_EQ(
        stateErrorOf([&] { work->assertAttendanceMonthEditable(QStringLiteral("2025-03-12")); }),
        QString());
}

// ---- Reading
// -------------------------------------------------------------------------------------

TEST_F(AttendanceRepositoryTest, RangesRunNewestDateFirstThenByEmployeeNumber) {
    // Inserted before E001's row id order would suggest.
    const qint64 zero = addEmployee(QStringLiteral("E000"));
    addAttendance(emp, QStringLiteral("2025-03-03"), QStringLiteral("NORMAL"));
    addAttendance(emp, QStringLiteral("2025-03-04"), QStringLiteral("NORMAL"));
    addAttendance(zero, QStringLiteral("2025-03-04"), QStringLiteral("ABSENT"));
    addAttendance(zero, QStringLiteral("2025-03-05"), QStringLiteral("ABSENT"));

    QStringList seen;
    for (const AttendanceRecord &r :
         work->attendanceInRange(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-04"))) {
        seen << r.workDate + u' ' + *r.employeeNo;
    }
    EXPECT_EQ(seen, (QStringList{"2025-03-04 E000", "2025-03-04 E001", "2025-03-03 E001"}));
    // The optional third argument narrows the range to one employee, here with the rows of 4 and 5
    // March.
    EXPECT_EQ(
        work->attendanceInRange(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), zero)
            .size(),
        2u);
    const auto day = work->attendanceForDate(QStringLiteral("2025-03-04"));
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].employeeNo, QStringLiteral("E000"));
}

// ---- Work rules
// ----------------------------------------------------------------------------------

TEST_F(AttendanceRepositoryTest, WorkRulesKeepOneActiveRulePerScope) {
    // Id 0 marks the built-in rule, which is not stored. It is the last choice after the
    // employee's own rule and the company's.
    EXPECT_EQ(work->workRuleFor(emp).id, 0);
    EXPECT_EQ(work->workRuleFor(emp).startTime, QStringLiteral("09:00"));

    WorkRule company = WorkRepository::builtInWorkRule();
    company.startTime = QStringLiteral(" 08:30 ");
    const qint64 first = work->saveWorkRule(company);
    company.startTime = QStringLiteral("10:00");
    // Id 0 makes each save a new rule. It retires the active one of the same scope and leaves it
    // in the table, which is why the two ids differ.
    const qint64 second = work->saveWorkRule(company);
    EXPECT_NE(first, second);
    EXPECT_EQ(scalarInt(*conn, QStringLiteral("SELECT COUNT(*) FROM work_rules WHERE is_active = 1 "
                                              "AND employee_id IS NULL")),
              1);
    EXPECT_EQ(work->companyWorkRule().id, second);

    WorkRule own = WorkRepository::builtInWorkRule();
    own.employeeId = emp;
    own.startTime = QStringLiteral("07:00");
    const qint64 ownId = work->saveWorkRule(own);
    // The own rule wins over the company's for this employee; another one still gets the company
    // rule, as the next line shows.
    EXPECT_EQ(work->workRuleFor(emp).startTime, QStringLiteral("07:00"));
    EXPECT_EQ(work->workRuleFor(addEmployee(QStringLiteral("E002"))).id, second);
    ASSERT_EQ(work->employeeWorkRules().size(), 1u);

    // A company rule is never deleted; an employee's is.
    work->deleteEmployeeWorkRule(second);
    EXPECT_EQ(work->companyWorkRule().id, second);
    work->deleteEmployeeWorkRule(ownId);
    // With the own rule gone the employee falls back to the company rule.
    EXPECT_EQ(work->workRuleFor(emp).id, second);

    // Updating a saved rule keeps it the active one and trims its times.
    company.id = first;
    company.startTime = QStringLiteral(" 08:00 ");
    // Giving an id turns the save into an update. This rule had been retired by the second one;
    // saving it makes it the active company rule again.
    EXPECT_EQ(work->saveWorkRule(company), first);
    EXPECT_EQ(work->companyWorkRule().id, first);
    EXPECT_EQ(work->companyWorkRule().startTime, QStringLiteral("08:00"));
}

TEST_F(AttendanceRepositoryTest, WorkRuleNumbersOutOfRangeAreRefused) {
    const qint64 stored = work->saveWorkRule(WorkRepository::builtInWorkRule());
    struct Case {
        qint64 breakMinutes;
        qint64 grace;
        double weekly;
        const char *message;
    };
    // Each case has one bad number and leaves the others valid, so the message shows which check
    // refused it. Break and grace may be 0, but the weekly hours may not.
    const Case cases[] = {
        {-1, 5, 40, "휴게시간은 0분 이상이어야 합니다."},
        {60, -5, 40, "지각 유예는 0분 이상이어야 합니다."},
        {60, 5, 0, "주 소정시간은 0보다 커야 합니다."},
        {60, 5, -8, "주 소정시간은 0보다 커야 합니다."},
    };
    for (const Case &c : cases) {
        WorkRule rule = WorkRepository::builtInWorkRule();
        rule.breakMinutes = c.breakMinutes;
        rule.lateGraceMinutes = c.grace;
        rule.weeklyHours = c.weekly;
        // The empty scope stands for the company rule and the filled one for an employee's, so
        // both ways of saving must refuse the same numbers.
        for (const std::optional<qint64> scope :
             {std::optional<qint64>(), std::optional<qint64>(emp)}) {
            rule.employeeId = scope;
            try {
                work->saveWorkRule(rule);
                ADD_FAILURE() << c.message << " was saved";
            } catch (const StateError &error) {
                EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
            }
        }
    }
    // Nothing was retired by a refused save; zero break and zero grace stay allowed.
    EXPECT_EQ(work->companyWorkRule().id, stored);
    EXPECT_TRUE(work->employeeWorkRules().empty());
    WorkRule none = WorkRepository::builtInWorkRule();
    none.breakMinutes = 0;
    none.lateGraceMinutes = 0;
    none.weeklyHours = 0.5;
    EXPECT_NO_THROW(work->saveWorkRule(none));
}

TEST_F(AttendanceRepositoryTest, AFailingWriteLeavesNoHalfDoneDayOrRule) {
    // The day and its compensatory grant go together.
    conn->exec(QStringLiteral("CREATE TEMP TRIGGER refuse_grant BEFORE UPDATE ON leave_balances "
                              "BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    EXPECT_THROW(work->saveAttendance({.employeeId = emp,
                                       .workDate = QStringLiteral("2025-03-04"),
                                       .status = QStringLiteral("NORMAL"),
                                       .clockIn = QStringLiteral("09:00"),
                                       .clockOut = QStringLiteral("20:00"),
                                       .compInLieu = true}),
                 SqliteError);
    EXPECT_EQ(count(QStringLiteral("attendance_records")), 0);
    // The balance row opened on the way to the failed grant is gone as well, not just the day.
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 0);

    // A rule that cannot be saved leaves the one before it active.
    const qint64 first = work->saveWorkRule(WorkRepository::builtInWorkRule());
    // Saving a rule retires the old one and inserts the new one. With the insert failing, the
    // retirement has to be undone too.
    conn->exec(QStringLiteral("CREATE TEMP TRIGGER refuse_rule BEFORE INSERT ON work_rules "
                              "BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    EXPECT_THROW(work->saveWorkRule(WorkRepository::builtInWorkRule()), SqliteError);
    EXPECT_EQ(work->companyWorkRule().id, first);
}

TEST_F(AttendanceRepositoryTest, AFailingWriteInsideTheCallersTransactionUndoesOnlyItself) {
    conn->exec(QStringLiteral("CREATE TEMP TRIGGER refuse_grant BEFORE UPDATE ON leave_balances "
                              "BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    // SQLite does not allow a second BEGIN inside an open transaction, so the save needs something
    // nested, such as a savepoint, to take back its own part alone.
    conn->exec(QStringLiteral("BEGIN"));
    // Ends at 18:00 without overtime, so it does not touch the balance and passes the trigger. It
    // stands for the caller's earlier work.
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-03"),
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("18:00")});
    // The caller goes on after the failure: the failed day must not stay half written.
    EXPECT_THROW(work->saveAttendance({.employeeId = emp,
                                       .workDate = QStringLiteral("2025-03-04"),
                                       .status = QStringLiteral("NORMAL"),
                                       .clockIn = QStringLiteral("09:00"),
                                       .clockOut = QStringLiteral("20:00"),
                                       .compInLieu = true}),
                 SqliteError);
    // A rollback of everything would end the caller's transaction and lose 3 March with it. The
    // check stops the test here, before a COMMIT that would then fail for want of a transaction.
    ASSERT_TRUE(conn->inTransaction());
    conn->exec(QStringLiteral("COMMIT"));
    // After the commit just the good day is left: neither the failed day nor its balance row was
    // carried along.
    EXPECT_EQ(count(QStringLiteral("attendance_records")), 1);
    EXPECT_TRUE(work->attendanceOn(emp, QStringLiteral("2025-03-03")));
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 0);
}
