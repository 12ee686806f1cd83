/*
 * Tests the month-end attendance check and the month lock: each test writes employees, attendance,
 * leave requests, contracts or holidays through the fixture, then asks the store for the month's
 * gaps, fills missing days as absent, or locks and unlocks the month. The expected lists rest on
 * today() acting as 2025-03-12, so February 2025 is wholly past while March splits into past days
 * and days ahead. The gap report ties the operations together: the fill turns its missing days
 * into ABSENT rows but leaves open clocks alone, and a second report then shows what still blocks
 * the lock.
 */
#include "work_store_fixture.h"

#include "db/db_utils.h"

#include <QStringList>

namespace {

// Flattens the gaps to "name date" strings so that a whole list, order included, is compared in
// one expectation. Kind and employee id are dropped here and need checks of their own.
QStringList gapList(const QList<AttendanceGap> &gaps) {
    QStringList out;
    for (const AttendanceGap &g : gaps) out << g.employeeName + u' ' + g.workDate;
    return out;
}

// "name date" for each listed day of February 2025 (a month that lies wholly before today).
QStringList febDays(const QString &name, std::initializer_list<int> days) {
    QStringList out;
    // The day is padded to two digits, so 4 gives "2025-02-04", the form the work dates have in
    // the gaps.
    for (int d : days)
        out << QStringLiteral("%1 2025-02-%2").arg(name).arg(d, 2, 10, QLatin1Char('0'));
    return out;
}

}  // namespace

using MonthClosingTest = WorkStoreTest;

// E001 gets a different situation on each weekday up to the 14th, so each of those days shows one
// rule; from the 17th on nothing is entered and every weekday is missing. The other employees show
// where employment begins and ends within the month.
TEST_F(MonthClosingTest, GapsListMissingAndOpenDaysAndCountLateAndAbsent) {
    const qint64 a = addEmployee(QStringLiteral("E001"));
    addAttendance(a, QStringLiteral("2025-02-03"), QStringLiteral("LATE"), QStringLiteral("09:30"),
                  QStringLiteral("18:00"));
    // With a clock-in but no clock-out the day is an open clock, and it still counts as late.
    addAttendance(a, QStringLiteral("2025-02-04"), QStringLiteral("LATE"), QStringLiteral("09:30"));
    addAttendance(a, QStringLiteral("2025-02-05"), QStringLiteral("ABSENT"));
    // A row alone does not settle a day: NORMAL and LATE rows without a clock-in are reported as
    // missing, while ABSENT and LEAVE rows need no times.
    addAttendance(a, QStringLiteral("2025-02-06"), QStringLiteral("NORMAL"));  // no clock-in
    addAttendance(a, QStringLiteral("2025-02-07"), QStringLiteral("LATE"));    // no clock-in
    addAttendance(a, QStringLiteral("2025-02-10"), QStringLiteral("LEAVE"));
    addHoliday(QStringLiteral("2025-02-11"));
    // Approved leave covers both its first and last day, here the 12th and 13th. The pending
    // request below covers nothing, so the 14th stays missing.
    addRequest(a, QStringLiteral("SICK"), QStringLiteral("2025-02-12"),
               QStringLiteral("2025-02-13"), 2, QStringLiteral("APPROVED"));
    addRequest(a, QStringLiteral("SICK"), QStringLiteral("2025-02-14"),
               QStringLiteral("2025-02-14"), 1, QStringLiteral("PENDING"));
    // The 15th is a Saturday, so the first day expected of E002 is Monday the 17th.
    const qint64 b = addEmployee(QStringLiteral("E002"), QStringLiteral("2025-02-15"));
    // The leaving date still belongs to the employee, so the 10th is missing for E003. E004 starts
    // after the month and E005 left before it, so neither appears in the lists.
    addEmployee(QStringLiteral("E003"), QStringLiteral("2019-05-01"), QStringLiteral("2025-02-10"));
    addEmployee(QStringLiteral("E004"), QStringLiteral("2025-03-01"));
    addEmployee(QStringLiteral("E005"), QStringLiteral("2019-05-01"), QStringLiteral("2025-01-31"));
    // Weekend days of a clocked shift are neither gaps nor counted.
    addAttendance(b, QStringLiteral("2025-02-22"), QStringLiteral("LATE"), QStringLiteral("10:00"));

    const AttendanceMonthGaps gaps = work->attendanceMonthGaps(2025, 2, today());
    // These are the 3rd and 4th. The LATE row of the 7th has no clock-in and that of E002 falls on
    // a Saturday, so neither is added.
    EXPECT_EQ(gaps.lateCount, 2);
    EXPECT_EQ(gaps.absentCount, 1);
    EXPECT_EQ(gapList(gaps.openClock), febDays(QStringLiteral("사원E001"), {4}));
    EXPECT_EQ(gaps.openClock[0].kind, AttendanceGapKind::openClock);
    EXPECT_EQ(gaps.openClock[0].employeeId, a);

    // The order is by employee, then by date. E001 lacks the 3rd to 5th and the 10th (entered),
    // the 11th (holiday) and the 12th and 13th (approved leave).
    const QStringList expected =
        febDays(QStringLiteral("사원E001"), {6, 7, 14, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28}) +
        febDays(QStringLiteral("사원E002"), {17, 18, 19, 20, 21, 24, 25, 26, 27, 28}) +
        febDays(QStringLiteral("사원E003"), {3, 4, 5, 6, 7, 10});
    EXPECT_EQ(gapList(gaps.missing), expected);
    EXPECT_EQ(gaps.missing[0].kind, AttendanceGapKind::missing);
    EXPECT_TRUE(gaps.blocksLock());
}

