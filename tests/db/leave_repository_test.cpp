/*
 * Runs the leave, holiday and attendance rules against a test store and checks both the returned
 * values and the rows left in the tables. Requests enter in two ways: insertLeaveRequest applies
 * the filing checks, while addRequest stores rows in a chosen status, including ones that filing
 * would refuse. From there reviewLeave moves a request on, marks attendance and uses up days, and
 * cancelLeave takes those effects back. Refusals are compared by their full message through
 * stateErrorOf, where an empty string stands for success. After a refusal the tests often read the
 * status, balance or attendance again, because a refused call must leave them as they were.
 */
#include "work_store_fixture.h"

#include "db/db_utils.h"
#include "models/annual_leave_snapshot.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Expected from both approval and cancellation when March 2025 is locked, so the two paths must
// word the refusal alike.
const QString kMarchClosed = QStringLiteral("2025년 3월 근태가 마감되어 수정할 수 없습니다.");

}  // namespace

class LeaveRepositoryTest : public WorkStoreTest {
protected:
    // The base SetUp has to run first, since addEmployee works on the store it prepares. The
    // employee made here has no contract and no leave balance; tests that need either add it
    // themselves.
    void SetUp() override {
        WorkStoreTest::SetUp();
        emp = addEmployee(QStringLiteral("E001"));
    }

    // "date STATUS note" of every attendance row of the employee, by date.
    QStringList marks(qint64 employeeId) {
        // Reads the table directly instead of going through the repository, so the tests see what
        // was really stored.
        QStringList out;
        for (const SqlRow &row :
             conn->query(QStringLiteral("SELECT work_date, status, note FROM attendance_records "
                                        "WHERE employee_id = ? ORDER BY work_date"),
                         {employeeId})) {
            // The three-argument arg() fills the places in one pass, so a percent sign inside a
            // note is not taken for another place. trimmed() drops the blank left by an empty
            // note, which is why a worked day reads "2025-03-19 NORMAL" with nothing after it.
            out << QStringLiteral("%1 %2 %3")
                       .arg(asString(row.at(0)), asString(row.at(1)), asString(row.at(2)))
                       .trimmed();
        }
        return out;
    }

    qint64 emp = 0;
};

// ---- Requests
// ------------------------------------------------------------------------------------

TEST_F(LeaveRepositoryTest, BadRequestsAreRefusedBeforeAnythingIsWritten) {
    // Comparisons with NaN are false, so a plain "days <= 0" check would let it through, and
    // infinity really is above 0. Both must still end in the same refusal as 0 and -1.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A row holds one fault, so the expected message can only come from the check it is meant for.
    // 2025-02-30 has the right shape but is no calendar day, and it gets the same message as an
    // empty end date.
    struct Case {
        const char *start;
        const char *end;
        double days;
        const char *message;
    } cases[] = {
        {"2025-03-20", "2025-03-19", 1, "종료일이 시작일보다 앞입니다."},
        {"2025-03-19", "2025-03-19", 0, "휴가 일수는 0보다 커야 합니다."},
        {"2025-03-19", "2025-03-19", -1, "휴가 일수는 0보다 커야 합니다."},
        {"2025-03-19", "2025-03-19", nan, "휴가 일수는 0보다 커야 합니다."},
        {"2025-03-19", "2025-03-19", inf, "휴가 일수는 0보다 커야 합니다."},
        {"2025-02-30", "2025-03-02", 1, "날짜는 YYYY-MM-DD 입니다."},
        {"2025-03-19", "", 1, "날짜는 YYYY-MM-DD 입니다."},
    };
    const qint64 annual = leaveTypeId(QStringLiteral("ANNUAL"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(stateErrorOf([&] {
                      work->insertLeaveRequest(emp, annual, QString::fromLatin1(c.start),
                                               QString::fromLatin1(c.end), c.days,
                                               QStringLiteral("FULL"));
                  }),
                  QString::fromUtf8(c.message));
    }
    // Counted once after the loop: a single row left by one of the refused calls would show here.
    EXPECT_EQ(count(QStringLiteral("leave_requests")), 0);

    // "NOON" is not a known half-day value. It is not refused but stored as FULL, while the 0.5
    // days are accepted for that one working day.
    const qint64 id = work->insertLeaveRequest(emp, annual, QStringLiteral("2025-03-19"),
                                               QStringLiteral("2025-03-19"), 0.5,
                                               QStringLiteral("NOON"), QStringLiteral("병원"));
    const auto requests = work->leaveRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, id);
    EXPECT_EQ(requests[0].halfDay, QStringLiteral("FULL"));
    EXPECT_EQ(requests[0].status, QStringLiteral("PENDING"));
    EXPECT_EQ(requests[0].reason, QStringLiteral("병원"));
    EXPECT_EQ(requests[0].leaveTypeName, QStringLiteral("연차"));
    // The status argument filters the list, so the request just filed as PENDING must not turn up
    // among the approved ones.
    EXPECT_TRUE(work->leaveRequests(QStringLiteral("APPROVED")).empty());
}

// Which stored request a case should run into; it picks the expected message, and nothing means
// that the request is filed.
enum class Against { nothing, approved, pending };

struct OverlapCase {
    const char *label;
    const char *start;
    const char *end;
    const char *halfDay;
    Against refusedFor;
};

