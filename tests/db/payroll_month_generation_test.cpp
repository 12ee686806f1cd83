#include "payroll_month_fixture.h"

#include "db/db_utils.h"
#include "support/record_builders.h"
#include "utils/app_error.h"

#include <QStringList>

namespace {

// Every row of the tables a generation writes, in a stable order.
QStringList payrollRows(SqliteConnection &db) {
    QStringList rows;
    for (const char *table : {"payroll_periods", "payrolls", "payroll_items",
                              "leave_allowance_settlements", "audit_logs", "pay_profiles"}) {
        const QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(table) +
                            QStringLiteral(" ORDER BY rowid");
        for (const SqlRow &row : db.query(sql)) {
            QStringList cells{QLatin1String(table)};
            for (int i = 0; i < row.size(); ++i) {
                cells << asString(row.at(i), QStringLiteral("NULL"));
            }
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Fails the insertion of the month's second payroll, after the first went in.
void failSecondPayroll(SqliteConnection &db) {
    db.exec(QStringLiteral("CREATE TRIGGER fail_second_payroll BEFORE INSERT ON payrolls "
                           "WHEN (SELECT COUNT(*) FROM payrolls "
                           "WHERE payroll_period_id = NEW.payroll_period_id) >= 1 "
                           "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
}

}  // namespace

class PayrollGenerationTest : public PayrollMonthTest {
protected:
    void SetUp() override {
        PayrollMonthTest::SetUp();
        first = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
        second = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이나래"), 2500000);
        addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박다온"), 2400000);
        closeMonth(2025, 3);
        closeMonth(2025, 4);
    }

    // The readiness findings about a status that no longer matches the payroll.
    std::vector<PayrollReadinessIssue> statusFindings(qint64 periodId) {
        std::vector<PayrollReadinessIssue> found;
        for (const PayrollReadinessIssue &issue : store->payrollReadiness(periodId)) {
            if (issue.message.contains(QStringLiteral("재직 상태"))) found.push_back(issue);
        }
        return found;
    }

    qint64 first = 0;
    qint64 second = 0;
};

TEST_F(PayrollGenerationTest, FailurePartWayLeavesThePreviousCalculation) {
    const qint64 periodId = store->generatePayroll(2025, 3).id;
    const qint64 payrollId = payrollIdOf(periodId, first);
    store->addPayrollAdjustment({.payrollId = payrollId,
                                 .kind = QStringLiteral("DEDUCTION"),
                                 .name = QStringLiteral("가불금"),
                                 .amount = 50000});
    db().exec(QStringLiteral("INSERT INTO leave_allowance_settlements (employee_id, year, kind, "
                             "as_of_date, status, payroll_id) VALUES (?, 2024, 'YEAR_END', "
                             "'2024-12-31', 'CONFIRMED', ?)"),
              {first, payrollId});
    const QStringList before = payrollRows(db());

    failSecondPayroll(db());
    EXPECT_THROW(store->generatePayroll(2025, 3), SqliteError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(payrollRows(db()), before);

    // A month that did not exist before does not exist after.
    EXPECT_THROW(store->generatePayroll(2025, 4), SqliteError);
    EXPECT_FALSE(ops().payrollPeriodByYearMonth(2025, 4).has_value());

    db().exec(QStringLiteral("DROP TRIGGER fail_second_payroll"));
    store->generatePayroll(2025, 3);
    const qint64 again = payrollIdOf(periodId, first);
    ASSERT_EQ(manualLines(again).size(), 1u);
    EXPECT_EQ(manualLines(again)[0].amount, 50000);
}

// Inside a caller's transaction the generation is one step of it: its failure undoes the
// generation alone, its success commits with the caller.
TEST_F(PayrollGenerationTest, InsideACallersTransactionTheGenerationIsOneStep) {
    failSecondPayroll(db());
    runInTransaction(db(), [&] {
        ops().writeAudit(QStringLiteral("SEED"), QStringLiteral("database"));
        EXPECT_THROW(store->generatePayroll(2025, 3), SqliteError);
        EXPECT_TRUE(db().inTransaction());
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'SEED'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payroll_periods")), 0);

    db().exec(QStringLiteral("DROP TRIGGER fail_second_payroll"));
    runInTransaction(db(), [&] { store->generatePayroll(2025, 3); });
    EXPECT_EQ(ops().payrollPeriodByYearMonth(2025, 3)->employeeCount, 3);
}

// What the people of the month are, and what of a previous calculation displaces what.
TEST_F(PayrollGenerationTest, ManualLinesDisplaceCalculatedLinesOfTheirKindAndCode) {
    const qint64 onLeave =
        addPaidEmployee(QStringLiteral("E004"), QStringLiteral("최라온"), 2000000);
    db().exec(QStringLiteral("UPDATE employees SET employment_status = 'LEAVE' WHERE id = ?"),
              {onLeave});
    const qint64 periodId = store->generatePayroll(2025, 3).id;
    EXPECT_EQ(payrollIdOf(periodId, onLeave), 0);

    // Hand-made: a meal of 250,000 (displaces the calculated meal), an earning of a code
    // without an allowance type (taxable), a deduction (outside the insurable base).
    const qint64 payrollId = payrollIdOf(periodId, first);
    store->savePayrollItemAmount(
        lineId(payrollId, QStringLiteral("ALLOWANCE"), QStringLiteral("MEAL")), 250000);
    ops().payroll().insertPayrollItem(payrollId, QStringLiteral("ALLOWANCE"),
                                      QStringLiteral("BONUS_X"), QStringLiteral("특별상여"), 200000,
                                      true);
    ops().payroll().insertPayrollItem(payrollId, QStringLiteral("DEDUCTION"),
                                      QStringLiteral("BASE"), QStringLiteral("기본급 공제"), 70000,
                                      true);

    store->generatePayroll(2025, 3);
    const qint64 again = payrollIdOf(periodId, first);
    const QMap<QString, qint64> earnings = amounts(again, QStringLiteral("ALLOWANCE"));
    EXPECT_EQ(earnings.value(QStringLiteral("MEAL")), 250000);  // one meal line, the manual one
    EXPECT_EQ(earnings.value(QStringLiteral("BONUS_X")), 200000);
    EXPECT_EQ(earnings.value(QStringLiteral("BASE")), 3000000);  // not displaced by a deduction
    EXPECT_EQ(manualLines(again).size(), 3u);
    // Base 3,000,000 + 200,000 + meal above its 200,000 cap 50,000.
    const QMap<QString, qint64> deductions = amounts(again, QStringLiteral("DEDUCTION"));
    EXPECT_EQ(deductions.value(QStringLiteral("NP")), 154370);  // 3,250,000 x 4.75 %, cut
    EXPECT_EQ(deductions.value(QStringLiteral("EI")), 29250);   // 3,250,000 x 0.9 %
    const Payroll payroll = *ops().payrollById(again);
    qint64 deducted = 0;
    for (qint64 amount : deductions) deducted += amount;
    EXPECT_EQ(payroll.grossPay, 3450000);
    EXPECT_EQ(payroll.totalDeduction, deducted);
    EXPECT_EQ(payroll.netPay, payroll.grossPay - payroll.totalDeduction);
    EXPECT_EQ(payroll.status, QStringLiteral("DRAFT"));
}

// A recalculation never drops a payroll: someone whose status changed since keeps it with the
// manual lines, and the readiness names them for the operator to decide.
TEST_F(PayrollGenerationTest, SomeoneWhoseStatusChangedKeepsThePayrollAndIsNamed) {
    struct Case {
        const char *what;
        const char *update;
        qint64 base;  // the recalculated base pay
    };
    const Case cases[] = {
        {"leave of absence", "UPDATE employees SET employment_status = 'LEAVE' WHERE id = ?",
         2500000},
        // No day of the month lies in the employment window any more: every line is 0.
        {"resigned before the month",
         "UPDATE employees SET resign_date = '2025-02-28', employment_status = 'RESIGNED' "
         "WHERE id = ?",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("UPDATE employees SET employment_status = 'ACTIVE', "
                                 "resign_date = NULL WHERE id = ?"),
                  {second});
        const qint64 periodId = store->generatePayroll(2025, 3).id;
        const qint64 before = payrollIdOf(periodId, second);
        ASSERT_NE(before, 0);
        if (manualLines(before).empty()) {
            store->addPayrollAdjustment(
                {.payrollId = before, .kind = QStringLiteral("ALLOWANCE"), .amount = 1000});
        }
        EXPECT_TRUE(statusFindings(periodId).empty());

        db().exec(QString::fromLatin1(c.update), {second});
        EXPECT_EQ(store->generatePayroll(2025, 3).employeeCount, 3);
        const qint64 after = payrollIdOf(periodId, second);
        ASSERT_NE(after, 0);
        ASSERT_EQ(manualLines(after).size(), 1u);
        EXPECT_EQ(manualLines(after)[0].amount, 1000);
        EXPECT_EQ(amounts(after, QStringLiteral("ALLOWANCE")).value(QStringLiteral("BASE")),
                  c.base);

        const std::vector<PayrollReadinessIssue> named = statusFindings(periodId);
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named[0].employeeName, QStringLiteral("이나래"));
        EXPECT_FALSE(named[0].blocking);
    }
}

// A hire in March whose first wage term was started on the day of entry in April: March is
// refused with what to do, and correcting the start on the employee makes it calculable.
TEST_F(PayrollGenerationTest, ATermStartingAfterTheMonthIsNamedAndItsStartCanBeCorrected) {
    const qint64 late =
        addEmployee(QStringLiteral("E004"), QStringLiteral("이민준"), QStringLiteral("2025-03-10"));
    store->vault().replaceCurrentSalary(
        testsupport::monthlyTerm(late, QStringLiteral("2025-04-19"), 3000000));
    const qint64 none =
        addEmployee(QStringLiteral("E005"), QStringLiteral("최라온"), QStringLiteral("2025-03-03"));
    EXPECT_REFUSED(store->generatePayroll(2025, 3), StateError,
                   "임금 계약이 없는 사원이 있어 계산할 수 없습니다: 최라온(E005). 사원 정보에서 "
                   "기본급·시급과 계약 시작일을 넣으세요. 2025-03-31에 적용되는 임금 계약이 없는 "
                   "사원이 있어 계산할 수 없습니다: 이민준(E004, 계약 시작 2025-04-19). 사원 "
                   "정보에서 계약 시작일을 고치세요.");
    giveSalary(none, 2400000);

    // The form hands back the term it showed with the start date corrected.
    SalaryTerm corrected = store->vault().salaryHistory(late).front();
    corrected.effectiveFrom = QStringLiteral("2025-03-10");
    const Employee employee = *ops().employeeById(late);
    store->saveEmployee(employee, testsupport::koreanIdentity(), PiiContact{}, BankAccount{},
                        corrected, {});
    ASSERT_EQ(store->vault().salaryHistory(late).size(), 1);
    EXPECT_EQ(store->vault().salaryHistory(late).front().effectiveFrom,
              QStringLiteral("2025-03-10"));
    const PayrollPeriod march = store->generatePayroll(2025, 3);
    // 22 of 31 calendar days employed.
    EXPECT_EQ(amounts(payrollIdOf(march.id, late), QStringLiteral("ALLOWANCE"))
                  .value(QStringLiteral("BASE")),
              2129032);
}
