/*
 * Checks that confirming a calculated pay month stores the drawn signature with the status change
 * and the audit rows, and that a refused attempt stores none of them. The fixture prepares March
 * 2025 for two paid employees, closed and calculated; the tests act through the store and read the
 * outcome back with row counts and queries on the operations database. Where refusals are tested,
 * the check-only call runs beside the signing call and both must give the same sentence. The
 * remaining tests cover net pay at and below zero and the lookup of a single payslip.
 */
#include "payroll_month_fixture.h"

#include "db/db_utils.h"
#include "db/password_salt.h"
#include "models/audit_codes.h"
#include "utils/app_error.h"

namespace {

class PayrollSigningTest : public PayrollMonthTest {
protected:
    void SetUp() override {
        // Order matters: both employees exist before the month is closed and calculated, so each
        // has a payroll row. What is kept in march is the id of the generated period, not a month
        // number.
        PayrollMonthTest::SetUp();
        kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
        lee = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이나래"), 2500000);
        closeMonth(2025, 3);
        march = store->generatePayroll(2025, 3).id;
    }

    // The bytes need not be a real image, since the test only compares them unchanged. The hex
    // escape ends before P, which is no hex digit, so the first byte is 0x89.
    SignatureSaveRequest signature(const char *role) const {
        return {.documentId = march,
                .documentType = QStringLiteral("PAYROLL_PERIOD"),
                .png = QByteArray("\x89PNG-drawn"),
                .signerName = QStringLiteral("서명자"),
                .signerRole = QString::fromLatin1(role)};
    }
    // Counts by role over every document, which is enough because these tests sign only the one
    // period.
    qint64 signatures(const QString &role) {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE signer_role = ?"),
            {role});
    }
    qint64 audits(const QString &action) {
        return count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ?"), {action});
    }
    // The amount is positive and lowers net pay. The payroll row is found through march, so the
    // month must have been calculated first.
    void addDeduction(qint64 employeeId, qint64 amount) {
        store->addPayrollAdjustment({.payrollId = payrollIdOf(march, employeeId),
                                     .kind = QStringLiteral("DEDUCTION"),
                                     .name = QStringLiteral("가불"),
                                     .amount = amount});
    }

    qint64 kim = 0;
    qint64 lee = 0;
    qint64 march = 0;
};

TEST_F(PayrollSigningTest, TheApproversSignatureIsStoredWithTheConfirmation) {
    store->checkPayrollConfirmable(march);
    // The check alone must leave no signature behind, so the one found later comes from the
    // confirmation.
    EXPECT_EQ(signatures(QStringLiteral("APPROVER")), 0);
    store->confirmPayroll(march, signature("APPROVER"));
    EXPECT_EQ(ops().payrollPeriodById(march)->status, QStringLiteral("CONFIRMED"));
    const auto stored =
        ops().signatureOf(QStringLiteral("PAYROLL_PERIOD"), march, QStringLiteral("APPROVER"));
    // Stops the test here when nothing was stored, before the optional is dereferenced.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->imagePng, QByteArray("\x89PNG-drawn"));
    EXPECT_EQ(audits(QString::fromLatin1(AuditAction::payrollConfirm)), 1);
    EXPECT_EQ(audits(QString::fromLatin1(AuditAction::eSign)), 1);
}

// Each refusal leaves neither a signature nor an audit row of one, and is the sentence the
// check before the pad gives.
TEST_F(PayrollSigningTest, ARefusedConfirmationKeepsNoSignature) {
    struct Refusal {
        const char *why;
        std::function<void()> arrange;
        const char *sentence;
    };
    // The cases share one month and run in this order, each building on what the one before left
    // behind.
    const std::vector<Refusal> refusals = {
        {"attendance open",
         [&] {
             // Removing the lock row opens the attendance again while the calculated figures stay
             // as they are.
             db().exec(QStringLiteral(
                 "DELETE FROM attendance_month_locks WHERE year = 2025 AND month = 3"));
         },
         "2025년 3월 근태를 다시 마감한 뒤 확정하세요."},
        {"figures behind the records",
         [&] {
             // Closing again clears the first case's obstacle, so the raise is the only reason
             // left to refuse.
             closeMonth(2025, 3);
             giveSalary(kim, 3200000);
         },
         "계산한 뒤 바뀐 기록이 있어 확정할 수 없습니다. 「급여 계산」으로 다시 계산한 뒤 "
         "확정하세요."},
        // A finding comes before the figures: it names whom to look at.
        {"net pay below zero",
         [&] {
             closeMonth(2025, 3);
             // Net pay minus (net pay + 1) is -1, the nearest whole amount below zero. The raise
             // from the case before is still not calculated in, so this also shows which of two
             // reasons is reported.
             addDeduction(lee, ops().payrollById(payrollIdOf(march, lee))->netPay + 1);
         },
         "계좌·기본급이 없는 사원이 있어 확정할 수 없습니다. 이나래: 실지급액이 0원보다 적어 "
         "이체할 수 없습니다."},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.why);
        refusal.arrange();
        EXPECT_REFUSED(store->checkPayrollConfirmable(march), StateError, refusal.sentence);
        EXPECT_REFUSED(store->confirmPayroll(march, signature("APPROVER")), StateError,
                       refusal.sentence);
        // Read after both calls, so neither the check nor the refused confirmation may have moved
        // the status.
        EXPECT_EQ(ops().payrollPeriodById(march)->status, QStringLiteral("CALCULATED"));
        EXPECT_EQ(signatures(QStringLiteral("APPROVER")), 0);
        EXPECT_EQ(audits(QString::fromLatin1(AuditAction::eSign)), 0);
        EXPECT_EQ(audits(QString::fromLatin1(AuditAction::payrollConfirm)), 0);
    }
}