// The four requests stored first take the ids 1 to 4, and the cleanup in the loop deletes by "id >
// 4". Whoever adds or removes a stored request must change that number too.
TEST_F(LeaveRepositoryTest, ARequestSharingADayWithAnApprovedOrPendingOneIsRefusedByName) {
    addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-17"),
               QStringLiteral("2025-03-19"), 3, QStringLiteral("APPROVED"));
    // Only the afternoon of the 24th is taken, so the same date can be refused for PM and FULL and
    // still be free for AM.
    addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-24"),
               QStringLiteral("2025-03-24"), 0.5, QStringLiteral("PENDING"), QStringLiteral("PM"));
    addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-26"),
               QStringLiteral("2025-03-26"), 1, QStringLiteral("REJECTED"));
    addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-27"),
               QStringLiteral("2025-03-27"), 1, QStringLiteral("CANCELLED"));
    // The two messages differ in more than the status word: an approved leave is shown with its
    // range and must be cancelled first, while the waiting half day is shown as one date with its
    // half and must be rejected first.
    const QString approved =
        QStringLiteral("이 날짜에 이미 승인된 휴가가 있습니다: 연차 2025-03-17 "
                       "~ 2025-03-19. 날짜를 바꾸거나 그 휴가를 먼저 "
                       "취소하세요.");
    const QString pending = QStringLiteral("이 날짜에 이미 대기 중인 휴가 신청이 있습니다: 병가 "
                                           "2025-03-24 오후반차. 날짜를 바꾸거나 그 신청을 먼저 "
                                           "반려하세요.");
    const OverlapCase cases[] = {
        {"the last day of an approved leave", "2025-03-19", "2025-03-20", "FULL",
         Against::approved},
        {"a range around an approved leave", "2025-03-14", "2025-03-21", "FULL", Against::approved},
        {"the afternoon already asked for", "2025-03-24", "2025-03-24", "PM", Against::pending},
        {"the whole of a half-asked day", "2025-03-24", "2025-03-24", "FULL", Against::pending},
        {"the other half of that day", "2025-03-24", "2025-03-24", "AM", Against::nothing},
        {"a rejected day is free", "2025-03-26", "2025-03-26", "FULL", Against::nothing},
        {"a cancelled day is free", "2025-03-27", "2025-03-27", "FULL", Against::nothing},
        {"the day after the approved leave", "2025-03-20", "2025-03-20", "FULL", Against::nothing},
    };
    // The new requests are annual leave even where they meet the stored sick leave, so the overlap
    // is judged across leave types.
    const qint64 annual = leaveTypeId(QStringLiteral("ANNUAL"));
    for (const OverlapCase &c : cases) {
        SCOPED_TRACE(c.label);
        const QString start = QString::fromLatin1(c.start);
        const QString end = QString::fromLatin1(c.end);
        const QString half = QString::fromLatin1(c.halfDay);
        // The day count has to fit the range, or the request would be refused for its days before
        // the overlap could be seen. From 2025-03-14 to 2025-03-21 it is 6: Friday the 14th and
        // the five weekdays from the 17th to the 21st.
        const double days =
            half == QLatin1String("FULL") ? work->scheduledLeaveDays(emp, start, end) : 0.5;
        const QString refusal =
            stateErrorOf([&] { work->insertLeaveRequest(emp, annual, start, end, days, half); });
        EXPECT_EQ(refusal, c.refusedFor == Against::approved  ? approved
                           : c.refusedFor == Against::pending ? pending
                                                              : QString());
        // A filed one is taken back, so that each case meets only the four stored requests.
        conn->exec(QStringLiteral("DELETE FROM leave_requests WHERE id > 4"));
    }
    // Another employee's leave is no obstacle.
    const qint64 other = addEmployee(QStringLiteral("E002"));
    // The same three days as the first employee's approved leave. A positive id shows that the
    // request was filed, so overlaps are looked for within one employee only.
    EXPECT_GT(work->insertLeaveRequest(other, annual, QStringLiteral("2025-03-17"),
                                       QStringLiteral("2025-03-19"), 3, QStringLiteral("FULL")),
              0);
}

// Filing refuses overlaps, but two waiting requests that already overlap can still be in the
// table, so approval has to check again for itself.
TEST_F(LeaveRepositoryTest, TwoOverlappingWaitingRequestsAreNeverBothApproved) {
    // Filed before overlaps were refused: three days and a half day inside them.
    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 0);
    const qint64 three = addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-17"),
                                    QStringLiteral("2025-03-19"), 3);
    const qint64 half = addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-18"),
                                   QStringLiteral("2025-03-18"), 0.5, QStringLiteral("PENDING"),
                                   QStringLiteral("AM"));
    work->reviewLeave(three, QStringLiteral("APPROVED"));
    // Taken after the first approval, so the later comparison shows that the refused second one
    // added or changed no mark.
    const QString before = attendanceDump();
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(half, QStringLiteral("APPROVED")); }),
              QStringLiteral("이 날짜에 이미 승인된 휴가가 있습니다: 연차 2025-03-17 ~ "
                             "2025-03-19. 날짜를 바꾸거나 그 휴가를 먼저 취소하세요."));
    EXPECT_EQ(requestStatus(half), QStringLiteral("PENDING"));
    // balance() gives granted, used, carried and expired days in that order, so index 1 is the
    // used days. A value of 3.5 would mean that the refused half day had been charged.
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 3.0);
    EXPECT_EQ(attendanceDump(), before);
    // It can still be rejected.
    work->reviewLeave(half, QStringLiteral("REJECTED"));
    EXPECT_EQ(requestStatus(half), QStringLiteral("REJECTED"));
}