// One set of weekdays is applied to the whole month, backwards too: for the second employee the
// contract that starts on the 25th also decides the 4th, 11th and 18th, and the earlier Monday to
// Friday contract no longer counts for any day.
TEST_F(MonthClosingTest, WorkingWeekdaysAreTheContractsInForceOnTheLastDay) {
    const qint64 a = addEmployee(QStringLiteral("E001"));
    // Ended before the 28th: Monday to Friday apply.
    addContract(a, QStringLiteral("2024-01-01"), QStringLiteral("6"), QStringLiteral("2025-02-20"));
    const qint64 b = addEmployee(QStringLiteral("E002"));
    addContract(b, QStringLiteral("2024-01-01"), QStringLiteral("1,2,3,4,5"));
    addContract(b, QStringLiteral("2025-02-25"), QStringLiteral("2"));

    const AttendanceMonthGaps gaps = work->attendanceMonthGaps(2025, 2, today());
    QStringList ofA;
    QStringList ofB;
    // The parentheses choose the list before the append. Without them << would bind to ofB alone
    // and the dates of the first employee would be dropped.
    for (const AttendanceGap &g : gaps.missing) (g.employeeId == a ? ofA : ofB) << g.workDate;
    EXPECT_EQ(ofA.size(), 20);  // the weekdays of February 2025
    EXPECT_EQ(ofB, (QStringList{"2025-02-04", "2025-02-11", "2025-02-18", "2025-02-25"}));
}

TEST_F(MonthClosingTest, DaysAfterTodayAreNeitherMissingNorFilled) {
    const qint64 a = addEmployee(QStringLiteral("E001"));
    // A row beyond today still enters the month's totals, which is why absentCount is 1 before
    // anything is filled.
    addAttendance(a, QStringLiteral("2025-03-20"), QStringLiteral("ABSENT"));  // entered ahead
    const QStringList upToToday{"2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06",
                                "2025-03-07", "2025-03-10", "2025-03-11", "2025-03-12"};

    const AttendanceMonthGaps gaps = work->attendanceMonthGaps(2025, 3, today());
    QStringList missing;
    for (const AttendanceGap &g : gaps.missing) missing << g.workDate;
    EXPECT_EQ(missing, upToToday);
    EXPECT_EQ(gaps.absentCount, 1);

    // The eight weekdays from the 3rd to the 12th are written. The count after the 12th stays at
    // the one row entered by hand, so the fill did not reach into the days ahead.
    EXPECT_EQ(work->fillMissingAttendanceAsAbsent(2025, 3, today()), 8);
    EXPECT_EQ(scalarInt(*conn, QStringLiteral("SELECT COUNT(*) FROM attendance_records "
                                              "WHERE work_date > '2025-03-12'")),
              1);
    // Weekdays after the 12th are still empty, but days ahead do not block the lock. Seen from
    // April 1 they do become missing: 21 weekdays in March, less 8 filled and 1 entered ahead,
    // leaves 12.
    EXPECT_FALSE(work->attendanceMonthGaps(2025, 3, today()).blocksLock());

    // Once the month is over the rest is missing too.
    EXPECT_EQ(work->attendanceMonthGaps(2025, 3, QDate(2025, 4, 1)).missing.size(), 12);
}

