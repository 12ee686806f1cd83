/*
 * Clicks confirm on a calculated payroll month and checks how far the click gets: which prompts
 * appear, which status is stored and which message is shown. A case is a row of data: its arrange
 * function changes the records after March has been calculated, its queued replies feed the
 * scripted prompts, and one test body does the clicking and comparing. Together the cases pin the
 * order of the steps: refusals come without a prompt, and the readiness or comparison dialog comes
 * before the signature pad. A separate test covers a month that holds no payrolls.
 */
#include "payroll_screen_fixture.h"

#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/record_builders.h"
#include "support/store_kit.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QPushButton>

#include <functional>

namespace {

// Declared ahead because the two types need each other: a case's arrange function takes the
// fixture, and the fixture is parameterised by the case.
class ConfirmCaseTest;

// Filled by position in the table below, so a new or moved field shifts the values of the cases.
// The two fields with defaults at the end may be left out by a case that does not check the
// readiness dialog.
struct ConfirmCase {
    // Also becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    // Run on the calculated March (and February where a case makes one) before "확정".
    std::function<void(ConfirmCaseTest &, qint64 marchId)> arrange;
    // Handed over as the whole queue of replies, first reply first. A case may hold a reply that
    // accepts and still expect the month to stay as it is.
    std::deque<bool> answers;  // the readiness dialogs
    // Each entry becomes one dialog handler that returns it: true goes on to the signature, false
    // stops there.
    std::deque<bool> reviews;  // the comparison dialog
    // False queues no drawing, which the pad treats as cancelled: its title is still logged but
    // the month is not confirmed.
    bool signs = true;         // the pad answers with a drawing
    // Compared with the whole log, so an extra, missing or reordered prompt fails the case. An
    // empty list demands that nothing was asked.
    QStringList asked;         // every prompt's title in order
    // The stored status after the click. It also decides the expected number of signature and
    // audit rows: one each for CONFIRMED, none otherwise.
    const char *status;
    const char *message;        // empty: none
    QStringList findings = {};  // the lines of the readiness dialog, when one shows
    const char *lead = "";      // the readiness dialog's first sentence; empty: not checked
};

// GoogleTest finds this by the argument's namespace and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ConfirmCase &c, std::ostream *out) { *out << c.name; }

// The helpers are public because the arrange functions are lambdas outside the class and could not
// reach protected members.
class ConfirmCaseTest : public PayrollScreenTest,
                        public ::testing::WithParamInterface<ConfirmCase> {
public:
    // The employee's payroll of the month, adjusted by hand.
    void adjust(qint64 periodId, const QString &number, const QString &kind,
                const std::function<qint64(const Payroll &)> &amount) {
        // The amount is worked out from the stored payroll before the adjustment is added, so a
        // case can aim at an exact result: a deduction of netPay + 1000 leaves -1000. A number
        // that matches no payroll changes nothing.
        for (const Payroll &payroll : hr.store().ops().payrollsForPeriod(periodId)) {
            if (payroll.employeeNo == number)
                hr.addPayrollAdjustment(
                    {.payrollId = payroll.id, .kind = kind, .amount = amount(payroll)});
        }
    }
    // There is no WHERE, so both employees lose their account at once. The payrolls calculated
    // before stay as they are.
    void dropAccounts() {
        store.vault().db().exec(QStringLiteral("DELETE FROM pii_bank_accounts"));
    }
    // Reopening attendance withdraws the month to "OPEN"; only a lock row gone by other means
    // leaves it calculated over an open attendance month, as an older file can.
    void reopenAttendance() { hr.setAttendanceMonthLocked(2025, 3, false); }
    void openAttendanceUnderneath() {
        ops().db().exec(
            QStringLiteral("DELETE FROM attendance_month_locks WHERE year = 2025 AND month = 3"));
    }
    // 이서연 as a part-timer of 20 hours a week whose pension is not deducted, calculated so.
    void partTimerWithoutPension() {
        // The range expression is evaluated once, so the month is calculated a single time here,
        // to get its id; the second calculation comes after the loop.
        for (const Payroll &payroll : hr.store().ops().payrollsForPeriod(calculate().id)) {
            if (payroll.employeeNo != QLatin1String("E002")) continue;
            ops().db().exec(
                QStringLiteral("UPDATE employees SET employment_type = 'PART_TIME' WHERE id = ?"),
                {payroll.employeeId});
            // The stored profile is read, changed in two fields and written back, so the
            // employee's other pay settings stay as they were.
            PayProfile profile = ops().payProfile(payroll.employeeId);
            // 20 hours lies above the 15 from which the expected note speaks of the pension, so
            // switching the deduction off is worth asking about.
            profile.weeklyHours = 20;
            profile.deductNp = false;
            ops().upsertPayProfile(profile);
        }
        // Calculated again so that the figures match the changed records. Left out, the month
        // would be behind its records, and that is refused before the readiness dialog could show
        // the note.
        calculate();
    }
    // The new term starts in 2020 like the old one, so it covers March too: the month was
    // calculated with 3,000,000 while the vault now says 3,300,000. The vault is written directly,
    // hence the reload.
    void raiseAfterTheCalculation() {
        store.vault().replaceCurrentSalary(
            testsupport::monthlyTerm(kim, QStringLiteral("2020-01-01"), 3300000));
        hr.reload();
    }
    // Attendance is closed and then the month calculated, in the order the test uses for March.
    // The same two employees at the same wages give a previous month that differs from March only
    // by what a case adds.
    void withFebruary() {
        closeMonth(2025, 2);
        calculate(2025, 2);
    }

protected:
    // The base goes first, since the store and the helpers used here belong to it. Both employees
    // get an account, so the untouched month has nothing to report, and the reload brings them
    // into hr.
    void SetUp() override {
        PayrollScreenTest::SetUp();
        kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
        hr.reload();
    }

    // Kept because the raise addresses the employee by id; the adjustments find theirs by employee
    // number.
    qint64 kim = 0;
};

const QString kSign = QStringLiteral("급여월 확정 전자서명");
// The title carries the month, so the cases that expect it hold only while the test confirms March
// 2025.
const QString kReview = QStringLiteral("2025.03 전월 대비 변동");
const QString kDone = QStringLiteral("급여월을 확정했습니다. 이제 읽기 전용입니다.");

// Deducts exactly the net pay, leaving 0. That is a warning the clerk may accept, whereas one won
// less blocks the month. It is shared by several cases, alone or as the first step of a longer
// arrangement.
const auto zeroNet = [](ConfirmCaseTest &t, qint64 march) {
    t.adjust(march, QStringLiteral("E002"), QStringLiteral("DEDUCTION"),
             [](const Payroll &p) { return p.netPay; });
};

// Calculates March, lets the case change the records, opens the screen and clicks confirm once.
// Arranging comes after the calculation because several cases depend on records that moved on
// while the figures stayed.
TEST_P(ConfirmCaseTest, FollowsTheStepsOfTheCase) {
    const ConfirmCase &c = GetParam();
    closeMonth();
    const qint64 march = calculate().id;
    c.arrange(*this, march);
    settle();
    PayrollDetailScreen *screen = openMonth(march);
    // Emptied just before the click, so that the log holds the prompts of the confirmation alone.
    prompts->log.clear();
    prompts->answers = c.answers;
    // The reply is captured by value because the handler runs later, during the click, when the
    // loop variable is gone.
    for (const bool accept : c.reviews)
        prompts->dialogs.push_back([accept](QDialog &) { return accept; });
    if (c.signs) prompts->signatures.push_back(ScriptedPrompts::drawnSignature());

    // The click runs its slots before it returns and the scripted prompts answer from their
    // queues, so the outcome can be checked right below.
    screen->action(PayrollDetailScreen::Action::confirm)->click();

    EXPECT_EQ(prompts->log, c.asked);
    // Read from the records again, not from the month as it was calculated.
    EXPECT_EQ(periodNow(march).status, c.status);
    // An empty expected message is a check as well: the screen must have said nothing.
    EXPECT_EQ(message(), QString::fromUtf8(c.message));
    const bool confirmed = QString::fromUtf8(c.status) == QLatin1String("CONFIRMED");
    // The approver's signature and the audit row exist exactly when the month was confirmed.
    EXPECT_EQ(signatureCount(QStringLiteral("APPROVER")), confirmed ? 1 : 0);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_CONFIRM")), confirmed ? 1 : 0);
    if (!c.findings.isEmpty()) {
        // Asserted rather than expected, because front() on an empty queue is undefined.
        ASSERT_FALSE(prompts->questions.isEmpty());
        EXPECT_EQ(prompts->questions.front().lines, c.findings);
    }
    // Tests the first character: an empty text is just its terminating zero, and then the sentence
    // is not compared.
    if (*c.lead) {
        ASSERT_FALSE(prompts->questions.isEmpty());
        EXPECT_EQ(prompts->questions.front().text, QString::fromUtf8(c.lead));
    }
}

// Read a row as name, arrangement, readiness replies, review replies, whether the pad is signed,
// expected prompts, status and message, then the optional lines and first sentence. The blocking
// cases reply true on purpose: even an accepted dialog must leave the month CALCULATED without
// reaching the pad.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfirmCaseTest,
    ::testing::Values(
        ConfirmCase{"BlockingOnly",
                    [](ConfirmCaseTest &t, qint64) { t.dropAccounts(); },
                    {true},
                    {},
                    true,
                    {"확정할 수 없습니다"},
                    "CALCULATED",
                    "",
                    {"· 김민준  이체 계좌가 없습니다.", "· 이서연  이체 계좌가 없습니다."},
                    "계좌 또는 기본급이 없는 사원이 있습니다."},
        // Blocking findings hide the warnings: only they are listed and nothing goes on.
        ConfirmCase{"BlockingAndWarnings",
                    [](ConfirmCaseTest &t, qint64 march) {
                        // 이서연 at net 0 would be a warning. The expected lines leave her out
                        // because the next step gives 김민준 a blocking finding.
                        zeroNet(t, march);
                        t.adjust(march, QStringLiteral("E001"), QStringLiteral("DEDUCTION"),
                                 [](const Payroll &p) { return p.netPay + 1000; });
                    },
                    {true},
                    {},
                    true,
                    {"확정할 수 없습니다"},
                    "CALCULATED",
                    "",
                    {"· 김민준  실지급액이 0원보다 적어 이체할 수 없습니다."},
                    "실지급액이 0원보다 적은 사원이 있습니다."},
        // Each cause is named once, the missing records first.
        ConfirmCase{"NegativeNetAndNoAccount",
                    [](ConfirmCaseTest &t, qint64 march) {
                        // Net pay becomes -1000 here and -1 for the other employee: a single won
                        // below zero is enough to block.
                        t.adjust(march, QStringLiteral("E001"), QStringLiteral("DEDUCTION"),
                                 [](const Payroll &p) { return p.netPay + 1000; });
                        t.adjust(march, QStringLiteral("E002"), QStringLiteral("DEDUCTION"),
                                 [](const Payroll &p) { return p.netPay + 1; });
                        // Now both employees have two findings each. The lines are grouped by
                        // employee, while the first sentence names each cause once.
                        t.dropAccounts();
                    },
                    {true},
                    {},
                    true,
                    {"확정할 수 없습니다"},
                    "CALCULATED",
                    "",
                    {"· 김민준  이체 계좌가 없습니다.",
                     "· 김민준  실지급액이 0원보다 적어 이체할 수 없습니다.",
                     "· 이서연  이체 계좌가 없습니다.",
                     "· 이서연  실지급액이 0원보다 적어 이체할 수 없습니다."},
                    "계좌 또는 기본급이 없는 사원이 있습니다. 실지급액이 0원보다 적은 사원이 "
                    "있습니다."},
        ConfirmCase{"WarningsNotAccepted",
                    zeroNet,
                    {false},
                    {},
                    true,
                    {"실지급 0원"},
                    "CALCULATED",
                    "",
                    {"· 이서연  실지급액이 0원입니다."}},
        ConfirmCase{"WarningsAccepted",
                    zeroNet,
                    {true},
                    {},
                    true,
                    {"실지급 0원", kSign},
                    "CONFIRMED",
                    "급여월을 확정했습니다. 이제 읽기 전용입니다."},
        // A note that is no zero net pay is asked under its own title.
        ConfirmCase{"APartTimerWithoutDeductions",
                    [](ConfirmCaseTest &t, qint64) { t.partTimerWithoutPension(); },
                    {true},
                    {},
                    true,
                    {"확인할 사항", kSign},
                    "CONFIRMED",
                    "급여월을 확정했습니다. 이제 읽기 전용입니다.",
                    {"· 이서연  주 소정근로 20시간(15시간 이상)인데 국민연금 공제가 꺼져 "
                     "있습니다. 급여 > 보험설정을 확인하세요."},
                    "확인할 사항이 있습니다. 계속하려면 아래를 선택하세요."},
        ConfirmCase{"NoPreviousMonth",
                    [](ConfirmCaseTest &, qint64) {},
                    {},
                    {},
                    true,
                    {kSign},
                    "CONFIRMED",
                    "급여월을 확정했습니다. 이제 읽기 전용입니다."},
        ConfirmCase{"PreviousMonthWithNothingNotable",
                    [](ConfirmCaseTest &t, qint64) { t.withFebruary(); },
                    {},
                    {},
                    true,
                    {kSign},
                    "CONFIRMED",
                    "급여월을 확정했습니다. 이제 읽기 전용입니다."},
        ConfirmCase{"NotableChangeReviewed",
                    [](ConfirmCaseTest &t, qint64 march) {
                        t.withFebruary();
                        // An allowance of 900,000 on a base of 3,000,000 that February did not
                        // have makes the change notable, so the comparison dialog opens before the
                        // pad.
                        t.adjust(march, QStringLiteral("E001"), QStringLiteral("ALLOWANCE"),
                                 [](const Payroll &) { return 900000; });
                    },
                    {},
                    {true},
                    true,
                    {kReview, kSign},
                    "CONFIRMED",
                    "급여월을 확정했습니다. 이제 읽기 전용입니다."},
        ConfirmCase{"ReviewCancelled",
                    [](ConfirmCaseTest &t, qint64 march) {
                        t.withFebruary();
                        // The same change as in the case before, with the review refused. A
                        // drawing is queued all the same, so the missing pad title shows that the
                        // flow stopped at the review.
                        t.adjust(march, QStringLiteral("E001"), QStringLiteral("ALLOWANCE"),
                                 [](const Payroll &) { return 900000; });
                    },
                    {},
                    {false},
                    true,
                    {kReview},
                    "CALCULATED",
                    ""},
        ConfirmCase{"SignatureCancelled",
                    [](ConfirmCaseTest &, qint64) {},
                    {},
                    {},
                    false,
                    {kSign},
                    "CALCULATED",
                    ""},
        // The store would refuse: asked before the pad, so no one signs for nothing.
        ConfirmCase{"AttendanceOpen",
                    [](ConfirmCaseTest &t, qint64) { t.openAttendanceUnderneath(); },
                    {},
                    {},
                    true,
                    {},
                    "CALCULATED",
                    "2025년 3월 근태를 다시 마감한 뒤 확정하세요."},
        // Refused before anything is reviewed or signed.
        ConfirmCase{"FiguresBehindTheRecords",
                    [](ConfirmCaseTest &t, qint64 march) {
                        // On its own this would bring up the zero net dialog. That no prompt is
                        // expected shows the refusal for outdated figures comes before the
                        // readiness question.
                        zeroNet(t, march);
                        t.raiseAfterTheCalculation();
                    },
                    {},
                    {},
                    true,
                    {},
                    "CALCULATED",
                    "계산한 뒤 바뀐 기록이 있어 확정할 수 없습니다. 「급여 계산」으로 다시 계산한 "
                    "뒤 확정하세요."},
        ConfirmCase{"AttendanceReopenedWithdrawsTheMonth",
                    [](ConfirmCaseTest &t, qint64) { t.reopenAttendance(); },
                    {},
                    {},
                    true,
                    {},
                    "OPEN",
                    "계산된 급여월만 확정할 수 있습니다. 근태를 고쳤으면 다시 계산하세요."}),
    [](const ::testing::TestParamInfo<ConfirmCase> &info) { return std::string(info.param.name); });

