/*
 * Runs one test over a table of saves made once the March 2025 payroll has been calculated and
 * confirmed, and in one case paid. For each case the fixture prepares a paid employee, runs the
 * case's preparation, takes the month to its closed state, and then compares the text the save
 * returns with the expected notice. The period's status, net total and closing time have to stay
 * as they were. The last check ties the two answers together: a notice comes back exactly when the
 * month's figures count as stale.
 */
#include "controller_fixture.h"

#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "support/record_builders.h"

#include <QDate>

#include <functional>

namespace {

// Declared ahead because the two types need each other: a case's functions take the fixture by
// reference, while the fixture's base needs the complete case type.
class LockedMonthSaveTest;

// A save made after March 2025 was confirmed, and what the holder says of it.
struct SaveCase {
    // Becomes the suffix of the test name, so gtest needs it unique and made of ASCII letters,
    // digits or underscores.
    const char *name;
    // Makes the change through the holder and returns the notice that came back with it.
    std::function<QString(LockedMonthSaveTest &)> save;
    // Has to point to a string even when no notice is expected, because the test reads its first
    // character.
    const char *notice;  // empty: none
    bool paid = false;   // March marked paid before the save
    // Run before March is calculated.
    std::function<void(LockedMonthSaveTest &)> before = [](LockedMonthSaveTest &) {};
};

// gtest finds this by the argument's type and prints the case name in messages instead of the raw
// bytes of the struct.
void PrintTo(const SaveCase &c, std::ostream *out) { *out << c.name; }

// The text for a month that is confirmed but not paid. The paid case spells out its own sentence,
// with 지급 in place of 확정.
const char kConfirmedNotice[] = "2025년 3월 급여는 이미 확정되어 바뀌지 않습니다. 차액은 다음 달 "
                                "급여에 조정 항목으로 넣으세요.";

// The helpers are public because the case functions are lambdas outside the class and reach them
// through a reference.
class LockedMonthSaveTest : public ControllerTest, public ::testing::WithParamInterface<SaveCase> {
public:
    // For the cases' saves.
    using ControllerTest::controller;

    void SetUp() override {
        ControllerTest::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so without this check
        // the lines below would go on with a controller that may not exist.
        if (HasFatalFailure()) return;
        employee = savePaidEmployee();
        controller->setAttendanceMonthLocked(2025, 3, true);
    }

    // The employee form saved again with a new monthly wage from `from`.
    QString raise(const QString &from) {
        // The stored records go back unchanged apart from the wage and its start, so a notice can
        // only come from those two. The employee needs a contact, identity, bank and salary
        // record, as each is dereferenced.
        const EmployeeBundle kim = controller->store().loadBundle(employee);
        SalaryTerm raised = *kim.salary;
        raised.baseSalary = 3300000;
        raised.effectiveFrom = from;
        return controller
            ->saveEmployee(kim.employee, *kim.contact, *kim.identity, *kim.bank, raised, {}, {})
            .lockedMonthNotice;
    }
    // A new employee on a monthly wage from the hire date.
    QString hire(const QString &hireDate) {
        // The wage starts on the hire date, so this one date decides whether the newcomer belongs
        // in March.
        return controller
            ->saveEmployee(testsupport::employee({.employeeNo = QStringLiteral("E009"),
                                                  .name = QStringLiteral("박새봄"),
                                                  .departmentId = departmentId(),
                                                  .positionId = positionId(),
                                                  .hireDate = hireDate}),
                           PiiContact{}, koreanIdentity(), BankAccount{},
                           testsupport::monthlyTerm(0, hireDate, 2800000), {}, {})
            .lockedMonthNotice;
    }
    QString resaveForm() {
        const EmployeeBundle kim = controller->store().loadBundle(employee);
        return controller
            ->saveEmployee(kim.employee, *kim.contact, *kim.identity, *kim.bank, *kim.salary, {},
                           {})
            .lockedMonthNotice;
    }
    // Reads the stored profile on each call, so a second switch builds on the result of the first.
    QString switchEmploymentInsurance(bool on) {
        PayProfile profile = ops().payProfile(employee);
        profile.deductEi = on;
        return controller->updatePayProfile(profile, QStringLiteral("고용보험"));
    }
    // A confirmed month's attendance stays closed, so its days take no leave decision; an
    // older file can hold such a month without the closing row, and a decision then reaches it.
    void openAttendanceUnderneath() {
        // Removes the closing rows of all months, not just March.
        ops().db().exec(QStringLiteral("DELETE FROM attendance_month_locks"));
    }
    // An unpaid day asked for, then decided.
    qint64 askUnpaid(const QString &day) {
        // Stays 0 when no leave type has the code UNPAID.
        qint64 type = 0;
        for (const LeaveType &t : ops().leaveTypes())
            if (t.code == QLatin1String("UNPAID")) type = t.id;
        controller->requestLeave(employee, type, day, day, 1.0, QStringLiteral("FULL"),
                                 std::nullopt);
        // Takes the first waiting request as the one just made, so no other request may be pending
        // when this helper runs.
        return store().work().leaveRequests(QStringLiteral("PENDING")).front().id;
    }
    // The closing rows go before the request is made, so both the request and the decision meet an
    // open month.
    QString decideUnpaid(const QString &day, const char *decision) {
        openAttendanceUnderneath();
        return controller->reviewLeave(askUnpaid(day), QString::fromLatin1(decision), std::nullopt);
    }