// One request and the refusal it should meet when its days are compared with the scheduled days of
// its range.
struct ScheduledCase {
    const char *label;
    const char *start;
    const char *end;
    double days;
    const char *halfDay;
    const char *refusal;  // empty when filed
};

// Filing looks only at the calendar: the employee has no leave balance here, and the annual
// requests are still accepted. Whether enough days remain is decided on approval.
TEST_F(LeaveRepositoryTest, TheDaysOfARequestAreCheckedAgainstItsScheduledDaysOnFiling) {
    addHoliday(QStringLiteral("2025-03-19"));
    // The limit is the number of working days in the range. Monday the 17th to Wednesday the 19th
    // has three weekdays, but the 19th is a holiday, so 3 days are refused against 2. Asking for
    // fewer is allowed, as with 4 days in a week of 5. The accepted ranges do not touch each
    // other, so no overlap refusal can get in the way.
    const ScheduledCase cases[] = {
        {"twenty days for one Saturday", "2025-03-15", "2025-03-15", 20, "FULL",
         "신청한 날(2025-03-15)에는 소정 근로일이 없습니다. 근무하는 날을 고르세요."},
        {"a half day on a Sunday", "2025-03-16", "2025-03-16", 0.5, "AM",
         "신청한 날(2025-03-16)에는 소정 근로일이 없습니다. 근무하는 날을 고르세요."},
        {"a day more than the week holds", "2025-03-24", "2025-03-28", 6, "FULL",
         "신청한 날(2025-03-24 ~ 2025-03-28)의 소정 근로일은 5일인데 6일을 신청했습니다. 일수를 "
         "5일 이하로 고치세요."},
        {"a holiday inside the range", "2025-03-17", "2025-03-19", 3, "FULL",
         "신청한 날(2025-03-17 ~ 2025-03-19)의 소정 근로일은 2일인데 3일을 신청했습니다. 일수를 "
         "2일 이하로 고치세요."},
        {"the scheduled days exactly", "2025-03-10", "2025-03-14", 5, "FULL", ""},
        {"fewer days than scheduled", "2025-04-07", "2025-04-11", 4, "FULL", ""},
        {"a half day on a working day", "2025-04-14", "2025-04-14", 0.5, "PM", ""},
    };
    const qint64 annual = leaveTypeId(QStringLiteral("ANNUAL"));
    for (const ScheduledCase &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(stateErrorOf([&] {
                      work->insertLeaveRequest(emp, annual, QString::fromLatin1(c.start),
                                               QString::fromLatin1(c.end), c.days,
                                               QString::fromLatin1(c.halfDay));
                  }),
                  QString::fromUtf8(c.refusal));
    }
    // Three cases have an empty refusal, and these are the rows they leave; the four refused ones
    // add none.
    EXPECT_EQ(count(QStringLiteral("leave_requests")), 3);
}

TEST_F(LeaveRepositoryTest, ApprovalIsBoundByTheRemainingDays) {
    // What remains is granted plus carried minus used: 15 + 2 - 15.5 leaves 1.5, too little for 3
    // days. A tiny excess is tolerated, so 3.00005 passes against 3 while 3.001 does not. With 20
    // used the sum is -3, which the message shows as 0.0.
    struct Case {
        double used;
        double days;
        const char *refusal;  // empty when approved
    } cases[] = {
        // 15 granted + 2 carried - used
        {14, 3, ""},
        {15.5, 3, "휴가 잔여가 부족합니다. 잔여 1.5일"},
        {14, 4, "휴가 잔여가 부족합니다. 잔여 3.0일"},
        {14, 3.00005, ""},
        {14, 3.001, "휴가 잔여가 부족합니다. 잔여 3.0일"},
        {20, 1, "휴가 잔여가 부족합니다. 잔여 0.0일"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refusal);
        // A new employee for each case keeps the balances and the requests on the same dates from
        // affecting one another.
        const qint64 e = addEmployee(QStringLiteral("L%1").arg(++n));
        setBalance(e, 2025, QStringLiteral("ANNUAL"), 15, c.used, 2, 0);
        const qint64 id = addRequest(e, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-17"),
                                     QStringLiteral("2025-03-19"), c.days);
        EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(id, QStringLiteral("APPROVED"), 7); }),
                  QString::fromUtf8(c.refusal));
        const bool approved = QString::fromUtf8(c.refusal).isEmpty();
        EXPECT_EQ(requestStatus(id),
                  approved ? QStringLiteral("APPROVED") : QStringLiteral("PENDING"));
        // The requested days are added as they are, neither rounded nor cut to what remained: 14
        // and 3.00005 give 17.00005. A refusal leaves the used days alone.
        EXPECT_DOUBLE_EQ(balance(e, 2025, QStringLiteral("ANNUAL"))[1],
                         approved ? c.used + c.days : c.used);
        EXPECT_EQ(marks(e).size(), approved ? 3 : 0);
    }
}