// From the 13th to the 31st March has 13 weekdays. E001 loses the 20th (entered), the 26th and
// 27th (approved leave) and the 31st (holiday), which leaves nine.
TEST_F(MonthClosingTest, TheDaysAheadAreTheScheduledOnesWithNothingEntered) {
    const qint64 a = addEmployee(QStringLiteral("E001"));
    addAttendance(a, QStringLiteral("2025-03-20"), QStringLiteral("NORMAL"));  // entered ahead
    addRequest(a, QStringLiteral("SICK"), QStringLiteral("2025-03-26"),
               QStringLiteral("2025-03-27"), 2, QStringLiteral("APPROVED"));
    addHoliday(QStringLiteral("2025-03-31"));
    // Leaves on the 18th: the rest of the month is not theirs.
    addEmployee(QStringLiteral("E002"), QStringLiteral("2019-05-01"), QStringLiteral("2025-03-18"));

    const AttendanceMonthGaps gaps = work->attendanceMonthGaps(2025, 3, today());
    // Days are not padded here, so this helper is right for two-digit days, which is what the list
    // after the 12th holds.
    const auto march = [](const QString &name, std::initializer_list<int> days) {
        QStringList out;
        for (int d : days) out << QStringLiteral("%1 2025-03-%2").arg(name).arg(d);
        return out;
    };
    EXPECT_EQ(gapList(gaps.ahead),
              march(QStringLiteral("사원E001"), {13, 14, 17, 18, 19, 21, 24, 25, 28}) +
                  march(QStringLiteral("사원E002"), {13, 14, 17, 18}));
    EXPECT_EQ(gaps.ahead[0].kind, AttendanceGapKind::ahead);
    EXPECT_TRUE(work->attendanceMonthGaps(2025, 3, QDate(2025, 4, 1)).ahead.isEmpty());
}

// Employment starts on Monday the 24th, which leaves five weekdays: one complete, one with an open
// clock and three to fill.
TEST_F(MonthClosingTest, FillSavesMissingDaysAsAbsentAndLeavesOpenClocks) {
    const qint64 a = addEmployee(QStringLiteral("E001"), QStringLiteral("2025-02-24"));
    addAttendance(a, QStringLiteral("2025-02-24"), QStringLiteral("NORMAL"),
                  QStringLiteral("09:00"), QStringLiteral("18:00"));
    addAttendance(a, QStringLiteral("2025-02-25"), QStringLiteral("NORMAL"),
                  QStringLiteral("09:00"));

    EXPECT_EQ(work->fillMissingAttendanceAsAbsent(2025, 2, today()), 3);
    // Reads the filled rows directly to see their note, source and empty clock-in. Dates are
    // year-month-day text, so sorting the text sorts by date.
    const SqlRows rows = conn->query(QStringLiteral(
        "SELECT work_date, note, source, clock_in FROM attendance_records WHERE status = 'ABSENT' "
        "ORDER BY work_date"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(asString(rows[0].at(0)), QStringLiteral("2025-02-26"));
    EXPECT_EQ(asString(rows[2].at(0)), QStringLiteral("2025-02-28"));
    for (const SqlRow &row : rows) {
        EXPECT_EQ(asString(row.at(1)), QStringLiteral("마감 시 미입력 결근"));
        EXPECT_EQ(asString(row.at(2)), QStringLiteral("MANUAL"));
        EXPECT_TRUE(row.at(3).isNull());
    }
    // The fill invents no clock-out: the 25th remains an open clock and has to be completed
    // separately.
    EXPECT_FALSE(work->attendanceOn(a, QStringLiteral("2025-02-25"))->clockOut);

    const AttendanceMonthGaps after = work->attendanceMonthGaps(2025, 2, today());
    EXPECT_TRUE(after.missing.isEmpty());
    EXPECT_EQ(after.openClock.size(), 1);
    EXPECT_EQ(after.absentCount, 3);
}

// Five weekdays would be filled if the month were open, so the empty table shows that the refusal
// leaves no row behind.
TEST_F(MonthClosingTest, FillingAClosedMonthIsRefusedWithoutWriting) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("2025-02-24"));
    lockMonth(2025, 2);
    EXPECT_EQ(stateErrorOf([&] { work->fillMissingAttendanceAsAbsent(2025, 2, today()); }),
              QStringLiteral("2025년 2월 근태가 마감되어 수정할 수 없습니다."));
    EXPECT_EQ(count(QStringLiteral("attendance_records")), 0);
}

