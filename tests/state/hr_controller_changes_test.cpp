/*
 * Checks that audited changes made through the controller leave exactly one audit row, with the
 * right actor, entity and detail, and cause one notification. `SetUp` notes how many rows exist;
 * `expectOneRow` compares what came after that mark, then moves the mark and clears the spy, so
 * that changes can be checked one after another in a test. Preparations made straight on the store
 * write no audit row and do not notify. The last tests cover refused changes and a save that is
 * not audited.
 */
#include "controller_fixture.h"

#include "db/db_utils.h"
#include "db/org_repository.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "utils/app_error.h"
#include "db/hr_store.h"

#include <QDate>
#include <QTime>

namespace {

// Two employees, so that an employee id and a record id differ; the session actor set, so the
// rows carry an acting account.
class AuditedChangesTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        if (HasFatalFailure()) return;
        other = addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
        employee = addEmployee(QStringLiteral("E002"), QStringLiteral("이둘"));
        controller->setSessionActorName(QStringLiteral("담당자"));
        // An account id exists to read only once the actor name is set, so the two lines cannot be
        // swapped.
        actor = *ops().sessionActorUserId();
        // Counted after the employees and the actor are in place, so that nothing written during
        // preparation is taken for a new row.
        auditBefore = auditRows().size();
        spy->clear();
    }

    // The rows written since SetUp.
    std::vector<StoredAudit> newRows() {
        // Kept in a variable because both iterators must come from the same vector; two calls of
        // `auditRows` would give two different ones. The slice relies on rows being only added,
        // never removed.
        std::vector<StoredAudit> all = auditRows();
        return {all.begin() + static_cast<std::ptrdiff_t>(auditBefore), all.end()};
    }

    void expectOneRow(const char *action, const char *entityType, std::optional<qint64> entityId,
                      const std::optional<QString> &detail) {
        const std::vector<StoredAudit> rows = newRows();
        // Stops before `rows[0]` is read from an empty list. It leaves only this helper, so the
        // mark is not moved and later checks in the same test are likely to fail as well.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].actorUserId, actor);
        EXPECT_EQ(rows[0].action, action);
        EXPECT_EQ(rows[0].entityType, entityType);
        EXPECT_EQ(rows[0].entityId, entityId);
        EXPECT_EQ(rows[0].detail, detail);
        EXPECT_EQ(spy->count(), 1) << "one reload after the change";
        // Moves the mark past the row just checked; without this the next call would find two
        // rows.
        auditBefore = auditRows().size();
        spy->clear();
    }

    // Relies on a new database having an annual leave type; the optional is read without a check.
    qint64 annualLeaveType() { return *ops().leaveLedger().annualLeaveTypeId(); }

    qint64 other = 0;
    qint64 employee = 0;
    qint64 actor = 0;
    std::size_t auditBefore = 0;
};

}  // namespace

TEST_F(AuditedChangesTest, ApprovalRequestAndReview) {
    const qint64 id = controller->requestApproval({.category = QStringLiteral("GENERAL"),
                                                   .docType = QStringLiteral("SIMPLE"),
                                                   .title = QStringLiteral("비품 구입"),
                                                   .body = QStringLiteral("모니터 2대"),
                                                   .authorEmployeeId = employee,
                                                   .approverEmployeeId = other,
                                                   .priority = QStringLiteral("NORMAL")});
    // A request is recorded with its title as the detail, a review with the new status; both name
    // the approval itself.
    expectOneRow("REQUEST_APPROVAL", "approval", id, QStringLiteral("비품 구입"));
    ASSERT_EQ(store().work().approvals().size(), 1u);

    controller->reviewApproval(id, QStringLiteral("APPROVED"));
    expectOneRow("REVIEW_APPROVAL", "approval", id, QStringLiteral("APPROVED"));
    EXPECT_EQ(store().work().approvals().front().status, "APPROVED");
}