TEST_F(PayrollSigningTest, NetPayBelowZeroBlocksAndZeroStaysAWarning) {
    // Deducting exactly the net pay leaves 0, which only warns; the next line deducts 500 more
    // than the net pay, leaves -500 and blocks.
    addDeduction(kim, ops().payrollById(payrollIdOf(march, kim))->netPay);
    addDeduction(lee, ops().payrollById(payrollIdOf(march, lee))->netPay + 500);
    std::vector<std::tuple<QString, QString, bool>> found;
    for (const PayrollReadinessIssue &issue : store->payrollReadiness(march)) {
        found.emplace_back(issue.employeeName, issue.message, issue.blocking);
    }
    // Comparing the whole list also fixes the order and proves that there are no further findings.
    EXPECT_EQ(found, (std::vector<std::tuple<QString, QString, bool>>{
                         {QStringLiteral("김가람"), QStringLiteral("실지급액이 0원입니다."), false},
                         {QStringLiteral("이나래"),
                          QStringLiteral("실지급액이 0원보다 적어 이체할 수 없습니다."), true}}));
}

TEST_F(PayrollSigningTest, ReopeningStoresItsSignatureOnlyWhenTheMonthReopens) {
    store->confirmPayroll(march, signature("APPROVER"));
    // From here on reopening is tested against 4321, so 1111 below is a wrong password.
    ops().enableAccessLock(QStringLiteral("4321"), [] { return PasswordSalt::newSaltHex(); });

    EXPECT_REFUSED(
        store->checkPayrollUnconfirmable(march, QStringLiteral("1111"), QStringLiteral("정정")),
        StateError, "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_REFUSED(store->unconfirmPayroll(march, QStringLiteral("1111"), QStringLiteral("정정"),
                                           signature("UNCONFIRM")),
                   StateError, "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_EQ(ops().payrollPeriodById(march)->status, QStringLiteral("CONFIRMED"));
    EXPECT_EQ(signatures(QStringLiteral("UNCONFIRM")), 0);
    // The approver's signature has to survive a refused reopening, because the month is still
    // confirmed.
    EXPECT_EQ(signatures(QStringLiteral("APPROVER")), 1);

    store->unconfirmPayroll(march, QStringLiteral("4321"), QStringLiteral(" 정정 "),
                            signature("UNCONFIRM"));
    EXPECT_EQ(ops().payrollPeriodById(march)->status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(signatures(QStringLiteral("UNCONFIRM")), 1);
    // Reopening takes the approver's signature away: the count goes from 1 to 0 as the reopening's
    // own signature goes from 0 to 1.
    EXPECT_EQ(signatures(QStringLiteral("APPROVER")), 0);
    // The reason was given with a space on either side, yet the audit row holds it trimmed.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ? AND detail = ?"),
              {QString::fromLatin1(AuditAction::payrollUnconfirm), QStringLiteral("정정")}),
        1);
}

TEST_F(PayrollSigningTest, OnePayslipIsTheEmployeesOfThatMonth) {
    const auto payslip = store->payslipOf(march, lee);
    ASSERT_TRUE(payslip.has_value());
    EXPECT_EQ(payslip->employeeName, QStringLiteral("이나래"));
    EXPECT_EQ(payslip->netPay, ops().payrollById(payrollIdOf(march, lee))->netPay);
    // Index 1 is the second employee's slip, so the single lookup must give the same number as the
    // whole month's list.
    EXPECT_EQ(payslip->slipNo, store->payslipsForPeriod(march).at(1).slipNo);
    // Added after March was calculated, this employee has no payroll in it; the result is empty
    // rather than an error, as it is for the unknown period 999 below.
    const qint64 newcomer = addEmployee(QStringLiteral("E009"), QStringLiteral("신입"));
    EXPECT_FALSE(store->payslipOf(march, newcomer).has_value());
    EXPECT_FALSE(store->payslipOf(999, lee).has_value());
}

}  // namespace
