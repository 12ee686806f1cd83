/*
 * Takes the March 2025 payroll through the holder, from generation over adjustments and
 * confirmation to payment, then settlements, and finally the question whether the calculated
 * figures are stale. The fixture supplies one employee with a fully attended, closed month and a
 * notification count of zero. The tests read results back from the holder's lists or straight from
 * the database, and use the running count to show that an accepted change notifies once and a
 * refused one not at all.
 */
#include "controller_fixture.h"

#include "support/record_builders.h"
#include "utils/app_error.h"
#include "db/hr_store.h"

#include <QDate>

namespace {

// One employee with a salary and a pay account, and March 2025 closed for attendance.
class PayrollMonthTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Stops here when the base could not set up, as the lines below use the controller.
        if (HasFatalFailure()) return;
        employee = savePaidEmployee();
        // Fills Monday to Friday only: 31 days less the 10 weekend days leaves 21 records of nine
        // to six. Public holidays are not left out.
        for (int day = 1; day <= 31; ++day) {
            const QDate date(2025, 3, day);
            if (date.dayOfWeek() > 5) continue;
            controller->saveAttendance({.employeeId = employee,
                                        .workDate = date.toString(Qt::ISODate),
                                        .status = QStringLiteral("NORMAL"),
                                        .clockIn = QStringLiteral("09:00"),
                                        .clockOut = QStringLiteral("18:00")});
        }
        // Closed after the last record is in, so the days are entered while the month is still
        // open.
        controller->setAttendanceMonthLocked(2025, 3, true);
        // Drops the notifications caused by the setup, so the tests can count from zero.
        spy->clear();
    }

    qint64 employee = 0;
};

}  // namespace

// The count runs on through the test: 1 after generating, 2 after adding the adjustment, 5 after
// changing, recalculating and deleting, and 9 after confirming, reopening, confirming again and
// paying.
TEST_F(PayrollMonthTest, MonthGoesFromGenerationToPaymentThroughTheHolder) {
    const PayrollPeriod period = controller->generatePayroll(2025, 3);
    EXPECT_EQ(spy->count(), 1);
    ASSERT_EQ(controller->payrollPeriods().size(), 1u);
    EXPECT_EQ(controller->payrollPeriods().front().id, period.id);
    // The fixture has one employee, so the first payroll line is the only one expected.
    const qint64 payrollId = ops().payrollsForPeriod(period.id).front().id;

    // The controller's own queries notify nobody.
    EXPECT_FALSE(controller->payrollFiguresStale(period.id));
    EXPECT_TRUE(controller->isCapabilityOpen(QStringLiteral("payroll")));
    EXPECT_EQ(spy->count(), 1);

    // Kept as the baseline; the net total has to come back to it once the adjustment is gone.
    const qint64 netBefore = controller->payrollPeriods().front().netTotal;
    controller->addPayrollAdjustment({.payrollId = payrollId,
                                      .kind = QStringLiteral("ALLOWANCE"),
                                      .name = QStringLiteral("격려금"),
                                      .amount = 50000});
    EXPECT_EQ(spy->count(), 2);
    // Checks only that the net rises, not that it rises by the full 50000.
    EXPECT_GT(controller->payrollPeriods().front().netTotal, netBefore);
    // Zero means not found. The new item is looked up by its name, and the assertion below stops
    // the test before an id of 0 is used.
    qint64 adjustment = 0;
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        if (item.typeName == QStringLiteral("격려금")) adjustment = item.id;
    }
    ASSERT_NE(adjustment, 0);
    // The amount goes from 50000 to 70000 and the line is worked out again before the item is
    // deleted, so a net equal to the baseline shows that neither amount left a trace.
    controller->savePayrollItemAmount(adjustment, 70000);
    controller->recalculatePayrollLine(payrollId);
    controller->deletePayrollAdjustment(adjustment);
    EXPECT_EQ(spy->count(), 5);
    EXPECT_EQ(controller->payrollPeriods().front().netTotal, netBefore);

    controller->confirmPayroll(period.id);
    EXPECT_EQ(controller->payrollPeriods().front().status, "CONFIRMED");
    // Reopening takes a reason and leads back to the calculated state, from which the month can be
    // confirmed again.
    controller->unconfirmPayroll(period.id, std::nullopt, QStringLiteral("금액 정정"));
    EXPECT_EQ(controller->payrollPeriods().front().status, "CALCULATED");
    controller->confirmPayroll(period.id);
    controller->markPayrollPaid(period.id);
    EXPECT_EQ(controller->payrollPeriods().front().status, "PAID");
    EXPECT_EQ(spy->count(), 9);

    spy->clear();
    // A confirmed month could be reopened above; a paid one refuses.
    EXPECT_THROW(controller->unconfirmPayroll(period.id, std::nullopt, QStringLiteral("다시")),
                 StateError);
    // The month is paid by now and the kind is EMPLOYER; the check does not tell which of the two
    // leads to the refusal.
    EXPECT_THROW(controller->addPayrollAdjustment({.payrollId = payrollId,
                                                   .kind = QStringLiteral("EMPLOYER"),
                                                   .name = QStringLiteral("x"),
                                                   .amount = 1}),
                 AppError);
    EXPECT_EQ(spy->count(), 0);
}