// Types that deduct days need a balance row of the same type in the year the leave starts. The 15
// annual days set here must not stand in for another type or another year.
TEST_F(LeaveRepositoryTest, OnlyCountedTypesNeedABalanceOfTheirOwnType) {
    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 0);
    conn->exec(
        QStringLiteral("INSERT INTO leave_types (code, name, is_paid, deducts_annual, "
                       "is_active, created_at) VALUES ('REFRESH', '리프레시', 1, 1, 1, '')"));
    for (const char *code : {"REFRESH", "COMP"}) {
        SCOPED_TRACE(code);
        const qint64 id = addRequest(emp, QString::fromLatin1(code), QStringLiteral("2025-03-17"),
                                     QStringLiteral("2025-03-17"), 1);
        // A missing row has its own message, different from the one for too few days left.
        EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(id, QStringLiteral("APPROVED")); }),
                  QStringLiteral("휴가 잔여가 없습니다."));
    }
    // A balance in the year of another start date does not count either.
    const qint64 nextYear = addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2026-01-05"),
                                       QStringLiteral("2026-01-05"), 1);
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(nextYear, QStringLiteral("APPROVED")); }),
              QStringLiteral("휴가 잔여가 없습니다."));

    const qint64 sick = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-17"),
                                   QStringLiteral("2025-03-18"), 2);
    // The two refused requests for the 17th are still PENDING and do not block this approval. Sick
    // leave needs no balance either: no row is made for it, and the used annual days stay at 0.
    work->reviewLeave(sick, QStringLiteral("APPROVED"));
    EXPECT_EQ(requestStatus(sick), QStringLiteral("APPROVED"));
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 1);
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 0);
    EXPECT_EQ(marks(emp).size(), 2);
}

TEST_F(LeaveRepositoryTest, ReviewDecisionsAndTheirRefusals) {
    const qint64 id = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-17"),
                                 QStringLiteral("2025-03-17"), 1);
    // Cancelling is not a review decision, so this is refused although the request exists and is
    // still waiting. The request stays usable for the rejection further down.
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(id, QStringLiteral("CANCELLED")); }),
              QStringLiteral("허락 또는 반려만 할 수 있습니다."));
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(999, QStringLiteral("REJECTED")); }),
              QStringLiteral("휴가 신청이 없습니다."));

    work->reviewLeave(id, QStringLiteral("REJECTED"), 42, QStringLiteral("인원 부족"));
    const auto row = conn->queryOne(
        QStringLiteral("SELECT status, reviewed_by, review_comment, reviewed_at FROM "
                       "leave_requests WHERE id = ?"),
        {id});
    EXPECT_EQ(asString(row->at(0)), QStringLiteral("REJECTED"));
    EXPECT_EQ(asInt(row->at(1)), 42);
    EXPECT_EQ(asString(row->at(2)), QStringLiteral("인원 부족"));
    EXPECT_FALSE(row->at(3).isNull());
    // Rejection records who decided, when and why, but marks no day as leave.
    EXPECT_TRUE(marks(emp).isEmpty());

    // A decision is final: a rejected request can be neither reviewed again nor cancelled.
    // Cancelling needs an approved leave, so the waiting request below is refused with the same
    // message.
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(id, QStringLiteral("REJECTED")); }),
              QStringLiteral("대기 중인 신청만 처리할 수 있습니다."));
    EXPECT_EQ(stateErrorOf([&] { work->cancelLeave(id); }),
              QStringLiteral("승인된 휴가만 취소할 수 있습니다."));
    const qint64 pending = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-18"),
                                      QStringLiteral("2025-03-18"), 1);
    EXPECT_EQ(stateErrorOf([&] { work->cancelLeave(pending); }),
              QStringLiteral("승인된 휴가만 취소할 수 있습니다."));
}

// ---- Marking attendance
// --------------------------------------------------------------------------

TEST_F(LeaveRepositoryTest, ApprovalMarksScheduledDaysThatAreNotHolidaysOrWorked) {
    // Mondays to Wednesdays; Tuesday the 18th is a holiday; Wednesday the 19th was worked.
    addContract(emp, QStringLiteral("2025-01-01"), QStringLiteral("1,2,3"));
    addHoliday(QStringLiteral("2025-03-18"));
    // An absence without clock times gives way to the leave mark, while the worked day below keeps
    // its row.
    addAttendance(emp, QStringLiteral("2025-03-17"), QStringLiteral("ABSENT"));
    addAttendance(emp, QStringLiteral("2025-03-19"), QStringLiteral("NORMAL"),
                  QStringLiteral("09:00"), QStringLiteral("18:00"));
    // The contract days in this range are the 17th, 18th, 19th, 24th, 25th and 26th. Without the
    // holiday on the 18th and the worked 19th, four are left to mark, which matches the 4 days
    // requested.
    const qint64 id = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-17"),
                                 QStringLiteral("2025-03-26"), 4);
    work->reviewLeave(id, QStringLiteral("APPROVED"));

    EXPECT_EQ(marks(emp),
              (QStringList{"2025-03-17 LEAVE 휴가", "2025-03-19 NORMAL", "2025-03-24 LEAVE 휴가",
                           "2025-03-25 LEAVE 휴가", "2025-03-26 LEAVE 휴가"}));
    // The status alone would not show whether the row had been rewritten; the clock-out time shows
    // that the worked hours survived too.
    EXPECT_EQ(work->attendanceOn(emp, QStringLiteral("2025-03-19"))->clockOut,
              QStringLiteral("18:00"));
}

