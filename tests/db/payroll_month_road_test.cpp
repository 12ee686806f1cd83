/*
 * Walks a pay month through its states, calculated, confirmed, reopened, confirmed again and paid,
 * and checks what each one allows. The long test carries its people, ids and period from step to
 * step, so later amounts and refusals rest on earlier ones and a step cannot be moved on its own.
 * Refusals are checked by error type and message, which also shows which check answers first when
 * several would fail. Two shorter tests cover ids with no month behind them and reopening while
 * the access lock is off.
 */
#include "payroll_month_fixture.h"

#include "db/db_utils.h"
#include "db/password_salt.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

#include <tuple>

namespace {

using Issue = std::tuple<std::string, std::string, bool>;

// Turns the findings into tuples that compare with ==. Their order is kept, because it is part of
// what is checked.
std::vector<Issue> issuesOf(const std::vector<PayrollReadinessIssue> &issues) {
    std::vector<Issue> out;
    for (const PayrollReadinessIssue &i : issues) {
        out.emplace_back(i.employeeName.toStdString(), i.message.toStdString(), i.blocking);
    }
    return out;
}

}  // namespace

// One pay month from the closing of attendance to payment, with the month before as the
// month it is compared with.
TEST_F(PayrollMonthTest, WholeMonthFromGenerationToPayment) {
    const qint64 a = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
    const qint64 b = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이나래"), 2500000);
    // E003 and E004 are hired in March without a wage: they do not hold up February, but block
    // March until each has one.
    const qint64 c =
        addEmployee(QStringLiteral("E003"), QStringLiteral("박다온"), QStringLiteral("2025-03-01"));
    const qint64 d =
        addEmployee(QStringLiteral("E004"), QStringLiteral("최라온"), QStringLiteral("2025-03-03"));
    const qint64 f = addPaidEmployee(QStringLiteral("E006"), QStringLiteral("한결"), 2000000);
    // Leaving on 20 February keeps this person in February's payroll despite the resigned status,
    // and out of March's.
    db().exec(QStringLiteral("UPDATE employees SET resign_date = '2025-02-20', "
                             "employment_status = 'RESIGNED' WHERE id = ?"),
              {f});
    // 15 hours of overtime in the week of 10 March: over the weekly 12.
    for (int day = 10; day <= 14; ++day) {
        // Five days of 180 minutes make 900 minutes, against a weekly limit of 720.
        addAttendance(b, QStringLiteral("2025-03-%1").arg(day), 600, 180);
    }

    // February: calculated, confirmed and paid; from then on it is never touched again.
    closeMonth(2025, 2);
    const PayrollPeriod february = store->generatePayroll(2025, 2);
    // E001, E002 and E006; the other two are not employed before March.
    EXPECT_EQ(february.employeeCount, 3);
    // A calculated month cannot be paid directly; it has to be confirmed first.
    EXPECT_REFUSED(store->markPayrollPaid(february.id), StateError,
                   "확정된 급여월만 지급완료로 바꿀 수 있습니다.");
    store->confirmPayroll(february.id);
    store->markPayrollPaid(february.id);
    EXPECT_REFUSED(store->generatePayroll(2025, 2), StateError,
                   "확정된 급여월은 읽기 전용입니다. 다시 계산할 수 없습니다.");
    // A reason is given and no access lock is on yet, so it is the payment alone that keeps the
    // month shut.
    EXPECT_REFUSED(store->unconfirmPayroll(february.id, std::nullopt, QStringLiteral("정정")),
                   StateError, "지급완료된 급여월은 확정 해제할 수 없습니다.");

    // March is refused while its attendance is open, then while two people have no wage.
    EXPECT_REFUSED(store->generatePayroll(2025, 3), StateError,
                   "2025년 3월 근태를 먼저 마감하세요.");
    closeMonth(2025, 3);
    EXPECT_REFUSED(
        store->generatePayroll(2025, 3), StateError,
        "임금 계약이 없는 사원이 있어 계산할 수 없습니다: 박다온(E003), 최라온(E004). 사원 "
        "정보에서 기본급·시급과 계약 시작일을 넣으세요.");
    // The refusals leave no empty month row behind.
    EXPECT_FALSE(ops().payrollPeriodByYearMonth(2025, 3).has_value());

    giveSalary(c, 2400000);
    giveAccount(c);
    // A base of 0 makes the term hourly. Without hours the net pay is 0, which the readiness check
    // reports later as a warning.
    giveSalary(d, 0, 10000);  // paid by the hour, no hours worked, no account yet
    PayrollPeriod march = store->generatePayroll(2025, 3);
    EXPECT_EQ(march.status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(march.note, QStringLiteral("2025-03 정기급여"));
    EXPECT_EQ(march.periodStart, QStringLiteral("2025-03-01"));
    EXPECT_EQ(march.periodEnd, QStringLiteral("2025-03-31"));
    // Until a pay schedule is saved further down, pay falls on the 10th of the following month.
    EXPECT_EQ(march.payDate, QStringLiteral("2025-04-10"));
    EXPECT_EQ(march.employeeCount, 4);
    // The audit detail writes the month without a leading zero, unlike the 2025-03 in the note.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND "
                                   "entity_type = ? AND entity_id = ? AND detail = '2025-3'"),
                    {AuditAction::payrollCalculate, AuditEntity::payrollPeriod, march.id}),
              1);
    const qint64 aMarch = payrollIdOf(march.id, a);
    EXPECT_EQ(amounts(aMarch, QStringLiteral("ALLOWANCE")).value(QStringLiteral("BASE")), 3000000);

    // A hand-made earning; the statutory lines follow it.
    store->addPayrollAdjustment({.payrollId = aMarch,
                                 .kind = QStringLiteral("ALLOWANCE"),
                                 .name = QStringLiteral(" 성과급 "),
                                 .amount = 100000});
    EXPECT_REFUSED(store->addPayrollAdjustment(
                       {.payrollId = aMarch, .kind = QStringLiteral("EMPLOYER"), .amount = 1}),
                   FormatError, "지급 또는 공제만 추가할 수 있습니다.");
    EXPECT_EQ(amounts(aMarch, QStringLiteral("DEDUCTION")).value(QStringLiteral("NP")),
              147250);  // 3,100,000 x 4.75 %
    // Base 3,000,000 + bonus 100,000 + meal 200,000. The meal is in the gross but not in the
    // 3,100,000 behind the NP line.
    EXPECT_EQ(ops().payrollById(aMarch)->grossPay, 3300000);

    // Someone hired after the calculation is missing from it; that comes first.
    const qint64 e = addPaidEmployee(QStringLiteral("E005"), QStringLiteral("정마루"), 2200000,
                                     QStringLiteral("2025-03-17"));
    // The person without a payroll leads and the rest follow person by person, so a warning can
    // stand before a blocking finding. The flag true marks what stops confirmation.
    const std::vector<Issue> expected{
        {"정마루", "급여 계산에 없습니다. 기본급·시급을 확인하세요.", true},
        {"이나래", "2025-03-10 주 연장이 900분으로 12시간을 넘었습니다.", false},
        {"최라온", "이체 계좌가 없습니다.", true},
        {"최라온", "실지급액이 0원입니다.", false},
    };
    EXPECT_EQ(issuesOf(store->payrollReadiness(march.id)), expected);
    // Two findings block at this point, but the message names only the first.
    EXPECT_REFUSED(store->confirmPayroll(march.id), StateError,
                   "계좌·기본급이 없는 사원이 있어 확정할 수 없습니다. 정마루: 급여 계산에 "
                   "없습니다. 기본급·시급을 확인하세요.");

    // Against February: the two new people, the one who left, two changed nets; the largest
    // difference first.
    const PayrollComparison comparison = store->payrollComparison(march.id);
    EXPECT_TRUE(comparison.hasPrevious);
    EXPECT_EQ(comparison.previousYear, 2025);
    EXPECT_EQ(comparison.previousMonth, 2);
    std::vector<std::pair<QString, PayrollChangeKind>> rows;
    for (const PayrollChangeRow &row : comparison.rows) {
        rows.emplace_back(row.employeeName, row.kind);
    }
    // Someone added or removed differs by the whole net pay, so E003 and E006 lead. Overtime adds
    // about 269,139 gross to E002 (15 hours x 1.5 x 2,500,000 / 209), more than the 100,000 bonus
    // of E001. E004 is new with a net of 0 and comes last. E005 has no March payroll yet and
    // therefore no row.
    const std::vector<std::pair<QString, PayrollChangeKind>> expectedRows{
        {QStringLiteral("박다온"), PayrollChangeKind::added},
        {QStringLiteral("한결"), PayrollChangeKind::removed},
        {QStringLiteral("이나래"), PayrollChangeKind::changed},
        {QStringLiteral("김가람"), PayrollChangeKind::changed},
        {QStringLiteral("최라온"), PayrollChangeKind::added},
    };
    EXPECT_EQ(rows, expectedRows);
    // A removed person keeps last month's net and has no current net at all, which is different
    // from a net of 0.
    EXPECT_EQ(comparison.rows[1].previousNet,
              ops().payroll().payrollForEmployeeInPeriod(f, february.id)->netPay);
    EXPECT_FALSE(comparison.rows[1].currentNet.has_value());
    EXPECT_EQ(comparison.rows[3].currentNet, ops().payrollById(aMarch)->netPay);

    // Recalculation with a new pay day: the month row stays, the payrolls are new, the manual
    // line and the settlement's link carry over.
    giveAccount(d);
    // Links a settlement to a payroll that is about to be replaced, so the link would point to an
    // old id if the recalculation did not move it.
    db().exec(QStringLiteral("INSERT INTO leave_allowance_settlements (employee_id, year, kind, "
                             "as_of_date, status, payroll_id) VALUES (?, 2024, 'YEAR_END', "
                             "'2024-12-31', 'CONFIRMED', ?)"),
              {a, aMarch});
    // Day 25 with false falls in the pay month itself: 25 March instead of 10 April.
    ops().savePaySchedule(PaySchedule{25, false});
    // Read before the recalculation, so that an equal value afterwards shows the month's row was
    // kept and not written anew.
    const QString createdAt = asString(
        db().queryOne(QStringLiteral("SELECT created_at FROM payroll_periods WHERE id = ?"),
                      {march.id})
            ->at(0));
    march = store->generatePayroll(2025, 3);
    EXPECT_EQ(march.payDate, QStringLiteral("2025-03-25"));
    EXPECT_EQ(march.note, QStringLiteral("2025-03 정기급여"));
    EXPECT_EQ(march.employeeCount, 5);
    EXPECT_EQ(asString(db().queryOne(QStringLiteral("SELECT created_at FROM payroll_periods "
                                                    "WHERE id = ?"),
                                     {march.id})
                           ->at(0)),
              createdAt);
    const qint64 aAgain = payrollIdOf(march.id, a);
    // The payroll has a new id, so aMarch is stale from here on and aAgain takes its place.
    EXPECT_NE(aAgain, aMarch);
    const std::vector<PayrollItem> kept = manualLines(aAgain);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].typeCode, QStringLiteral("ADJ"));
    EXPECT_EQ(kept[0].typeName, QStringLiteral("성과급"));
    EXPECT_EQ(kept[0].amount, 100000);
    EXPECT_EQ(ops().payrollById(aAgain)->grossPay, 3300000);
    EXPECT_EQ(amounts(aAgain, QStringLiteral("DEDUCTION")).value(QStringLiteral("NP")), 147250);
    // The helper returns the payroll_id itself here, not a number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT payroll_id FROM leave_allowance_settlements "
                                   "WHERE employee_id = ?"),
                    {a}),
              aAgain);
    EXPECT_NE(payrollIdOf(march.id, e), 0);

    // Attendance reopened behind the month's back: confirmation asks for it to be closed again.
    db().exec(QStringLiteral("DELETE FROM attendance_month_locks WHERE year = 2025 AND month = 3"));
    EXPECT_REFUSED(store->confirmPayroll(march.id), StateError,
                   "2025년 3월 근태를 다시 마감한 뒤 확정하세요.");
    closeMonth(2025, 3);

    // Only warnings remain, so the month is confirmed and read-only.
    store->confirmPayroll(march.id);
    // march is a copy that does not follow the store, so it has to be read again after a change of
    // state.
    march = *ops().payrollPeriodById(march.id);
    EXPECT_EQ(march.status, QStringLiteral("CONFIRMED"));
    ASSERT_TRUE(march.closedAt.has_value());
    for (const Payroll &p : ops().payrollsForPeriod(march.id)) {
        EXPECT_EQ(p.status, QStringLiteral("CONFIRMED"));
    }
    EXPECT_REFUSED(store->confirmPayroll(march.id), StateError,
                   "계산된 급여월만 확정할 수 있습니다. 근태를 고쳤으면 다시 계산하세요.");
    EXPECT_REFUSED(store->generatePayroll(2025, 3), StateError,
                   "확정된 급여월은 읽기 전용입니다. 다시 계산할 수 없습니다.");
    // Adding and editing answer with the month's message, recalculating one payroll with the
    // payroll's own, although both are confirmed by now.
    EXPECT_REFUSED(store->addPayrollAdjustment(
                       {.payrollId = aAgain, .kind = QStringLiteral("DEDUCTION"), .amount = 1}),
                   StateError, "확정된 급여월은 읽기 전용입니다.");
    EXPECT_REFUSED(store->savePayrollItemAmount(kept[0].id, 1), StateError,
                   "확정된 급여월은 읽기 전용입니다.");
    EXPECT_REFUSED(store->recalculateEmployeePayroll(aAgain), StateError,
                   "확정된 급여는 읽기 전용입니다.");

    // Reopening needs a reason, and with the access lock on the administrator password.
    ops().enableAccessLock(QStringLiteral("4321"), [] { return PasswordSalt::newSaltHex(); });
    // The password is right, so the blank reason alone causes this refusal.
    EXPECT_REFUSED(store->unconfirmPayroll(march.id, QStringLiteral("4321"), QStringLiteral("  ")),
                   StateError, "확정 해제 사유를 넣으세요.");
    EXPECT_REFUSED(store->unconfirmPayroll(march.id, std::nullopt, QStringLiteral("계좌 오류")),
                   StateError, "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_REFUSED(
        store->unconfirmPayroll(march.id, QStringLiteral("1234"), QStringLiteral("계좌 오류")),
        StateError, "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_EQ(ops().payrollPeriodById(march.id)->status, QStringLiteral("CONFIRMED"));
    // The reason is trimmed before it is stored; the audit query below matches it without the
    // blanks.
    store->unconfirmPayroll(march.id, QStringLiteral("4321"), QStringLiteral(" 계좌 오류 "));
    march = *ops().payrollPeriodById(march.id);
    EXPECT_EQ(march.status, QStringLiteral("CALCULATED"));
    EXPECT_FALSE(march.closedAt.has_value());
    // Reopening reaches the payrolls too: all five are drafts again and have lost their
    // confirmation time.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM payrolls WHERE payroll_period_id = ? "
                                   "AND status = 'DRAFT' AND confirmed_at IS NULL"),
                    {march.id}),
              5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND "
                                   "entity_id = ? AND detail = '계좌 오류'"),
                    {AuditAction::payrollUnconfirm, march.id}),
              1);

    // Confirmed again and paid: the closing time of the confirmation stays.
    store->confirmPayroll(march.id);
    // Taken between confirmation and payment, to compare with the closing time after payment.
    const std::optional<QString> confirmedAt = ops().payrollPeriodById(march.id)->closedAt;
    store->markPayrollPaid(march.id);
    march = *ops().payrollPeriodById(march.id);
    EXPECT_EQ(march.status, QStringLiteral("PAID"));
    EXPECT_EQ(march.closedAt, confirmedAt);
    // PAID is a status of the month only; its payrolls stay CONFIRMED.
    EXPECT_EQ(ops().payrollById(aAgain)->status, QStringLiteral("CONFIRMED"));
    // Even the right password does not reopen a paid month.
    EXPECT_REFUSED(
        store->unconfirmPayroll(march.id, QStringLiteral("4321"), QStringLiteral("정정")),
        StateError, "지급완료된 급여월은 확정 해제할 수 없습니다.");
    EXPECT_REFUSED(store->markPayrollPaid(march.id), StateError,
                   "확정된 급여월만 지급완료로 바꿀 수 있습니다.");
    // Two confirmations and one payment of March. The refused attempts add nothing, and February's
    // entries carry another id.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE entity_id = ? AND "
                                   "action IN (?, ?)"),
                    {march.id, AuditAction::payrollConfirm, AuditAction::payrollPaid}),
              3);
}