// The final count of 7 is two calls for severance, two for the leave allowance, and three for the
// year end: refresh, extras and confirmation.
TEST_F(PayrollMonthTest, SettlementsAreWorkedOutAndConfirmedThroughTheHolder) {
    const PayrollPeriod period = controller->generatePayroll(2025, 3);
    controller->confirmPayroll(period.id);
    spy->clear();

    const SeveranceSettlement severance =
        controller->calculateSeverance(QStringLiteral("2025-03-31"), employee, std::nullopt,
                                       QStringLiteral("INTERIM"), QStringLiteral("주택 구입"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(ops().severanceById(severance.id)->status, "CALCULATED");
    controller->confirmSeverance(severance.id);
    EXPECT_EQ(ops().severanceById(severance.id)->status, "CONFIRMED");

    // The 2.0 given as the last argument has to come back as the remaining days, though this test
    // grants no leave first.
    const LeaveAllowanceSettlement allowance =
        controller->calculateLeaveAllowance(QStringLiteral("2025-03-31"), employee, std::nullopt,
                                            QStringLiteral("YEAR_END"), std::nullopt, 2.0);
    EXPECT_EQ(allowance.result.remaining, 2.0);
    controller->confirmLeaveAllowance(allowance.id);
    EXPECT_EQ(ops().leaveAllowanceById(allowance.id)->status, "CONFIRMED");

    // Returns the number of settlements worked out, here one for the only employee.
    EXPECT_EQ(controller->refreshYearEnd(2025), 1);
    const std::vector<YearEndSettlement> yearEnd = ops().yearEndSettlements(2025);
    ASSERT_EQ(yearEnd.size(), 1u);
    // Left at its defaults: the step is about saving before confirmation and about its
    // notification, not about amounts.
    YearEndExtras extras;
    controller->saveYearEndExtras(employee, extras, 2025);
    controller->confirmYearEnd(yearEnd.front().id);
    EXPECT_EQ(ops().yearEndById(yearEnd.front().id)->status, "CONFIRMED");
    EXPECT_EQ(spy->count(), 7);

    spy->clear();
    // Both the month and the allowance are confirmed at this point, and posting is refused without
    // a notification.
    EXPECT_THROW(controller->postLeaveAllowanceToPayroll(period.id, allowance.id), StateError);
    EXPECT_EQ(spy->count(), 0);
}

// The holder keeps its answer until a reload: a change through it is seen, a notification that
// changes no record works nothing out again.
TEST_F(PayrollMonthTest, TheStaleAnswerFollowsChangesButNotNotificationsAlone) {
    const qint64 period = controller->generatePayroll(2025, 3).id;
    EXPECT_FALSE(controller->payrollFiguresStale(period));

    // A raise saved on the employee form after the month was calculated.
    const EmployeeBundle kim = controller->store().loadBundle(employee);
    // Only the wage changes. The term keeps its stored start date, and the stale answer below
    // shows that it reaches March.
    SalaryTerm raised = *kim.salary;
    raised.baseSalary = 3300000;
    controller->saveEmployee(kim.employee, *kim.contact, *kim.identity, *kim.bank, raised, {}, {});
    EXPECT_TRUE(controller->payrollFiguresStale(period));
    // The period has to keep its id when generated again, since the checks go on using the first
    // one.
    controller->generatePayroll(2025, 3);
    EXPECT_FALSE(controller->payrollFiguresStale(period));

    // Rates changed behind the holder's back: a fresh answer would see them, a kept one not.
    PayrollRates rates = ops().payrollRates();
    rates.employmentRate = 0.01;
    ops().savePayrollRates(rates);
    // None of these three calls changes a record. The last one notifies because openNav has just
    // set the payroll tab to 1, so going to 0 is a change.
    controller->setEmployeeFilter(QStringLiteral("김"));
    controller->openNav(QStringLiteral("payroll"), 1);
    controller->syncTab(QStringLiteral("payroll"), 0);
    // Two generations, one save and the three calls above make 6. Without this proof that the
    // notifications went out, the unchanged answer below would show nothing.
    ASSERT_EQ(spy->count(), 6);
    EXPECT_FALSE(controller->payrollFiguresStale(period));
    // The reload drops the kept answer, so the new rate is seen and March turns stale.
    controller->reload();
    EXPECT_TRUE(controller->payrollFiguresStale(period));
}