// The expected times cover the half that is still worked. The day from 09:00 to 18:00 is split at
// its middle, 13:30, so a morning off leaves 13:30 to 18:00 and an afternoon off leaves 09:00 to
// 13:30.
TEST_F(LeaveRepositoryTest, HalfDayApprovalWritesTheRemainingHalfAsExpectedTimes) {
    const qint64 am = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-17"),
                                 QStringLiteral("2025-03-17"), 0.5, QStringLiteral("PENDING"),
                                 QStringLiteral("AM"));
    const qint64 pm = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-18"),
                                 QStringLiteral("2025-03-18"), 0.5, QStringLiteral("PENDING"),
                                 QStringLiteral("PM"));
    work->reviewLeave(am, QStringLiteral("APPROVED"));
    work->reviewLeave(pm, QStringLiteral("APPROVED"));
    const SqlRows rows = conn->query(QStringLiteral(
        "SELECT note, expected_clock_in, expected_clock_out, work_minutes FROM attendance_records "
        "ORDER BY work_date"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(asString(rows[0].at(0)), QStringLiteral("반차 AM"));
    EXPECT_EQ(asString(rows[0].at(1)), QStringLiteral("13:30"));
    EXPECT_EQ(asString(rows[0].at(2)), QStringLiteral("18:00"));
    EXPECT_EQ(asString(rows[1].at(0)), QStringLiteral("반차 PM"));
    EXPECT_EQ(asString(rows[1].at(1)), QStringLiteral("09:00"));
    EXPECT_EQ(asString(rows[1].at(2)), QStringLiteral("13:30"));
}

TEST_F(LeaveRepositoryTest, CancellationGivesDaysBackAndKeepsMarksStillCovered) {
    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 0);
    const qint64 annual = addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-03-17"),
                                     QStringLiteral("2025-03-19"), 3);
    work->reviewLeave(annual, QStringLiteral("APPROVED"));
    // Approved before overlapping leaves were refused, with its own day marked.
    const qint64 sick = addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-19"),
                                   QStringLiteral("2025-03-20"), 2, QStringLiteral("APPROVED"));
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-20"),
                          .status = QStringLiteral("LEAVE"),
                          .note = QStringLiteral("휴가")});
    // The 18th was worked after all, entered by hand.
    work->saveAttendance({.employeeId = emp,
                          .workDate = QStringLiteral("2025-03-18"),
                          .status = QStringLiteral("NORMAL"),
                          .clockIn = QStringLiteral("09:00"),
                          .clockOut = QStringLiteral("18:00")});
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 3);
    // Lowers the used days under the 3 that the leave took, so giving them back would reach 1 - 3
    // = -2 if nothing held the figure at 0.
    conn->exec(QStringLiteral("UPDATE leave_balances SET used_days = 1"));

    work->cancelLeave(annual, 5);

    // The 17th goes, the worked 18th stays, the 19th is still the sick leave's.
    EXPECT_EQ(marks(emp),
              (QStringList{"2025-03-18 NORMAL", "2025-03-19 LEAVE 휴가", "2025-03-20 LEAVE 휴가"}));
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 0);  // not below 0
    const auto row = conn->queryOne(
        QStringLiteral(
            "SELECT status, reviewed_by, review_comment FROM leave_requests WHERE id = ?"),
        {annual});
    EXPECT_EQ(asString(row->at(0)), QStringLiteral("CANCELLED"));
    EXPECT_EQ(asInt(row->at(1)), 5);
    // No comment was passed to cancelLeave, so this is the text it stores by default.
    EXPECT_EQ(asString(row->at(2)), QStringLiteral("취소"));

    // With this leave gone no approved leave covers the 19th or the 20th, and both marks are
    // removed. The 18th stays because it is a worked day, not a leave mark.
    work->cancelLeave(sick, std::nullopt, QStringLiteral("복귀"));
    EXPECT_EQ(marks(emp), QStringList{"2025-03-18 NORMAL"});
    EXPECT_EQ(work->leaveRequests(QStringLiteral("CANCELLED")).size(), 2u);
}

TEST_F(LeaveRepositoryTest, ALeaveTouchingAClosedMonthChangesNothingAtAll) {
    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 0);
    // Thursday 27 February to Tuesday 4 March; the February days come first.
    const qint64 id = addRequest(emp, QStringLiteral("ANNUAL"), QStringLiteral("2025-02-27"),
                                 QStringLiteral("2025-03-04"), 4);
    // Locks only the later month. The two February days could be marked before March is reached,
    // so the checks below prove that a refusal halfway leaves no status, used day or mark behind.
    lockMonth(2025, 3);
    EXPECT_EQ(stateErrorOf([&] { work->reviewLeave(id, QStringLiteral("APPROVED")); }),
              kMarchClosed);
    EXPECT_EQ(requestStatus(id), QStringLiteral("PENDING"));
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 0);
    EXPECT_EQ(count(QStringLiteral("attendance_records")), 0);

    // Unlocks March so that the same request can be approved. The four marks are 27 and 28
    // February and 3 and 4 March; the weekend between them gets none.
    conn->exec(QStringLiteral("DELETE FROM attendance_month_locks"));
    work->reviewLeave(id, QStringLiteral("APPROVED"));
    ASSERT_EQ(marks(emp).size(), 4);
    lockMonth(2025, 3);
    const QString before = attendanceDump();
    // Cancelling would remove marks from the closed month, so it is refused as a whole: the
    // February marks and the 4 used days stay too.
    EXPECT_EQ(stateErrorOf([&] { work->cancelLeave(id); }), kMarchClosed);
    EXPECT_EQ(requestStatus(id), QStringLiteral("APPROVED"));
    EXPECT_DOUBLE_EQ(balance(emp, 2025, QStringLiteral("ANNUAL"))[1], 4);
    EXPECT_EQ(attendanceDump(), before);
}

