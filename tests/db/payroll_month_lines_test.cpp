/*
 * Changes the lines of an already calculated payroll and checks that the statutory lines, totals
 * and audit entries follow. SetUp calculates March 2025 for two people on different wages, and the
 * colleague's payroll serves as the reference for what the employee's should become. Several tests
 * compare snapshots of the statutory lines from before and after a change, one of them with a
 * failure injected by trigger. The last two tests turn to whole months: the pipeline at a given
 * moment and the comparison with the month before.
 */
#include "payroll_month_fixture.h"

#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

#include <QDateTime>

#include <cmath>

namespace {

// The twelve statutory lines of a payroll as (kind, code) to amount, with their count.
struct Statutory {
    // Keys read like DEDUCTION|NP or EMPLOYER|WC. A second line under the same key overwrites the
    // first, so a duplicate shows only in the separate line count, as 13 instead of 12.
    QMap<QString, qint64> amounts;
    int lines = 0;
};

}  // namespace

class PayrollLinesTest : public PayrollMonthTest {
protected:
    // Generation refuses a month whose attendance is open or whose people lack a wage, so wages
    // and closing come before it. The ids are read last, from what it wrote.
    void SetUp() override {
        PayrollMonthTest::SetUp();
        employee = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
        colleague = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이나래"), 3500000);
        closeMonth(2025, 3);
        periodId = store->generatePayroll(2025, 3).id;
        payrollId = payrollIdOf(periodId, employee);
    }

    Statutory statutory(qint64 id) {
        Statutory s;
        for (const PayrollItem &item : ops().payrollItems(id)) {
            for (const char *code : PayLineCode::statutory) {
                if (item.typeCode != QLatin1String(code)) continue;
                s.amounts.insert(item.itemKind + QLatin1Char('|') + item.typeCode, item.amount);
                ++s.lines;
                // Each snapshot also checks that no hand-made line sits among the statutory ones,
                // so a test that plants one must not take a snapshot until it is gone.
                EXPECT_FALSE(item.isManual) << item.typeCode.toStdString();
            }
        }
        return s;
    }

    // The entity depends on the action: an edit is logged under the line's id, while adding,
    // deleting and recalculating are logged under the payroll's id.
    qint64 audits(const char *action, qint64 entityId) {
        return count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND "
                                    "entity_id = ?"),
                     {action, entityId});
    }

    qint64 employee = 0;
    qint64 colleague = 0;
    qint64 periodId = 0;
    qint64 payrollId = 0;
};

