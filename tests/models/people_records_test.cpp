/*
 * Checks the small values that the people-record models work out from their own fields, such as an
 * account being internal, an audit entry's label or a month being blocked from locking. The
 * account, audit and leave tests run a table of cases through one model method. The gap tests
 * change or fill one object and ask again, and the contract test compares copies with their
 * original field by field. The tests share only a separator constant and a few builder helpers
 * that return fresh objects, so they can run in any order.
 */
#include "models/app_user.h"
#include "models/attendance_month_gaps.h"
#include "models/audit_log.h"
#include "models/employment_contract.h"
#include "models/leave_type.h"
#include "models/mail_placeholders.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A middle dot with a space on each side. Expected summaries are joined with it, so the cases
// below spell out only the parts.
const QString sep = QStringLiteral(" \u00B7 ");

struct InternalCase {
    QString username;
    QString email;
    bool internal;
};

TEST(AppUserTest, InternalAccountsAreTheBuiltInAdministratorAndTheDeviceSigner) {
    // Both addresses are built from the constants the models use, so the cases follow those
    // constants when they change.
    const QString legacy = QString::fromLatin1(legacyAdminEmail);
    const QString device = QStringLiteral("device@") + QLatin1String(accountMailDomain);
    // One matching field is enough, compared whole, without case and outer blanks: "  Admin "
    // matches, but "ad min", "administrator" and "devices" do not. The legacy address also counts
    // when it stands in the user name. A device mail needs the account mail domain, so the same
    // local part at example.com or at the backfill domain stays an ordinary account.
    const InternalCase cases[] = {
        {"admin", "kim@example.com", true},
        {"  Admin ", "kim@example.com", true},
        {legacy.toUpper(), "kim@example.com", true},
        {"kim", legacy, true},
        {"kim", " " + legacy.toUpper(), true},
        {"DEVICE", "anything@example.com", true},
        {"kim", "  " + device.toUpper() + " ", true},
        {"kim", "kim@example.com", false},
        {"administrator", "admin@example.com", false},
        {"ad min", "kim@example.com", false},
        {"kim", "device@example.com", false},
        {"kim", "device@" + QString::fromLatin1(backfillMailDomain), false},
        {"devices", "kim@example.com", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        // Role, id and active flag are the same in each case, so the result can only differ
        // through the name and the mail.
        const AppUser user{
            .id = 7, .username = c.username, .email = c.email, .role = "HR", .isActive = true};
        EXPECT_EQ(user.isInternalAccount(), c.internal)
            << c.username.toStdString() << " / " << c.email.toStdString();
    }
}

struct ActorCase {
    std::optional<QString> username;
    std::optional<QString> email;
    QString label;
};

TEST(AuditLogTest, ActorLabelPrefersTheUserNameThenTheMail) {
    const ActorCase cases[] = {
        {QStringLiteral(" 김민수 "), QStringLiteral("kim@example.com"), QStringLiteral("김민수")},
        {QStringLiteral("  "), QStringLiteral(" kim@example.com "),
         QStringLiteral("kim@example.com")},
        {QString(), QStringLiteral("kim@example.com"), QStringLiteral("kim@example.com")},
        {std::nullopt, QStringLiteral("kim@example.com"), QStringLiteral("kim@example.com")},
        {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("(시스템)")},
        {std::nullopt, std::nullopt, QStringLiteral("(시스템)")},
    };
    for (const auto &c : cases) {
        AuditLog entry;
        entry.action = "SEED";
        entry.actorUsername = c.username;
        entry.actorEmail = c.email;
        EXPECT_EQ(entry.actorLabel(), c.label) << c.label.toStdString();
    }
}

struct LeaveExtraCase {
    bool paid;
    bool deducts;
    bool active;
    QString extra;
};

TEST(LeaveTypeTest, ExtraSumsUpPaidDeductingAndInactiveFlags) {
    // The paid flag always gives a part, one word or the other, while the other two flags add a
    // part only for "deducts" and "not active". So {false, true, false} gives three parts joined
    // by two separators.
    const LeaveExtraCase cases[] = {
        {true, true, true, "유급" + sep + "연차차감"},
        {false, false, false, "무급" + sep + "미사용"},
        {true, false, true, "유급"},
        {false, true, false, "무급" + sep + "연차차감" + sep + "미사용"},
    };
    for (const auto &c : cases) {
        const LeaveType type{.id = 1,
                             .code = "ANNUAL",
                             .name = "연차",
                             .isPaid = c.paid,
                             .deductsAnnual = c.deducts,
                             .defaultDays = 15.0,
                             .isActive = c.active};
        EXPECT_EQ(type.extra(), c.extra);
    }
}

// Each gap gets the same employee name, so counting by name instead of by id would give 1 where
// the test below wants 2.
AttendanceGap gap(qint64 employeeId, const char *day, AttendanceGapKind kind) {
    return {.employeeId = employeeId, .employeeName = "사원", .workDate = day, .kind = kind};
}

TEST(AttendanceMonthGapsTest, CountsDistinctEmployeesPerList) {
    AttendanceMonthGaps gaps;
    // Four days but two employees. The days of employee 3 are not all adjacent (3, 3, 1, 3), so
    // skipping only neighbouring repeats would wrongly give 3.
    gaps.missing = {gap(3, "2026-03-02", AttendanceGapKind::missing),
                    gap(3, "2026-03-03", AttendanceGapKind::missing),
                    gap(1, "2026-03-02", AttendanceGapKind::missing),
                    gap(3, "2026-03-04", AttendanceGapKind::missing)};
    // Employee 1 is in both lists and has to be counted in each of them separately.
    gaps.openClock = {gap(1, "2026-03-05", AttendanceGapKind::openClock)};
    EXPECT_EQ(gaps.missingEmployeeCount(), 2);
    EXPECT_EQ(gaps.openClockEmployeeCount(), 1);

    const AttendanceMonthGaps none;
    EXPECT_EQ(none.missingEmployeeCount(), 0);
    EXPECT_EQ(none.openClockEmployeeCount(), 0);
}

TEST(AttendanceMonthGapsTest, BlocksLockWhileEitherListHasADay) {
    AttendanceMonthGaps gaps;
    gaps.lateCount = 4;
    gaps.absentCount = 2;
    EXPECT_FALSE(gaps.blocksLock()) << "late and absent days alone do not block";

    gaps.missing = {gap(1, "2026-03-02", AttendanceGapKind::missing)};
    EXPECT_TRUE(gaps.blocksLock());

    // The first list is emptied so that the open clock entry alone has to block the lock.
    gaps.missing.clear();
    gaps.openClock = {gap(1, "2026-03-02", AttendanceGapKind::openClock)};
    EXPECT_TRUE(gaps.blocksLock());
}

// Fills in every field that expectSameExceptSignedDate compares. A field added to the contract
// needs a value here and a comparison there, or a copy that loses it goes unnoticed.
EmploymentContract sampleContract() {
    EmploymentContract c;
    c.id = 42;
    c.employeeId = 9;
    c.contractNo = "C-2026-001";
    c.contractType = "REGULAR";
    c.title = "근로계약서";
    c.startDate = "2026-01-01";
    c.endDate = "2026-12-31";
    c.probationEndDate = "2026-03-31";
    c.weeklyHours = 40.0;
    c.workDays = "1,2,3,4,5";
    c.workStartTime = "09:00";
    c.workEndTime = "18:00";
    c.workLocation = "본사";
    c.jobDescription = "개발";
    c.signedDate = "2025-12-20";
    c.status = "ACTIVE";
    c.note = "메모";
    c.employeeName = "김민수";
    c.employeeNo = "E001";
    return c;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs and not just the
// first.
void expectSameExceptSignedDate(const EmploymentContract &a, const EmploymentContract &b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.employeeId, b.employeeId);
    EXPECT_EQ(a.contractNo, b.contractNo);
    EXPECT_EQ(a.contractType, b.contractType);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.startDate, b.startDate);
    EXPECT_EQ(a.endDate, b.endDate);
    EXPECT_EQ(a.probationEndDate, b.probationEndDate);
    EXPECT_EQ(a.weeklyHours, b.weeklyHours);
    EXPECT_EQ(a.workDays, b.workDays);
    EXPECT_EQ(a.workStartTime, b.workStartTime);
    EXPECT_EQ(a.workEndTime, b.workEndTime);
    EXPECT_EQ(a.workLocation, b.workLocation);
    EXPECT_EQ(a.jobDescription, b.jobDescription);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.note, b.note);
    EXPECT_EQ(a.employeeName, b.employeeName);
    EXPECT_EQ(a.employeeNo, b.employeeNo);
}

TEST(EmploymentContractTest, CopyWithReplacesOnlyTheSignedDate) {
    const EmploymentContract original = sampleContract();

    const EmploymentContract signedCopy = original.copyWith(QStringLiteral("2026-01-05"));
    EXPECT_EQ(signedCopy.signedDate, QStringLiteral("2026-01-05"));
    expectSameExceptSignedDate(signedCopy, original);

    // An empty optional means "clear the date", not "keep the old one"; the sample has a signed
    // date, so keeping it would show here.
    const EmploymentContract cleared = original.copyWith(std::nullopt);
    EXPECT_FALSE(cleared.signedDate.has_value());
    expectSameExceptSignedDate(cleared, original);

    EXPECT_EQ(original.signedDate, QStringLiteral("2025-12-20")) << "the original stays as it was";
}

}  // namespace