// ---- Day counts and perfect attendance
// -----------------------------------------------------------

TEST_F(LeaveRepositoryTest, ScheduledDaysCountWorkingDaysOfTheContractOnTheStartDate) {
    addHoliday(QStringLiteral("2025-03-18"));
    // Friday 14th to Tuesday 18th: Friday and Monday; the weekend and the holiday do not count.
    EXPECT_DOUBLE_EQ(
        work->scheduledLeaveDays(emp, QStringLiteral("2025-03-14"), QStringLiteral("2025-03-18")),
        2);
    // A Saturday alone gives 0 instead of an error; it is filing that turns a range without
    // working days into a refusal.
    EXPECT_DOUBLE_EQ(
        work->scheduledLeaveDays(emp, QStringLiteral("2025-03-15"), QStringLiteral("2025-03-15")),
        0);
    // From here on Saturday and Sunday are the working days. The answer is again 2 but for other
    // days, the 15th and 16th in place of the 14th and 17th.
    addContract(emp, QStringLiteral("2025-03-01"), QStringLiteral("6,7"));
    EXPECT_DOUBLE_EQ(
        work->scheduledLeaveDays(emp, QStringLiteral("2025-03-14"), QStringLiteral("2025-03-18")),
        2);
    EXPECT_EQ(stateErrorOf([&] {
                  work->scheduledLeaveDays(emp, QStringLiteral("2025/03/14"),
                                           QStringLiteral("2025-03-18"));
              }),
              QStringLiteral("날짜는 YYYY-MM-DD 입니다."));
    EXPECT_EQ(stateErrorOf([&] {
                  work->scheduledLeaveDays(emp, QStringLiteral("2025-03-18"),
                                           QStringLiteral("2025-03-14"));
              }),
              QStringLiteral("종료일이 시작일보다 앞입니다."));
}

// The stretch includes its first day and excludes its end day, so 1 April belongs to the next one.
// The first employee gets a late arrival, an early leave, approved sick leave and unpaid leave
// that is only waiting, none of which breaks the month.
TEST_F(LeaveRepositoryTest, PerfectAttendanceBreaksOnlyOnAbsenceOrApprovedUnpaidLeave) {
    const QDate first(2025, 3, 1);
    const QDate end(2025, 4, 1);
    addAttendance(emp, QStringLiteral("2025-03-03"), QStringLiteral("LATE"),
                  QStringLiteral("09:30"));
    addAttendance(emp, QStringLiteral("2025-03-04"), QStringLiteral("EARLY_LEAVE"));
    addAttendance(emp, QStringLiteral("2025-04-01"), QStringLiteral("ABSENT"));  // the end day
    addRequest(emp, QStringLiteral("SICK"), QStringLiteral("2025-03-05"),
               QStringLiteral("2025-03-05"), 1, QStringLiteral("APPROVED"));
    addRequest(emp, QStringLiteral("UNPAID"), QStringLiteral("2025-03-06"),
               QStringLiteral("2025-03-06"), 1, QStringLiteral("PENDING"));
    addRequest(emp, QStringLiteral("UNPAID"), QStringLiteral("2025-04-01"),
               QStringLiteral("2025-04-02"), 1, QStringLiteral("APPROVED"));
    EXPECT_TRUE(work->monthPerfectAttendance(emp, first, end));

    // Unpaid leave that began before the stretch and reaches into it.
    const qint64 e2 = addEmployee(QStringLiteral("E002"));
    // This leave shares just one day with the stretch, 1 March, and that is enough. The check must
    // compare ranges, as looking at the start date alone would miss it.
    addRequest(e2, QStringLiteral("UNPAID"), QStringLiteral("2025-02-27"),
               QStringLiteral("2025-03-01"), 1, QStringLiteral("APPROVED"));
    EXPECT_FALSE(work->monthPerfectAttendance(e2, first, end));

    const qint64 e3 = addEmployee(QStringLiteral("E003"));
    // The last day inside the stretch, the counterpart of the absence on 1 April that did not
    // count above.
    addAttendance(e3, QStringLiteral("2025-03-31"), QStringLiteral("ABSENT"));
    EXPECT_FALSE(work->monthPerfectAttendance(e3, first, end));
}

// ---- Balances
// ------------------------------------------------------------------------------------