// A fixture of its own, since the parameterised one would calculate nothing here and needs a case
// for each run.
class ConfirmWithoutPayrollsTest : public PayrollScreenTest {};

// Every employee of such a month lacks a payroll; what the clerk needs to hear is that the
// month was never calculated.
TEST_F(ConfirmWithoutPayrollsTest, AMonthWithoutPayrollsSaysItHasNoneCalculated) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
    // The month is inserted as a bare row, so it exists on the screen without a payroll for either
    // employee.
    const qint64 april = testsupport::insertPayMonth(ops().db(), 2025, 4, QStringLiteral("OPEN"));
    hr.reload();
    PayrollDetailScreen *screen = openMonth(april);
    // Accepting must not help: the dialog only informs, and the month stays OPEN.
    prompts->answers = {true};

    screen->action(PayrollDetailScreen::Action::confirm)->click();

    EXPECT_EQ(prompts->log, QStringList{QStringLiteral("확정할 수 없습니다")});
    ASSERT_EQ(prompts->questions.size(), 1);
    EXPECT_EQ(prompts->questions.front().text,
              "이 달에는 계산된 급여가 없으니 「급여 계산」으로 먼저 계산하세요.");
    // Two employees lack a payroll, yet neither is listed; the sentence about the month replaces
    // the lines.
    EXPECT_TRUE(prompts->questions.front().lines.isEmpty());
    EXPECT_EQ(periodNow(april).status, "OPEN");
    EXPECT_EQ(signatureCount(QStringLiteral("APPROVER")), 0);
}

}  // namespace