// Raising the base by hand to the colleague's salary gives the colleague's statutory lines.
TEST_F(PayrollLinesTest, ChangingALineRecomputesTheTwelveStatutoryLines) {
    const qint64 base = lineId(payrollId, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"));
    store->savePayrollItemAmount(base, 3500000);

    const Statutory mine = statutory(payrollId);
    EXPECT_EQ(mine.lines, 12);
    // With the base wages equal, the colleague's payroll, calculated in the normal way, shows what
    // all twelve amounts have to be.
    EXPECT_EQ(mine.amounts, statutory(payrollIdOf(periodId, colleague)).amounts);
    EXPECT_EQ(mine.amounts.value(QStringLiteral("DEDUCTION|NP")), 166250);
    // Cut below 10 won: 3,500,000 x 3.595 % = 125,825; 125,820 x 0.9448 / 7.19 = 16,533.1.
    EXPECT_EQ(mine.amounts.value(QStringLiteral("DEDUCTION|HI")), 125820);
    EXPECT_EQ(mine.amounts.value(QStringLiteral("DEDUCTION|LTC")), 16530);
    EXPECT_EQ(mine.amounts.value(QStringLiteral("EMPLOYER|WC")), 24500);
    const Payroll payroll = *ops().payrollById(payrollId);
    // Base 3,500,000 plus the meal of 200,000, which counts in the gross but not in the 3,500,000
    // the rates above are applied to.
    EXPECT_EQ(payroll.grossPay, 3700000);
    EXPECT_EQ(payroll.netPay, ops().payrollById(payrollIdOf(periodId, colleague))->netPay);
    EXPECT_EQ(audits(AuditAction::payrollLineEdit, base), 1);

    // A statutory line changed by hand gives way to the computed one again.
    const qint64 tax = lineId(payrollId, QStringLiteral("DEDUCTION"), QStringLiteral("IT"));
    // The edit is accepted without a refusal, but the recomputation that follows it replaces the 1
    // won with the calculated tax.
    store->savePayrollItemAmount(tax, 1);
    EXPECT_EQ(statutory(payrollId).amounts, mine.amounts);
    EXPECT_EQ(statutory(payrollId).lines, 12);
    EXPECT_REFUSED(store->savePayrollItemAmount(987654, 1), StateError, "항목을 찾을 수 없습니다.");
}

TEST_F(PayrollLinesTest, DeletingStatutoryLinesTakesManualOnesToo) {
    // Puts a manual IT line beside the computed one. Deletion goes by code and ignores the manual
    // flag, so both have to disappear while the base pay stays.
    ops().payroll().insertPayrollItem(payrollId, QStringLiteral("DEDUCTION"), QStringLiteral("IT"),
                                      QStringLiteral("소득세"), 999, true);
    store->dbDeleteStatutory(payrollId);
    EXPECT_EQ(statutory(payrollId).lines, 0);
    EXPECT_EQ(amounts(payrollId, QStringLiteral("ALLOWANCE")).value(QStringLiteral("BASE")),
              3000000);
    // The lines are rebuilt from the earnings that remain, so a refresh also works on a payroll
    // with no statutory line left.
    store->refreshStatutory(payrollId);
    EXPECT_EQ(statutory(payrollId).lines, 12);
}

TEST_F(PayrollLinesTest, RefreshIsRefusedForMissingOrReadOnlyPayrolls) {
    EXPECT_REFUSED(store->refreshStatutory(987654), StateError, "급여 명세를 찾을 수 없습니다.");
    // Only the month is locked here and the payroll is still a draft, so this refusal comes from
    // the month's status.
    db().exec(QStringLiteral("UPDATE payroll_periods SET status = 'LOCKED' WHERE id = ?"),
              {periodId});
    EXPECT_REFUSED(store->refreshStatutory(payrollId), StateError,
                   "확정된 급여월은 읽기 전용입니다.");
    // Now month and payroll are both closed and the message names the payroll: its own status is
    // checked before the month's.
    db().exec(QStringLiteral("UPDATE payrolls SET status = 'CONFIRMED' WHERE id = ?"), {payrollId});
    EXPECT_REFUSED(store->refreshStatutory(payrollId), StateError,
                   "확정된 급여는 읽기 전용입니다.");
}

// A refresh that fails while writing its lines leaves the payroll with the lines it had.
TEST_F(PayrollLinesTest, FailedRefreshKeepsTheOldStatutoryLines) {
    const Statutory before = statutory(payrollId);
    db().exec(QStringLiteral("CREATE TRIGGER fail_wc BEFORE INSERT ON payroll_items "
                             "WHEN NEW.type_code = 'WC' "
                             "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    // WC is one of the twelve, so the refresh cannot finish. Lines it removed on the way have to
    // return with the rollback, or the count below would fall short of 12.
    EXPECT_THROW(store->refreshStatutory(payrollId), SqliteError);
    EXPECT_EQ(statutory(payrollId).amounts, before.amounts);
    EXPECT_EQ(statutory(payrollId).lines, 12);
}

TEST_F(PayrollLinesTest, AdjustmentsComeAndGoWithTheirStatutoryLines) {
    const Statutory untouched = statutory(payrollId);
    // A name of blanks only falls back to 조정. The code ADJ is not part of that fallback: named
    // adjustments get it too.
    store->addPayrollAdjustment({.payrollId = payrollId,
                                 .kind = QStringLiteral("DEDUCTION"),
                                 .name = QStringLiteral("  "),
                                 .amount = 30000});
    const std::vector<PayrollItem> manual = manualLines(payrollId);
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_EQ(manual[0].typeCode, QStringLiteral("ADJ"));
    EXPECT_EQ(manual[0].typeName, QStringLiteral("조정"));
    // A deduction is not insurable: the statutory lines stay, the net pay drops.
    EXPECT_EQ(statutory(payrollId).amounts, untouched.amounts);
    const qint64 netWith = ops().payrollById(payrollId)->netPay;
    EXPECT_EQ(audits(AuditAction::payrollLineAdd, payrollId), 1);

    const qint64 base = lineId(payrollId, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"));
    // A computed line is refused, while an id that matches no line is passed over in silence.
    // Neither attempt leaves an audit entry.
    EXPECT_REFUSED(store->deletePayrollAdjustment(base), StateError,
                   "수동 조정 항목만 지울 수 있습니다.");
    store->deletePayrollAdjustment(987654);
    EXPECT_EQ(audits(AuditAction::payrollLineDelete, payrollId), 0);

    store->deletePayrollAdjustment(manual[0].id);
    EXPECT_TRUE(manualLines(payrollId).empty());
    // The net pay rises by the full 30,000 because the deduction had not changed the statutory
    // lines in the first place.
    EXPECT_EQ(ops().payrollById(payrollId)->netPay, netWith + 30000);
    EXPECT_EQ(audits(AuditAction::payrollLineDelete, payrollId), 1);
}

// A manual meal earning stays and the calculated meal goes; a manual deduction under an
// earning's code suppresses nothing.
TEST_F(PayrollLinesTest, RecalculatingOneEmployeeKeepsManualLines) {
    const qint64 meal = lineId(payrollId, QStringLiteral("ALLOWANCE"), QStringLiteral("MEAL"));
    // Editing the computed meal turns it into a manual line, which is what lets it outlive the
    // recalculation.
    store->savePayrollItemAmount(meal, 150000);
    ops().payroll().insertPayrollItem(payrollId, QStringLiteral("DEDUCTION"), QStringLiteral("OT"),
                                      QStringLiteral("연장 반납"), 5000, true);
    // Five days of 60 overtime minutes make the 300 minutes paid below. The zero in the date
    // pattern is fixed, so it fits single-digit days only.
    for (int day = 3; day <= 7; ++day) {
        addAttendance(employee, QStringLiteral("2025-03-0%1").arg(day), 540, 60);
    }

    store->recalculateEmployeePayroll(payrollId);
    const QMap<QString, qint64> earnings = amounts(payrollId, QStringLiteral("ALLOWANCE"));
    EXPECT_EQ(earnings.value(QStringLiteral("MEAL")), 150000);
    // 300 minutes at 1.5 x 3,000,000 / 209.
    EXPECT_EQ(earnings.value(QStringLiteral("OT")), 107656);
    EXPECT_EQ(amounts(payrollId, QStringLiteral("DEDUCTION")).value(QStringLiteral("OT")), 5000);
    EXPECT_EQ(ops().payrollById(payrollId)->overtimeMinutes, 300);
    EXPECT_EQ(statutory(payrollId).lines, 12);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND "
                                   "entity_id = ? AND detail = 'E001'"),
                    {AuditAction::payrollLineRecalc, payrollId}),
              1);

    EXPECT_REFUSED(store->recalculateEmployeePayroll(987654), StateError,
                   "급여 명세를 찾을 수 없습니다.");
}

TEST_F(PayrollLinesTest, RecalculationNeedsAWageContract) {
    // Moves the terms past the end of March, so none applies to the month although they still
    // exist.
    store->vault().db().exec(
        QStringLiteral("UPDATE pii_salary_terms SET effective_from = '2025-04-01'"));
    EXPECT_REFUSED(store->recalculateEmployeePayroll(payrollId), StateError,
                   "임금 계약이 없습니다.");
}

TEST_F(PayrollLinesTest, PipelineOfTheMonthInProgress) {
    // The probation ends lie around 20 March, the first moment asked about: 19 March is the day
    // before, 3 April is 14 days on and 4 April is 15. The resigned employee's end is 21 March.
    // Two of these four are expected in the count.
    const qint64 resigned =
        addEmployee(QStringLiteral("E009"), QStringLiteral("한결"), QStringLiteral("2025-01-02"),
                    QStringLiteral("2025-03-05"), QStringLiteral("RESIGNED"));
    const qint64 later = addEmployee(QStringLiteral("E010"), QStringLiteral("정마루"));
    db().exec(QStringLiteral("UPDATE employees SET probation_end_date = '2025-03-21' WHERE id = ?"),
              {resigned});
    db().exec(QStringLiteral("UPDATE employees SET probation_end_date = '2025-04-03' WHERE id = ?"),
              {employee});
    db().exec(QStringLiteral("UPDATE employees SET probation_end_date = '2025-04-04' WHERE id = ?"),
              {later});
    db().exec(QStringLiteral("UPDATE employees SET probation_end_date = '2025-03-19' WHERE id = ?"),
              {colleague});
    const qint64 leaveType =
        count(QStringLiteral("SELECT id FROM leave_types ORDER BY id LIMIT 1"));
    // Two pending requests and an approved one, so the expected 2 shows that approved leave is not
    // counted.
    for (const char *status : {"PENDING", "APPROVED", "PENDING"}) {
        db().exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, "
                                 "start_date, end_date, days, status, requested_at) "
                                 "VALUES (?, ?, '2025-04-07', '2025-04-07', 1, ?, '2025-03-01')"),
                  {employee, leaveType, status});
    }

    // On 20 March with pay on the 10th of the next month, March is in progress.
    const QDateTime now(QDate(2025, 3, 20), QTime(12, 0));
    PayrollPipeline pipeline = store->payrollPipeline(now);
    EXPECT_EQ(pipeline.year, 2025);
    EXPECT_EQ(pipeline.month, 3);
    EXPECT_TRUE(pipeline.attendanceLocked);
    EXPECT_EQ(pipeline.periodStatus, QStringLiteral("CALCULATED"));
    EXPECT_EQ(pipeline.probationDueCount, 2);
    EXPECT_EQ(pipeline.pendingLeaveCount, 2);

    // On 5 April February's pay day has passed long ago and March's is still ahead.
    pipeline = store->payrollPipeline(QDateTime(QDate(2025, 4, 5), QTime(12, 0)));
    EXPECT_EQ(pipeline.month, 3);
    // March's pay day, 10 April, is over by the 11th, so the view moves on to April, which is
    // neither closed nor calculated.
    pipeline = store->payrollPipeline(QDateTime(QDate(2025, 4, 11), QTime(12, 0)));
    EXPECT_EQ(pipeline.month, 4);
    EXPECT_FALSE(pipeline.attendanceLocked);
    EXPECT_FALSE(pipeline.periodStatus.has_value());
    EXPECT_FALSE(pipeline.gaps.missing.isEmpty());
}

// A January month looks at December of the year before.
TEST_F(PayrollMonthTest, JanuaryIsComparedWithTheDecemberBefore) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
    closeMonth(2025, 1);
    const qint64 january = store->generatePayroll(2025, 1).id;
    PayrollComparison comparison = store->payrollComparison(january);
    EXPECT_EQ(comparison.previousYear, 2024);
    EXPECT_EQ(comparison.previousMonth, 12);
    // December 2024 has no calculation yet, so the one person in January counts as added.
    EXPECT_FALSE(comparison.hasPrevious);
    ASSERT_EQ(comparison.rows.size(), 1);
    EXPECT_EQ(comparison.rows[0].kind, PayrollChangeKind::added);

    closeMonth(2024, 12);
    // December is calculated after January, and January is not calculated again. The comparison
    // reads both months when it is asked, so the same call now finds a match.
    store->generatePayroll(2024, 12);
    comparison = store->payrollComparison(january);
    EXPECT_TRUE(comparison.hasPrevious);
    ASSERT_EQ(comparison.rows.size(), 1);
    EXPECT_EQ(comparison.rows[0].kind, PayrollChangeKind::same);
}