TEST_F(LeaveRepositoryTest, AnnualGrantReplacesAndCarryOverIsRepeatable) {
    EXPECT_DOUBLE_EQ(work->grantAnnualLeave(emp, 2025, 15).grantedDays, 15);
    // A second grant sets the figure instead of adding to it: 16, not 31, and still in the same
    // single row.
    const LeaveBalance b = work->grantAnnualLeave(emp, 2025, 16);
    EXPECT_DOUBLE_EQ(b.grantedDays, 16);
    EXPECT_EQ(b.leaveTypeName, QStringLiteral("연차"));
    EXPECT_EQ(b.employeeName, QStringLiteral("사원E001"));
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 1);
    EXPECT_EQ(stateErrorOf([&] { work->grantAnnualLeave(emp, 2025, -1); }),
              QStringLiteral("부여 일수는 0 이상이어야 합니다."));

    // What is left of last year is granted plus carried minus used, and at most 15 days go on. 15
    // + 3 - 10 carries 8; 15 + 3 - 2 = 16 carries 15 and lets 1 expire; 10 + 3 - 14 = -1 carries
    // 0.
    struct Case {
        double granted, used, carried, expired, carriedOn;
    } cases[] = {{15, 10, 3, 0, 8}, {15, 2, 3, 1, 15}, {10, 14, 3, 0, 0}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n);
        const qint64 e = addEmployee(QStringLiteral("C%1").arg(++n));
        setBalance(e, 2024, QStringLiteral("ANNUAL"), c.granted, c.used, c.carried);
        // The second run starts from a row that already holds the expired days of the first. It
        // must arrive at the same figures and not take them off or carry them over again.
        for (int run = 0; run < 2; ++run) {
            work->applyAnnualCarryover(e, 2025);
            EXPECT_DOUBLE_EQ(balance(e, 2024, QStringLiteral("ANNUAL"))[3], c.expired);
            EXPECT_DOUBLE_EQ(balance(e, 2025, QStringLiteral("ANNUAL"))[2], c.carriedOn);
        }
    }
    // Without last year's row only this year's row is made.
    const qint64 fresh = addEmployee(QStringLiteral("N1"));
    work->applyAnnualCarryover(fresh, 2025);
    EXPECT_EQ(balance(fresh, 2025, QStringLiteral("ANNUAL")), (std::array<double, 4>{0, 0, 0, 0}));
    // Here balance() gives -1 as the granted days because there is no row, which is how it differs
    // from a row full of zeros.
    EXPECT_EQ(balance(fresh, 2024, QStringLiteral("ANNUAL"))[0], -1);
}

// SQLite keeps the highest id given to an AUTOINCREMENT table in sqlite_sequence. Deleting a row
// and inserting it anew would still leave one row but move this counter, so the test compares
// both.
TEST_F(LeaveRepositoryTest, RepeatedGrantsAndCarryOversSpendNoBalanceId) {
    const auto counter = [&] {
        return scalarInt(*conn, QStringLiteral("SELECT seq FROM sqlite_sequence "
                                               "WHERE name = 'leave_balances'"));
    };
    work->grantAnnualLeave(emp, 2025, 15);
    const qint64 afterFirst = counter();
    // The first round repeats the same 15 days and the next two change them to 16 and 17, so
    // neither an unchanged nor a changed grant may take a new id.
    for (int run = 0; run < 3; ++run) {
        work->grantAnnualLeave(emp, 2025, 15 + run);
        work->applyAnnualCarryover(emp, 2025);
        work->ensureAnnualLeaveBalance(emp, 2025);
    }
    EXPECT_EQ(counter(), afterFirst);
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 1);
}

TEST_F(LeaveRepositoryTest, AnnualFiguresOnTheOperationsDatabase) {
    // Without a balance row this call does nothing: it neither fails nor creates one. The snapshot
    // of a missing row then reads as zeros.
    ops->addAnnualUsedDays(emp, 2025, 2);
    EXPECT_EQ(count(QStringLiteral("leave_balances")), 0);
    const AnnualLeaveSnapshot none = ops->annualLeaveSnapshot(emp, 2025);
    EXPECT_EQ(none.granted + none.used + none.carried + none.expired, 0);

    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 1, 2, 0.5);
    // The days are added to those already used, 1 + 1.5 = 2.5, and the other three figures keep
    // their values.
    ops->addAnnualUsedDays(emp, 2025, 1.5);
    const AnnualLeaveSnapshot s = ops->annualLeaveSnapshot(emp, 2025);
    EXPECT_DOUBLE_EQ(s.granted, 15);
    EXPECT_DOUBLE_EQ(s.used, 2.5);
    EXPECT_DOUBLE_EQ(s.carried, 2);
    EXPECT_DOUBLE_EQ(s.expired, 0.5);
    EXPECT_EQ(ops->leaveLedger().annualLeaveTypeId(), leaveTypeId(QStringLiteral("ANNUAL")));
    EXPECT_EQ(work->annualLeaveTypeId(), leaveTypeId(QStringLiteral("ANNUAL")));
}

TEST_F(LeaveRepositoryTest, LeaveTypeCatalogueKeepsCodesUniqueInAnyCase) {
    LeaveType t;
    // The code is trimmed and put in capitals before the comparison, so " sick " meets the
    // existing SICK.
    t.code = QStringLiteral(" sick ");
    t.name = QStringLiteral("병가2");
    EXPECT_EQ(stateErrorOf([&] { ops->saveLeaveType(t); }),
              QStringLiteral("휴가 종류 코드 SICK는 이미 있습니다."));
    t.code = QStringLiteral("  ");
    // A blank code raises a FormatError, not the state error that stateErrorOf is used for, hence
    // the different check.
    EXPECT_THROW(ops->saveLeaveType(t), FormatError);

    t.code = QStringLiteral(" study ");
    t.name = QStringLiteral(" 학습휴가 ");
    t.isPaid = true;
    t.isActive = false;
    t.defaultDays = 2.5;
    const qint64 id = ops->saveLeaveType(t);
    // Passing false lists inactive types as well; without it they are left out. The new type is
    // expected at the end of the list, which back() relies on.
    const auto all = ops->leaveTypes(false);
    ASSERT_EQ(all.back().id, id);
    EXPECT_EQ(all.back().code, QStringLiteral("STUDY"));
    EXPECT_EQ(all.back().name, QStringLiteral("학습휴가"));
    EXPECT_EQ(all.back().defaultDays, 2.5);
    EXPECT_EQ(ops->leaveTypes().size(), all.size() - 1);  // inactive left out

    // With the id set, the save changes the existing row and returns the same id. Its own code
    // STUDY must not count as a duplicate here.
    t.id = id;
    t.code = QStringLiteral("STUDY");
    t.defaultDays.reset();
    t.isActive = true;
    EXPECT_EQ(ops->saveLeaveType(t), id);
    EXPECT_FALSE(ops->leaveTypes().back().defaultDays);
}