    qint64 employee = 0;
    // Set by the preparation of the cancelling case and read by its save; it stays 0 in the other
    // cases.
    qint64 approvedBeforehand = 0;
};

TEST_P(LockedMonthSaveTest, TheSaveNamesTheMonthItChangesAndTheMonthKeepsItsFigures) {
    const SaveCase &c = GetParam();
    // Leave approved here is already part of the figures calculated next, and that is why
    // cancelling it later puts the month out of date.
    c.before(*this);
    const qint64 march = controller->generatePayroll(2025, 3).id;
    controller->confirmPayroll(march);
    if (c.paid) controller->markPayrollPaid(march);
    // Copied after the optional payment, so the status compared below is the paid one in the paid
    // case and the confirmed one elsewhere.
    const PayrollPeriod confirmed = *ops().payrollPeriodById(march);

    EXPECT_EQ(c.save(*this), QString::fromUtf8(c.notice));

    // Nothing is worked out again behind the clerk's back.
    const PayrollPeriod after = *ops().payrollPeriodById(march);
    EXPECT_EQ(after.status, confirmed.status);
    EXPECT_EQ(after.netTotal, confirmed.netTotal);
    EXPECT_EQ(after.closedAt, confirmed.closedAt);
    // The month tells the same as the save did.
    EXPECT_EQ(controller->payrollFiguresStale(march), *c.notice != '\0');
}

// The cases come in near pairs around the month's edge: a raise from 16 March still touches the
// month, while one from 1 April does not. The lambda at the end turns each case name into the test
// name.
INSTANTIATE_TEST_SUITE_P(
    Saves, LockedMonthSaveTest,
    ::testing::Values(
        SaveCase{"WageRaisedFromTheMonth",
                 [](LockedMonthSaveTest &t) { return t.raise(QStringLiteral("2025-03-01")); },
                 kConfirmedNotice},
        SaveCase{"WageRaisedUnderAPaidMonth",
                 [](LockedMonthSaveTest &t) { return t.raise(QStringLiteral("2025-03-16")); },
                 "2025년 3월 급여는 이미 지급되어 바뀌지 않습니다. 차액은 다음 달 급여에 조정 "
                 "항목으로 넣으세요.",
                 true},
        SaveCase{"WageRaisedFromTheNextMonth",
                 [](LockedMonthSaveTest &t) { return t.raise(QStringLiteral("2025-04-01")); }, ""},
        SaveCase{"FormSavedUnchanged", [](LockedMonthSaveTest &t) { return t.resaveForm(); }, ""},
        SaveCase{"InsuranceSwitchedOff",
                 [](LockedMonthSaveTest &t) { return t.switchEmploymentInsurance(false); },
                 kConfirmedNotice},
        // Switched back, the figures are the month's again: nothing to carry over.
        SaveCase{"InsuranceSwitchedOffAndOnAgain",
                 [](LockedMonthSaveTest &t) {
                     // This first notice is dropped; only the answer to the second switch is
                     // compared.
                     t.switchEmploymentInsurance(false);
                     return t.switchEmploymentInsurance(true);
                 },
                 ""},
        // A month already behind is told again when a save moves it further.
        SaveCase{"RaisedThenInsuranceSwitchedOff",
                 [](LockedMonthSaveTest &t) {
                     // The raise alone already makes March stale. Its notice is dropped, so the
                     // one compared belongs to the insurance switch.
                     t.raise(QStringLiteral("2025-03-01"));
                     return t.switchEmploymentInsurance(false);
                 },
                 kConfirmedNotice},
        SaveCase{"UnpaidLeaveApprovedInTheMonth",
                 [](LockedMonthSaveTest &t) {
                     return t.decideUnpaid(QStringLiteral("2025-03-12"), "APPROVED");
                 },
                 kConfirmedNotice},
        SaveCase{"UnpaidLeaveRejected",
                 [](LockedMonthSaveTest &t) {
                     // Same day as the approved case, but a rejected request leaves the day paid,
                     // so March keeps matching its figures.
                     return t.decideUnpaid(QStringLiteral("2025-03-12"), "REJECTED");
                 },
                 ""},
        SaveCase{"UnpaidLeaveApprovedInTheNextMonth",
                 [](LockedMonthSaveTest &t) {
                     // The closing rows are removed here too, so the missing notice comes from the
                     // April date and not from a closed month.
                     return t.decideUnpaid(QStringLiteral("2025-04-15"), "APPROVED");
                 },
                 ""},
        SaveCase{"ApprovedLeaveCancelled",
                 [](LockedMonthSaveTest &t) {
                     // Needed a second time, since the preparation closes March again after
                     // approving the leave.
                     t.openAttendanceUnderneath();
                     return t.controller->cancelLeave(t.approvedBeforehand, std::nullopt);
                 },
                 kConfirmedNotice, false,
                 [](LockedMonthSaveTest &t) {
                     // SetUp has already closed March, so it has to be opened before leave can be
                     // decided in it.
                     t.openAttendanceUnderneath();
                     t.approvedBeforehand = t.askUnpaid(QStringLiteral("2025-03-12"));
                     t.controller->reviewLeave(t.approvedBeforehand, QStringLiteral("APPROVED"),
                                               std::nullopt);
                     // Closed again so that March is calculated with its attendance closed, as in
                     // the other cases.
                     t.controller->setAttendanceMonthLocked(2025, 3, true);
                 }},
        // Entered late: the month was confirmed without them.
        SaveCase{"NewcomerHiredWithinTheMonth",
                 [](LockedMonthSaveTest &t) { return t.hire(QStringLiteral("2025-03-17")); },
                 kConfirmedNotice},
        SaveCase{"NewcomerHiredAfterTheMonth",
                 [](LockedMonthSaveTest &t) { return t.hire(QStringLiteral("2025-04-01")); }, ""}),
    [](const ::testing::TestParamInfo<SaveCase> &info) { return std::string(info.param.name); });

}  // namespace
