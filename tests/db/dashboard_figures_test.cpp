/*
 * Checks the dashboard figures, the calendar events and the parser that reads a date from the
 * start of a text. The fixture seeds payroll, leave, attendance, contract and holiday rows, partly
 * with inherited helpers and partly with plain SQL, and then asks ops for a snapshot of a day or
 * the events of a range. Expected values are worked out by hand from those rows. Calendar events
 * are first flattened to one line of text each, so that content and order are compared together.
 */
#include "db/db_utils.h"
#include "db/leading_date.h"
#include "payroll_store_fixture.h"

#include <gtest/gtest.h>

namespace {

// A fixed day passed in as today, so the attendance figures do not depend on when the tests run.
const QDate kToday(2025, 3, 14);

class DashboardFigures : public PayrollStoreTest {
protected:
    // The base setup must come first, because addDepartment and conn are used right after it.
    // Leave rows need a leave type to point to, so one is created here for addLeave.
    void SetUp() override {
        PayrollStoreTest::SetUp();
        dept = addDepartment(QStringLiteral("영업팀"));
        conn->exec(QStringLiteral("INSERT INTO leave_types (code, name, created_at) "
                                  "VALUES ('T-ANNUAL', '연차휴가', '2024-01-01')"));
        // Read straight after the insert, since a later insert on the same connection would
        // replace the value.
        leaveType = conn->lastInsertId();
    }

    // The days column is 1 whatever the range. Calendar tests with longer leaves still expect an
    // event per day, so those events follow from the start and end dates and not from this column.
    void addLeave(qint64 employeeId, const QString &start, const QString &end, const char *status) {
        conn->exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, "
                                  "start_date, end_date, days, status, requested_at) "
                                  "VALUES (?, ?, ?, ?, 1, ?, '2025-01-01')"),
                   {employeeId, leaveType, start, end, status});
    }

    // A null clockIn is stored as SQL NULL, meaning the person never clocked in. The dashboard
    // counts people clocked in, so an ABSENT row without a time must not add to that figure.
    void addAttendance(qint64 employeeId, const QString &date, const char *clockIn,
                       const char *status) {
        conn->exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                  "clock_in, status) VALUES (?, ?, ?, ?)"),
                   {employeeId, date, clockIn ? SqlValue(clockIn) : SqlValue(), status});
    }

    // A null end stores NULL for a contract without an end date, which gives no expiry event in
    // the calendar. The start date is the same for each contract, as no test here depends on it.
    void addContract(qint64 employeeId, const char *number, const char *type, const char *end,
                     const char *status) {
        conn->exec(QStringLiteral("INSERT INTO employment_contracts (employee_id, contract_no, "
                                  "contract_type, start_date, end_date, status, created_at, "
                                  "updated_at) VALUES (?, ?, ?, '2024-01-01', ?, ?, "
                                  "'2024-01-01', '2024-01-01')"),
                   {employeeId, number, type, end ? SqlValue(end) : SqlValue(), status});
    }

    // The paid flag decides the detail text of the calendar event, 유급휴일 when true and 무급휴일 when
    // false.
    void addHoliday(const char *date, const char *name, bool paid) {
        conn->exec(
            QStringLiteral("INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, ?)"),
            {date, name, paid});
    }

    qint64 dept = 0;
    qint64 leaveType = 0;
};

// Only the department and leave type from the setup exist. Sums and counts over no rows must come
// out as 0, and a missing latest period as a dash.
TEST_F(DashboardFigures, AnEmptyCompanyShowsADashAndZeros) {
    const DashboardSnapshot s = ops->dashboard(kToday);
    EXPECT_EQ(s.latestPeriodLabel, QStringLiteral("-"));
    EXPECT_EQ(s.netTotal, 0);
    EXPECT_EQ(s.activeCount, 0);
    EXPECT_EQ(s.resignedCount, 0);
    EXPECT_EQ(s.openPeriodCount, 0);
    EXPECT_EQ(s.pendingLeaveCount, 0);
    EXPECT_EQ(s.clockedInToday, 0);
    EXPECT_EQ(s.lateToday, 0);
    EXPECT_EQ(s.activeContracts, 0);
    EXPECT_EQ(s.openEvaluations, 0);
}