TEST_F(AuditedChangesTest, AttendanceEntryAndPunches) {
    controller->saveAttendance({.employeeId = employee,
                                .workDate = QStringLiteral("2025-03-03"),
                                .status = QStringLiteral("NORMAL"),
                                .clockIn = QStringLiteral("09:00"),
                                .clockOut = QStringLiteral("18:00")});
    // The entry form records the employee id with the work date as the detail.
    expectOneRow("ATTENDANCE_SAVE", "attendance", employee, QStringLiteral("2025-03-03"));

    const QDate day(2025, 3, 4);
    // The punches name the attendance row, not the employee.
    const AttendanceRecord in = controller->clockIn(other, QDateTime(day, QTime(8, 55)));
    // If the two ids were equal, the next check could not tell which of them was recorded.
    ASSERT_NE(in.id, other);
    expectOneRow("CLOCK_IN", "attendance", in.id, std::nullopt);
    const AttendanceRecord out = controller->clockOut(other, QDateTime(day, QTime(18, 5)));
    // Clocking out completes the row that clocking in made, so both audit rows name the same id.
    EXPECT_EQ(out.id, in.id);
    expectOneRow("CLOCK_OUT", "attendance", in.id, std::nullopt);
}

TEST_F(AuditedChangesTest, LeaveRequestReviewAndCancellation) {
    // Gives 15 days to draw on, straight through the store, so that the request below is the only
    // new audit row.
    store().work().grantAnnualLeave(employee, 2025, 15);
    controller->requestLeave(employee, annualLeaveType(), QStringLiteral("2025-03-10"),
                             QStringLiteral("2025-03-10"), 1.0, QStringLiteral("FULL"),
                             QStringLiteral("병원"));
    // The row names the employee, not the new request.
    expectOneRow("LEAVE_REQUEST", "leave_request", employee, QStringLiteral("2025-03-10"));
    // The request id has to be looked up, since the audit row of a leave request holds the
    // employee id.
    const qint64 request = store().work().leaveRequests().front().id;
    ASSERT_NE(request, employee);

    controller->reviewLeave(request, QStringLiteral("APPROVED"), QStringLiteral("좋습니다"));
    expectOneRow("LEAVE_REVIEW", "leave_request", request, QStringLiteral("APPROVED"));
    // The reviewer column is read by SQL to show that the acting account is stored on the request
    // as well as in the audit row.
    EXPECT_EQ(scalarInt(ops().db(),
                        QStringLiteral("SELECT reviewed_by FROM leave_requests "
                                       "WHERE id = ?"),
                        {request}),
              actor);

    // Without a reason the detail falls back to "취소"; the second cancellation below gives a
    // reason, and that becomes the detail.
    controller->cancelLeave(request, std::nullopt);
    expectOneRow("LEAVE_CANCEL", "leave_request", request, QStringLiteral("취소"));

    controller->requestLeave(employee, annualLeaveType(), QStringLiteral("2025-03-12"),
                             QStringLiteral("2025-03-12"), 1.0, QStringLiteral("FULL"),
                             std::nullopt);
    // Making and approving the second request is only preparation, so the mark and the spy are
    // moved on by hand, as `expectOneRow` would do.
    auditBefore = auditRows().size();
    spy->clear();
    // The first request is cancelled by now, so the filter leaves the new one at the front.
    const qint64 second = store().work().leaveRequests(QStringLiteral("PENDING")).front().id;
    controller->reviewLeave(second, QStringLiteral("APPROVED"), std::nullopt);
    auditBefore = auditRows().size();
    spy->clear();
    controller->cancelLeave(second, QStringLiteral("일정 변경"));
    expectOneRow("LEAVE_CANCEL", "leave_request", second, QStringLiteral("일정 변경"));
}