TEST_F(MonthClosingTest, ClosingAndReopeningFollowThePayMonth) {
    work->setAttendanceMonthLocked(2025, 2, true);
    EXPECT_TRUE(work->isAttendanceMonthLocked(2025, 2));
    // Leaves a row that exists but is unlocked and carries a recognisable time. Locking again must
    // renew that row, both flag and closed_at, instead of adding a second one for the month.
    conn->exec(QStringLiteral("UPDATE attendance_month_locks SET closed_at = 'old', locked = 0"));
    work->setAttendanceMonthLocked(2025, 2, true);
    EXPECT_TRUE(work->isAttendanceMonthLocked(2025, 2));
    EXPECT_NE(
        asString(
            conn->queryOne(QStringLiteral("SELECT closed_at FROM attendance_month_locks"))->at(0)),
        QStringLiteral("old"));
    EXPECT_EQ(count(QStringLiteral("attendance_month_locks")), 1);

    // Each round empties the pay periods first, so February has exactly one status at a time. A
    // refused reopening must change neither the lock nor that status.
    for (const char *status : {"CONFIRMED", "PAID", "LOCKED"}) {
        SCOPED_TRACE(status);
        conn->exec(QStringLiteral("DELETE FROM payroll_periods"));
        addPayPeriod(2025, 2, QString::fromLatin1(status));
        EXPECT_EQ(stateErrorOf([&] { work->setAttendanceMonthLocked(2025, 2, false); }),
                  QStringLiteral("확정·지급된 급여월의 근태는 다시 열 수 없습니다."));
        EXPECT_TRUE(work->isAttendanceMonthLocked(2025, 2));
        EXPECT_EQ(payPeriodStatus(2025, 2), QString::fromLatin1(status));
    }

    conn->exec(QStringLiteral("DELETE FROM payroll_periods"));
    addPayPeriod(2025, 2, QStringLiteral("CALCULATED"));
    addPayPeriod(2025, 3, QStringLiteral("CALCULATED"));
    // Reopening deletes the lock row and also takes the calculated pay month back to OPEN, as its
    // attendance may now change. March shows that other pay months keep their status.
    work->setAttendanceMonthLocked(2025, 2, false);
    EXPECT_FALSE(work->isAttendanceMonthLocked(2025, 2));
    EXPECT_EQ(count(QStringLiteral("attendance_month_locks")), 0);
    EXPECT_EQ(payPeriodStatus(2025, 2), QStringLiteral("OPEN"));
    EXPECT_EQ(payPeriodStatus(2025, 3), QStringLiteral("CALCULATED"));

    // Nothing to reopen and no pay month: simply nothing happens.
    work->setAttendanceMonthLocked(2025, 4, false);
    EXPECT_EQ(count(QStringLiteral("attendance_month_locks")), 0);
}

// 0 and 13 lie just outside the valid range. Reading the gaps is refused with the same message as
// locking, unlocking and filling.
TEST_F(MonthClosingTest, MonthOutsideTheYearIsRefused) {
    for (int month : {0, 13}) {
        SCOPED_TRACE(month);
        const QString message = QStringLiteral("월이 올바르지 않습니다.");
        EXPECT_EQ(stateErrorOf([&] { work->setAttendanceMonthLocked(2025, month, true); }),
                  message);
        EXPECT_EQ(stateErrorOf([&] { work->setAttendanceMonthLocked(2025, month, false); }),
                  message);
        EXPECT_EQ(stateErrorOf([&] { work->attendanceMonthGaps(2025, month, today()); }), message);
        EXPECT_EQ(stateErrorOf([&] { work->fillMissingAttendanceAsAbsent(2025, month, today()); }),
                  message);
    }
}

// The start date of the leave cannot be parsed. Skipping such a request would report its days as
// missing, and a fill would then save them as absences, so the whole report throws instead.
TEST_F(MonthClosingTest, AnUnreadableApprovedLeaveFailsTheCheck) {
    const qint64 a = addEmployee(QStringLiteral("E001"));
    addRequest(a, QStringLiteral("SICK"), QStringLiteral("2025-02-1x"),
               QStringLiteral("2025-02-20"), 1, QStringLiteral("APPROVED"));
    EXPECT_THROW(work->attendanceMonthGaps(2025, 2, today()), FormatError);
}

TEST_F(MonthClosingTest, AFailingWriteLeavesNoHalfDoneFillOrReopening) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("2025-02-24"));
    // Refuses the fourth of the five days from the 24th to the 28th. In SQLite, RAISE(ABORT)
    // undoes just the failing statement, so rows inserted earlier disappear only when the
    // surrounding transaction is rolled back.
    conn->exec(
        QStringLiteral("CREATE TEMP TRIGGER refuse_day BEFORE INSERT ON attendance_records "
                       "WHEN NEW.work_date = '2025-02-27' BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    EXPECT_THROW(work->fillMissingAttendanceAsAbsent(2025, 2, today()), SqliteError);
    EXPECT_EQ(count(QStringLiteral("attendance_records")), 0);

    lockMonth(2025, 2);
    addPayPeriod(2025, 2, QStringLiteral("CALCULATED"));
    // Makes the removal of the lock fail. The pay month must then still be CALCULATED, whichever
    // of the two writes comes first; OPEN beside a closed month would be half a reopening.
    conn->exec(
        QStringLiteral("CREATE TEMP TRIGGER keep_lock BEFORE DELETE ON attendance_month_locks "
                       "BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    EXPECT_THROW(work->setAttendanceMonthLocked(2025, 2, false), SqliteError);
    EXPECT_TRUE(work->isAttendanceMonthLocked(2025, 2));
    EXPECT_EQ(payPeriodStatus(2025, 2), QStringLiteral("CALCULATED"));
}