// Each figure gets rows that should count beside rows that should not, so a filter that is dropped
// changes the result.
TEST_F(DashboardFigures, TheCountsOfASmallCompany) {
    const qint64 a = addEmployee(QStringLiteral("E1"), QStringLiteral("가"), dept);
    const qint64 b = addEmployee(QStringLiteral("E2"), QStringLiteral("나"), dept);
    const qint64 c =
        addEmployee(QStringLiteral("E3"), QStringLiteral("다"), dept, QStringLiteral("LEAVE"));
    const qint64 d =
        addEmployee(QStringLiteral("E4"), QStringLiteral("라"), dept, QStringLiteral("RESIGNED"));

    addPeriod(2024, 12, QStringLiteral("OPEN"));
    addPeriod(2025, 1, QStringLiteral("PAID"));
    const qint64 feb = addPeriod(2025, 2, QStringLiteral("CALCULATED"));
    addPayroll(feb, a, 3'000'000, 300'000);
    // Deductions exceed pay here, giving a net of -100,000. The total must subtract it and not
    // stop at zero: 2,700,000 - 100,000 = 2,600,000.
    addPayroll(feb, b, 2'000'000, 2'100'000);
    // The latest month is by year, then month; older months' payrolls do not count.
    addPayroll(addPeriod(2024, 11, QStringLiteral("CONFIRMED")), a, 9'000'000, 0);

    // Pending requests count wherever their dates lie, so the April one is included; the approved
    // one is not.
    addLeave(a, QStringLiteral("2025-03-20"), QStringLiteral("2025-03-20"), "PENDING");
    addLeave(b, QStringLiteral("2025-04-01"), QStringLiteral("2025-04-02"), "PENDING");
    addLeave(c, QStringLiteral("2025-03-03"), QStringLiteral("2025-03-03"), "APPROVED");

    addAttendance(a, QStringLiteral("2025-03-14"), "09:00", "NORMAL");
    addAttendance(b, QStringLiteral("2025-03-14"), "09:20", "LATE");
    addAttendance(c, QStringLiteral("2025-03-14"), nullptr, "ABSENT");
    addAttendance(d, QStringLiteral("2025-03-13"), "09:30", "LATE");  // yesterday

    // Only C-1 counts as an active contract; the DRAFT and EXPIRED ones stay out.
    addContract(a, "C-1", "REGULAR", nullptr, "ACTIVE");
    addContract(b, "C-2", "FIXED_TERM", "2025-12-31", "DRAFT");
    addContract(d, "C-3", "FIXED_TERM", "2024-12-31", "EXPIRED");

    conn->exec(QStringLiteral("INSERT INTO evaluation_cycles (year, name, start_date, end_date, "
                              "status, created_at) VALUES (2025, '상반기', '2025-01-01', "
                              "'2025-06-30', 'OPEN', '2025-01-01')"));
    // The evaluations below refer to this cycle, so its id is taken before they are inserted.
    const qint64 cycle = conn->lastInsertId();
    for (const auto &[employee, status] :
         {std::pair{a, "DRAFT"}, std::pair{b, "SUBMITTED"}, std::pair{c, "CONFIRMED"}}) {
        conn->exec(QStringLiteral("INSERT INTO evaluations (cycle_id, employee_id, status, "
                                  "created_at, updated_at) VALUES (?, ?, ?, 'x', 'x')"),
                   {cycle, employee, status});
    }

    const DashboardSnapshot s = ops->dashboard(kToday);
    EXPECT_EQ(s.activeCount, 2);
    EXPECT_EQ(s.resignedCount, 1);  // the employee on leave is in neither count
    EXPECT_EQ(s.openPeriodCount, 2);
    EXPECT_EQ(s.latestPeriodLabel, QStringLiteral("2025-02"));
    EXPECT_EQ(s.netTotal, 2'700'000 - 100'000);
    EXPECT_EQ(s.pendingLeaveCount, 2);
    EXPECT_EQ(s.clockedInToday, 2);
    EXPECT_EQ(s.lateToday, 1);
    EXPECT_EQ(s.activeContracts, 1);
    EXPECT_EQ(s.openEvaluations, 2);

    // Another day sees its own attendance only.
    const DashboardSnapshot yesterday = ops->dashboard(QDate(2025, 3, 13));
    // The one record of that day belongs to the resigned employee, so attendance figures count
    // records without regard to the employee's status.
    EXPECT_EQ(yesterday.clockedInToday, 1);
    EXPECT_EQ(yesterday.lateToday, 1);
}

// October lies after kToday, so the latest period is not limited by the given day. January's net
// of 1,000 must not stand in for the missing payrolls.
TEST_F(DashboardFigures, AMonthWithoutPayrollsIsTheLatestWithANetOfZero) {
    addPayroll(addPeriod(2025, 1), addEmployee(QStringLiteral("E1"), QStringLiteral("가"), dept),
               1'000, 0);
    addPeriod(2025, 10, QStringLiteral("OPEN"));
    const DashboardSnapshot s = ops->dashboard(kToday);
    EXPECT_EQ(s.latestPeriodLabel, QStringLiteral("2025-10"));
    EXPECT_EQ(s.netTotal, 0);
}

// ---- Calendar ----------------------------------------------------------------------------------

std::vector<QString> describe(const std::vector<CalendarEvent> &events) {
    // Indexed by the numeric value of the event kind, so the names must stay in the enum's order
    // and a new kind needs its entry at the matching place.
    static const char *const kinds[] = {"payday",      "periodEnd", "holiday",     "leave",
                                        "contractEnd", "hire",      "probationEnd"};
    std::vector<QString> out;
    for (const CalendarEvent &e : events) {
        // The layout is date, kind and title, then detail and status behind bars, with a dash for
        // an absent one, as in "2025-03-10 hire 홍길동 입사 | - | -".
        out.push_back(e.date + QLatin1Char(' ') + QLatin1String(kinds[static_cast<int>(e.kind)]) +
                      QLatin1Char(' ') + e.title + QStringLiteral(" | ") +
                      e.detail.value_or(QStringLiteral("-")) + QStringLiteral(" | ") +
                      e.status.value_or(QStringLiteral("-")));
    }
    return out;
}

// Both ends of the range belong to it: events on 03-01 and on 03-31 are expected. Many rows lie
// just outside or have a status that hides them.
TEST_F(DashboardFigures, CalendarEventsOfARangeInDateThenKindOrder) {
    const qint64 hong =
        addEmployee(QStringLiteral("E1"), QStringLiteral("홍길동"), dept, QStringLiteral("ACTIVE"),
                    QStringLiteral("2025-03-10"), QStringLiteral("2025-06-09"));
    // A resigned employee still gets events: the probation end on 03-31 and the expiry of C-2 are
    // both expected. The hire date of 2020 is outside the range.
    const qint64 kim = addEmployee(QStringLiteral("E2"), QStringLiteral("김철수"), dept,
                                   QStringLiteral("RESIGNED"), QStringLiteral("2020-01-02"),
                                   QStringLiteral("2025-03-31"));
    addEmployee(QStringLiteral("E3"), QStringLiteral("늦게"), dept, QStringLiteral("ACTIVE"),
                QStringLiteral("2025-04-01"));

    // February's pay date falls in the range; its period end does not.
    const qint64 feb =
        addPeriod(2025, 2, QStringLiteral("CONFIRMED"), QStringLiteral("2025-03-10"));
    // The payday detail sums the payrolls of the period: 1,234,567 + 2,000,000 = 3,234,567 for two
    // people.
    addPayroll(feb, hong, 1'234'567, 0);
    addPayroll(feb, kim, 2'000'000, 0);
    addPeriod(2025, 3, QStringLiteral("OPEN"), QStringLiteral("2025-04-10"));  // ends 03-31
    // The reverse of March: the pay date is inside the range and the period end outside. It has no
    // payrolls, so the event's detail is absent instead of showing zero people.
    addPeriod(2024, 12, QStringLiteral("PAID"), QStringLiteral("2025-03-01"),
              QStringLiteral("2024-12-31"));

    // Holidays are added out of date order, so the expected order cannot come from insertion.
    addHoliday("2025-03-10", "창립기념일", false);
    addHoliday("2025-03-01", "삼일절", true);
    addHoliday("2025-04-01", "범위 밖", true);

    // Starts before the range: only its days inside count, weekends included.
    addLeave(kim, QStringLiteral("2025-02-27"), QStringLiteral("2025-03-02"), "APPROVED");
    // Of the four days from 03-31 to 04-03 only the first is in the range, so one event is
    // expected, marked 대기 because pending leave is shown too.
    addLeave(hong, QStringLiteral("2025-03-31"), QStringLiteral("2025-04-03"), "PENDING");
    addLeave(hong, QStringLiteral("2025-03-20"), QStringLiteral("2025-03-20"), "REJECTED");
    // The start is not a readable date, so this leave gives no events although it is approved and
    // its end is valid.
    addLeave(hong, QStringLiteral("2025-03-2x"), QStringLiteral("2025-03-25"), "APPROVED");

    // ACTIVE and DRAFT contracts show their expiry; the EXPIRED and TERMINATED ones do not, even
    // with end dates inside the range.
    addContract(hong, "C-1", "PROBATION", "2025-03-31", "ACTIVE");
    addContract(kim, "C-2", "FIXED_TERM", "2025-03-15", "DRAFT");
    addContract(kim, "C-3", "FIXED_TERM", "2025-03-16", "EXPIRED");
    addContract(kim, "C-4", "FIXED_TERM", "2025-03-17", "TERMINATED");
    addContract(kim, "C-5", "REGULAR", nullptr, "ACTIVE");

    const auto events =
        ops->calendarEvents(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
    // Within one date the order is that of the kind names in describe: on 03-31 the period end
    // comes first, then leave, contract end and probation end.
    const std::vector<QString> expected{
        QStringLiteral("2025-03-01 payday 2024년 12월 급여 지급일 | - | PAID"),
        QStringLiteral("2025-03-01 holiday 삼일절 | 유급휴일 | -"),
        QStringLiteral("2025-03-01 leave 김철수 연차휴가 | 승인 | -"),
        QStringLiteral("2025-03-02 leave 김철수 연차휴가 | 승인 | -"),
        QStringLiteral("2025-03-10 payday 2025년 2월 급여 지급일 | 2명 · 3,234,567원 | CONFIRMED"),
        QStringLiteral("2025-03-10 holiday 창립기념일 | 무급휴일 | -"),
        QStringLiteral("2025-03-10 hire 홍길동 입사 | - | -"),
        QStringLiteral("2025-03-15 contractEnd 김철수 계약 만료 | C-2 | FIXED_TERM"),
        QStringLiteral("2025-03-31 periodEnd 2025년 3월 급여 산정 마감 | - | OPEN"),
        QStringLiteral("2025-03-31 leave 홍길동 연차휴가 | 대기 | -"),
        QStringLiteral("2025-03-31 contractEnd 홍길동 계약 만료 | C-1 | PROBATION"),
        QStringLiteral("2025-03-31 probationEnd 김철수 수습 종료 | - | -"),
    };
    EXPECT_EQ(describe(events), expected);
}

// The end date passes through as text and is read leniently: February 2025 has 28 days, so day 30
// is two days past its end. The leave then covers four days, from 02-27 to 03-02.
TEST_F(DashboardFigures, AnImpossibleEndDateRollsOverIntoTheNextMonth) {
    const qint64 e = addEmployee(QStringLiteral("E1"), QStringLiteral("가"), dept);
    // 30 February 2025 is 2 March.
    addLeave(e, QStringLiteral("2025-02-27"), QStringLiteral("2025-02-30"), "APPROVED");
    const auto events =
        ops->calendarEvents(QStringLiteral("2025-02-27"), QStringLiteral("2025-03-05"));
    std::vector<QString> dates;
    for (const CalendarEvent &ev : events) dates.push_back(ev.date);
    EXPECT_EQ(dates,
              (std::vector<QString>{QStringLiteral("2025-02-27"), QStringLiteral("2025-02-28"),
                                    QStringLiteral("2025-03-01"), QStringLiteral("2025-03-02")}));
    // A range whose end lies before its start gives no events and is not swapped round.
    EXPECT_TRUE(
        ops->calendarEvents(QStringLiteral("2025-03-31"), QStringLiteral("2025-03-01")).empty());
}

// Blanks around the date and text after it are ignored, but the year needs four digits, month and
// day two each, and the separators must be dashes.
TEST(LeadingDate, ReadsTheDateAtTheStartOfAText) {
    struct Case {
        const char *text;
        std::optional<QDate> date;
    };
    // Out-of-range parts carry over: month 13 of 2025 becomes January 2026, and day 00 of March is
    // the day before 1 March, 28 February. 30 February is 1 March in a leap year and 2 March
    // otherwise.
    const Case cases[] = {
        {"2025-03-05", QDate(2025, 3, 5)},
        {"  2025-03-05  ", QDate(2025, 3, 5)},
        {"2025-03-05T09:30:00.000", QDate(2025, 3, 5)},
        {"2024-02-30", QDate(2024, 3, 1)},  // leap year
        {"2025-02-30", QDate(2025, 3, 2)},
        {"2025-13-01", QDate(2026, 1, 1)},
        {"2025-03-00", QDate(2025, 2, 28)},
        {"2025-3-05", std::nullopt},
        {"25-03-05", std::nullopt},
        {"2025/03/05", std::nullopt},
        {"x2025-03-05", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseLeadingDate(QString::fromLatin1(c.text)), c.date);
    }
}

}  // namespace