TEST_F(PayrollMonthTest, UnknownMonthsAreRefusedOrEmpty) {
    // An unknown month gives an empty list, the same answer as a month without findings, so an
    // empty result does not prove that the month exists. The other calls refuse it.
    EXPECT_TRUE(store->payrollReadiness(999).empty());
    EXPECT_REFUSED(store->confirmPayroll(999), StateError, "급여월이 없습니다.");
    EXPECT_REFUSED(store->markPayrollPaid(999), StateError, "급여월이 없습니다.");
    EXPECT_REFUSED(store->unconfirmPayroll(999, std::nullopt, QStringLiteral("사유")), StateError,
                   "급여월이 없습니다.");
    EXPECT_REFUSED(store->payrollComparison(999), StateError, "급여월을 찾을 수 없습니다.");
    // Blank reasons are refused before the month is looked for.
    EXPECT_REFUSED(store->unconfirmPayroll(999, std::nullopt, QString()), StateError,
                   "확정 해제 사유를 넣으세요.");
}

// With the access lock off any password text, or none, is accepted.
TEST_F(PayrollMonthTest, ReopeningWithoutAccessLockIgnoresThePassword) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
    closeMonth(2025, 3);
    const qint64 id = store->generatePayroll(2025, 3).id;
    // The second round can confirm at once because the first put the month back to CALCULATED; no
    // new calculation is needed. The reason is still given, since it is required with or without
    // the lock.
    for (const std::optional<QString> &password :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("아무거나"))}) {
        store->confirmPayroll(id);
        store->unconfirmPayroll(id, password, QStringLiteral("정정"));
        EXPECT_EQ(ops().payrollPeriodById(id)->status, QStringLiteral("CALCULATED"));
    }
}
