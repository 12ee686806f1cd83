#include "controller_fixture.h"

#include "utils/app_error.h"
#include "db/hr_store.h"

#include <QDate>

namespace {

// One employee with a salary and a pay account, and March 2025 closed for attendance.
class PayrollMonthTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        if (HasFatalFailure()) return;
        BankAccount bank;
        bank.bankCode = QStringLiteral("004");
        bank.bankName = QStringLiteral("국민");
        bank.accountNo = QStringLiteral("123-456");
        bank.accountHolder = QStringLiteral("김하나");
        employee = controller->saveEmployee(
            employeeRecord(QStringLiteral("E001"), QStringLiteral("김하나")), PiiContact{},
            koreanIdentity(), bank, monthlySalary(), {}, {});
        for (int day = 1; day <= 31; ++day) {
            const QDate date(2025, 3, day);
            if (date.dayOfWeek() > 5) continue;
            controller->saveAttendance({.employeeId = employee,
                                        .workDate = date.toString(Qt::ISODate),
                                        .status = QStringLiteral("NORMAL"),
                                        .clockIn = QStringLiteral("09:00"),
                                        .clockOut = QStringLiteral("18:00")});
        }
        controller->setAttendanceMonthLocked(2025, 3, true);
        spy->clear();
    }

    qint64 employee = 0;
};

}  // namespace

TEST_F(PayrollMonthTest, MonthGoesFromGenerationToPaymentThroughTheHolder) {
    const PayrollPeriod period = controller->generatePayroll(2025, 3);
    EXPECT_EQ(spy->count(), 1);
    ASSERT_EQ(controller->payrollPeriods().size(), 1u);
    EXPECT_EQ(controller->payrollPeriods().front().id, period.id);
    const qint64 payrollId = ops().payrollsForPeriod(period.id).front().id;

    // Queries notify nobody.
    controller->store().payrollReadiness(period.id);
    controller->store().payrollComparison(period.id);
    controller->store().payrollPipeline(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
    EXPECT_EQ(spy->count(), 1);

    const qint64 netBefore = controller->payrollPeriods().front().netTotal;
    controller->addPayrollAdjustment({.payrollId = payrollId,
                                      .kind = QStringLiteral("ALLOWANCE"),
                                      .name = QStringLiteral("격려금"),
                                      .amount = 50000});
    EXPECT_EQ(spy->count(), 2);
    EXPECT_GT(controller->payrollPeriods().front().netTotal, netBefore);
    qint64 adjustment = 0;
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        if (item.typeName == QStringLiteral("격려금")) adjustment = item.id;
    }
    ASSERT_NE(adjustment, 0);
    controller->savePayrollItemAmount(adjustment, 70000);
    controller->recalculatePayrollLine(payrollId);
    controller->deletePayrollAdjustment(adjustment);
    EXPECT_EQ(spy->count(), 5);
    EXPECT_EQ(controller->payrollPeriods().front().netTotal, netBefore);

    controller->confirmPayroll(period.id);
    EXPECT_EQ(controller->payrollPeriods().front().status, "CONFIRMED");
    controller->unconfirmPayroll(period.id, std::nullopt, QStringLiteral("금액 정정"));
    EXPECT_EQ(controller->payrollPeriods().front().status, "CALCULATED");
    controller->confirmPayroll(period.id);
    controller->markPayrollPaid(period.id);
    EXPECT_EQ(controller->payrollPeriods().front().status, "PAID");
    EXPECT_EQ(spy->count(), 9);

    spy->clear();
    EXPECT_THROW(controller->unconfirmPayroll(period.id, std::nullopt, QStringLiteral("다시")),
                 StateError);
    EXPECT_THROW(controller->addPayrollAdjustment({.payrollId = payrollId,
                                                   .kind = QStringLiteral("EMPLOYER"),
                                                   .name = QStringLiteral("x"),
                                                   .amount = 1}),
                 AppError);
    EXPECT_EQ(spy->count(), 0);
}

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

    const LeaveAllowanceSettlement allowance =
        controller->calculateLeaveAllowance(QStringLiteral("2025-03-31"), employee, std::nullopt,
                                            QStringLiteral("YEAR_END"), std::nullopt, 2.0);
    EXPECT_EQ(allowance.remainingDays, 2.0);
    controller->confirmLeaveAllowance(allowance.id);
    EXPECT_EQ(ops().leaveAllowanceById(allowance.id)->status, "CONFIRMED");

    EXPECT_EQ(controller->refreshYearEnd(2025), 1);
    const std::vector<YearEndSettlement> yearEnd = ops().yearEndSettlements(2025);
    ASSERT_EQ(yearEnd.size(), 1u);
    YearEndExtras extras;
    controller->saveYearEndExtras(employee, extras, 2025);
    controller->confirmYearEnd(yearEnd.front().id);
    EXPECT_EQ(ops().yearEndById(yearEnd.front().id)->status, "CONFIRMED");
    EXPECT_EQ(spy->count(), 7);

    spy->clear();
    EXPECT_THROW(controller->postLeaveAllowanceToPayroll(period.id, allowance.id), StateError);
    EXPECT_EQ(spy->count(), 0);
}