TEST_F(AuditedChangesTest, HolidaySeedIsAuditedOnlyWhenItAddsDays) {
    const int added = controller->insertKoreanHolidays(2031);
    ASSERT_GT(added, 0);
    // The number of days is not fixed in the test but taken from the result: 12 added days would
    // give the detail "2031 12".
    expectOneRow("HOLIDAY_SEED", "holiday", std::nullopt, QStringLiteral("2031 %1").arg(added));

    // Seeding the same year again finds nothing to add and writes no audit row, yet it still
    // notifies once.
    EXPECT_EQ(controller->insertKoreanHolidays(2031), 0);
    EXPECT_TRUE(newRows().empty());
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(AuditedChangesTest, CareerSaveAndDelete) {
    CareerEntry entry;
    entry.employeeId = employee;
    entry.orgName = QStringLiteral("예전회사");
    entry.startDate = QStringLiteral("2020-01-01");
    entry.endDate = QStringLiteral("2023-12-31");
    controller->saveCareer(entry);
    expectOneRow("CAREER_SAVE", "career_history", employee, QStringLiteral("예전회사"));

    qint64 careerId = 0;
    // The save is audited under the employee id, so the entry's own id is found by its
    // organisation name; 0 stands for not found.
    for (const CareerEntry &c : controller->store().org().careers(employee)) {
        if (c.orgName == QStringLiteral("예전회사")) careerId = c.id;
    }
    ASSERT_NE(careerId, 0);
    controller->deleteCareer(careerId);
    expectOneRow("CAREER_DELETE", "career_history", careerId, std::nullopt);
    for (const CareerEntry &c : controller->store().org().careers(employee))
        EXPECT_NE(c.id, careerId);
}

TEST_F(AuditedChangesTest, CertificateDetailAddsOnlyARealSubmitTo) {
    // A submit-to of blanks counts as none, so the detail is the purpose alone. With a real one
    // the two are joined by " / ", as in "이직 / 새회사" below.
    const qint64 first = controller->issueCertificate(
        QStringLiteral("EMPLOYMENT"), employee, QStringLiteral("은행 제출"), QStringLiteral("   "));
    expectOneRow("ISSUE_CERTIFICATE", "certificate", first, QStringLiteral("은행 제출"));

    const qint64 second = controller->issueCertificate(
        QStringLiteral("CAREER"), employee, QStringLiteral("이직"), QStringLiteral("새회사"));
    EXPECT_NE(second, first);
    expectOneRow("ISSUE_CERTIFICATE", "certificate", second, QStringLiteral("이직 / 새회사"));
    EXPECT_EQ(store().org().certificates().size(), 2u);
}

TEST_F(AuditedChangesTest, RefusedChangeLeavesNoRowAndNoNotification) {
    // The end date, 9 March, lies before the start, 10 March, so the request is refused.
    EXPECT_THROW(controller->requestLeave(employee, annualLeaveType(), QStringLiteral("2025-03-10"),
                                          QStringLiteral("2025-03-09"), 1.0, QStringLiteral("FULL"),
                                          std::nullopt),
                 StateError);
    EXPECT_THROW(controller->cancelLeave(12345, std::nullopt), StateError);
    // Created through the store, so that it adds nothing to the rows and notices that must both
    // stay at none.
    const qint64 approval = store().work().createApproval({.category = QStringLiteral("GENERAL"),
                                                           .docType = QStringLiteral("SIMPLE"),
                                                           .title = QStringLiteral("제목"),
                                                           .authorEmployeeId = employee,
                                                           .approverEmployeeId = employee,
                                                           .priority = QStringLiteral("NORMAL")});
    EXPECT_THROW(controller->reviewApproval(approval, QStringLiteral("NO_SUCH_STATUS")),
                 StateError);
    // Covers all three refusals at once: an exception must leave before the audit row and the
    // reload.
    EXPECT_TRUE(newRows().empty());
    EXPECT_EQ(spy->count(), 0);
}

// Built on the plain fixture, so it notes the audit count itself.
TEST_F(ControllerTest, UnauditedSavesReloadTheLists) {
    Department department;
    department.code = QStringLiteral("OPS");
    department.name = QStringLiteral("운영부");
    department.isActive = true;
    const std::size_t auditBefore = auditRows().size();
    controller->saveDepartment(department);
    EXPECT_EQ(spy->count(), 1);
    bool found = false;
    // Looks through the whole list, since the seeded department is in it too. The list is the
    // controller's own, so finding "OPS" proves that it was read again after the save.
    for (const Department &d : controller->departments()) found |= d.code == "OPS";
    EXPECT_TRUE(found);
    EXPECT_EQ(auditRows().size(), auditBefore);
}