TEST_F(LeaveRepositoryTest, BalancesListByEmployeeNumberThenType) {
    // Made after the other employee but with the lower number, and the types are stored with COMP
    // before ANNUAL. A list in order of id or insertion would therefore fail.
    const qint64 zero = addEmployee(QStringLiteral("E000"));
    setBalance(emp, 2025, QStringLiteral("COMP"), 1, 0);
    setBalance(emp, 2025, QStringLiteral("ANNUAL"), 15, 0);
    setBalance(zero, 2025, QStringLiteral("ANNUAL"), 15, 0);
    setBalance(zero, 2024, QStringLiteral("ANNUAL"), 15, 0);
    QStringList seen;
    for (const LeaveBalance &b : work->leaveBalances(2025)) {
        seen << QStringLiteral("%1 %2").arg(b.employeeId).arg(*b.leaveTypeName);
    }
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("%1 연차").arg(zero), QStringLiteral("%1 연차").arg(emp),
                           QStringLiteral("%1 대체휴가").arg(emp)}));
    // The optional second argument narrows the list to one employee, here with one annual and one
    // COMP row.
    EXPECT_EQ(work->leaveBalances(2025, emp).size(), 2u);
}

// ---- Holidays
// ------------------------------------------------------------------------------------

TEST_F(LeaveRepositoryTest, HolidaysKeepOneRowPerDate) {
    // Entered before the yearly holidays so that they meet a date already taken. The existing row
    // keeps its name, and the returned number counts only the rows really added.
    addHoliday(QStringLiteral("2025-01-01"), QStringLiteral("창립기념일"));
    const int first = work->insertKoreanHolidays(2025);
    EXPECT_GT(first, 10);
    EXPECT_EQ(work->insertKoreanHolidays(2025), 0);
    // The added holidays and the one entered by hand; the second call returned 0 and made no
    // duplicates.
    EXPECT_EQ(count(QStringLiteral("holidays")), first + 1);
    EXPECT_EQ(
        asString(conn->queryOne(QStringLiteral(
                                    "SELECT name FROM holidays WHERE holiday_date = '2025-01-01'"))
                     ->at(0)),
        QStringLiteral("창립기념일"));
    EXPECT_EQ(stateErrorOf([&] { work->insertKoreanHolidays(2019); }),
              QStringLiteral("2020–2036년만 일괄 넣을 수 있습니다."));

    Holiday h;
    h.holidayDate = QStringLiteral("2025-01-01");
    h.name = QStringLiteral("중복");
    EXPECT_EQ(stateErrorOf([&] { work->saveHoliday(h); }),
              QStringLiteral("같은 날짜의 공휴일이 있습니다."));
    // Month and day need two digits, so 2025-3-1 is refused even though it can be read as a date.
    h.holidayDate = QStringLiteral(" 2025-3-1 ");
    EXPECT_EQ(stateErrorOf([&] { work->saveHoliday(h); }),
              QStringLiteral("공휴일 날짜는 YYYY-MM-DD 입니다."));
    // A valid free date, so that the blank name is the only thing left to refuse.
    h.holidayDate = QStringLiteral("2025-07-07");
    h.name = QStringLiteral("  ");
    EXPECT_EQ(stateErrorOf([&] { work->saveHoliday(h); }),
              QStringLiteral("공휴일 이름을 넣으세요."));

    h.name = QStringLiteral(" 회사 휴무 ");
    h.isPaid = false;
    const qint64 id = work->saveHoliday(h);
    const auto all = work->holidays();
    const auto saved =
        std::find_if(all.begin(), all.end(), [&](const Holiday &x) { return x.id == id; });
    ASSERT_NE(saved, all.end());
    EXPECT_EQ(saved->name, QStringLiteral("회사 휴무"));
    EXPECT_FALSE(saved->isPaid);
    // Dates in the form YYYY-MM-DD sort as text in calendar order, so comparing the strings is
    // enough.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Holiday &a, const Holiday &b) {
        return a.holidayDate < b.holidayDate;
    }));
    EXPECT_EQ(work->holidayDates(QStringLiteral("2025-07-01"), QStringLiteral("2025-07-31")),
              QSet<QString>{QStringLiteral("2025-07-07")});
    // Empty bounds leave the range open. The 2 on top are the holiday entered first and the unpaid
    // one just saved, so unpaid holidays count among the dates as well.
    EXPECT_EQ(work->holidayDates(QString(), QString()).size(), first + 2);
    work->deleteHoliday(id);
    EXPECT_TRUE(
        work->holidayDates(QStringLiteral("2025-07-01"), QStringLiteral("2025-07-31")).isEmpty());
}
