/*
 * Follows a confirmed month on its two ways out: reopened with a reason, a password if the lock is
 * on and a signature, or marked as paid. The tests first build a closed and calculated month, then
 * click the action on the detail screen while `prompts` answers each dialog. One parameterised
 * test stops the reopening at each of its steps; another types into the real reason dialog. The
 * status, the log of titles and the counts of signatures and audit entries show how far each run
 * got.
 */
#include "payroll_screen_fixture.h"

#include "ui/payroll/payroll_detail_screen.h"

#include "support/screen_picture.h"
#include "ui/components/input_frame.h"
#include "ui/modal_driver.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

// One scripted run: the answers in the order they are given, then the expected outcome. In
// `reasons` and `passwords` an empty optional means that the dialog was closed without an answer.
struct ReopenCase {
    const char *name;
    bool lockOn;
    std::deque<std::optional<QString>> reasons;
    std::deque<std::optional<QString>> passwords;
    // With false no signature is queued, which stands for a pad closed without signing.
    bool signs;
    QStringList asked;
    const char *status;
    const char *message;
    // The default lets a case without refusals leave this last value out.
    QStringList refused = {};  // the sentences under the reason field, in order
};

void PrintTo(const ReopenCase &c, std::ostream *out) { *out << c.name; }

class ReopenCaseTest : public PayrollScreenTest,
                       public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(ReopenCaseTest, StopsWhereTheOperatorStopsAndSignsOnlyForAReopening) {
    const ReopenCase &c = GetParam();
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    hr.confirmPayroll(period.id);
    // Switched on only after the month is confirmed, so the setup is the same in every case and
    // the lock matters for the reopening alone.
    if (c.lockOn) hr.enableAccessLock(QStringLiteral("admin1234"));
    PayrollDetailScreen *screen = openMonth(period.id);
    // All answers have to be in place before the click, because the click runs through the whole
    // chain of dialogs and the results are read right after it.
    prompts->texts = c.reasons;
    prompts->passwords = c.passwords;
    if (c.signs) prompts->signatures.push_back(ScriptedPrompts::drawnSignature());

    screen->action(PayrollDetailScreen::Action::unconfirm)->click();

    EXPECT_EQ(prompts->log, c.asked);
    EXPECT_EQ(periodNow(period.id).status, c.status);
    EXPECT_EQ(message(), QString::fromUtf8(c.message));
    EXPECT_EQ(prompts->textRefusals, c.refused);
    // The signature and the audit entry go with the reopening: one of each if the month is
    // calculated again, none if it stayed confirmed.
    const bool reopened = QString::fromUtf8(c.status) == QLatin1String("CALCULATED");
    EXPECT_EQ(signatureCount(QStringLiteral("UNCONFIRM")), reopened ? 1 : 0);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_UNCONFIRM")), reopened ? 1 : 0);
}

// The reason dialog and the password dialog share this title. Twice in a row therefore means
// reason and then password when the lock is on, but a reason asked again when it is off.
const QString kReason = QStringLiteral("확정 해제");
const QString kPad = QStringLiteral("확정 해제 서명");

// Cases that stop before the pad have a signature queued all the same, so a missing signature
// cannot be what stopped them. Closing a dialog leaves no message, while a wrong password shows
// its sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReopenCaseTest,
    ::testing::Values(
        ReopenCase{
            "ReasonDialogClosed", false, {std::nullopt}, {}, true, {kReason}, "CONFIRMED", ""},
        // Refused under the field, the dialog stays for the reason.
        ReopenCase{"BlankReason",
                   false,
                   {QStringLiteral("   "), QStringLiteral("근태 정정")},
                   {},
                   true,
                   {kReason, kReason, kPad},
                   "CALCULATED",
                   "확정을 해제했습니다. 다시 계산·확정할 수 있습니다.",
                   {"사유를 넣으세요."}},
        ReopenCase{"BlankReasonThenClosed",
                   false,
                   {QStringLiteral(""), std::nullopt},
                   {},
                   true,
                   {kReason, kReason},
                   "CONFIRMED",
                   "",
                   {"사유를 넣으세요."}},
        ReopenCase{"LockOffAsksNoPassword",
                   false,
                   {QStringLiteral("근태 정정")},
                   {},
                   true,
                   {kReason, kPad},
                   "CALCULATED",
                   "확정을 해제했습니다. 다시 계산·확정할 수 있습니다."},
        ReopenCase{"PasswordCancelled",
                   true,
                   {QStringLiteral("근태 정정")},
                   {std::nullopt},
                   true,
                   {kReason, kReason},
                   "CONFIRMED",
                   ""},
        ReopenCase{"WrongPassword",
                   true,
                   {QStringLiteral("근태 정정")},
                   {QStringLiteral("0000")},
                   true,
                   {kReason, kReason},
                   "CONFIRMED",
                   "관리 비밀번호가 올바르지 않습니다."},
        ReopenCase{"SignatureCancelled",
                   true,
                   {QStringLiteral("근태 정정")},
                   {QStringLiteral("admin1234")},
                   false,
                   {kReason, kReason, kPad},
                   "CONFIRMED",
                   ""},
        ReopenCase{"RightPassword",
                   true,
                   {QStringLiteral("근태 정정")},
                   {QStringLiteral("admin1234")},
                   true,
                   {kReason, kReason, kPad},
                   "CALCULATED",
                   "확정을 해제했습니다. 다시 계산·확정할 수 있습니다."}),
    [](const ::testing::TestParamInfo<ReopenCase> &info) { return std::string(info.param.name); });

// The scripted answers, but the reason is typed into the program's own text dialog.
class TypedReasonPrompts : public ScriptedPrompts {
public:
    std::optional<QString> askText(QWidget *context, const TextRequest &request) override {
        // Logs the title itself, because the real dialog it hands over to knows nothing of the
        // script's log.
        log << request.title;
        return DialogPrompts().askText(context, request);
    }
};

class ReasonDialogTest : public PayrollScreenTest {};

// A blank reason once closed the dialog and only then said so; the dialog now stays, with the
// text as typed and the sentence under the field, and takes the reason typed next.
TEST_F(ReasonDialogTest, ABlankReasonKeepsTheDialogWithTheSentenceUnderTheFieldInAScreenshot) {
    stack.resize(1366, 768);
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    hr.confirmPayroll(period.id);
    PayrollDetailScreen *screen = openMonth(period.id);
    auto typed = std::make_shared<TypedReasonPrompts>();
    // This object has its own queues: a signature queued in the fixture's `prompts` would not be
    // found while this one is installed.
    typed->signatures.push_back(ScriptedPrompts::drawnSignature());
    ScreenPrompts::install(typed);

    // Filled while the dialog is open and checked after it has closed.
    struct Seen {
        bool open = false;
        QString text;
        QString refusal;
    } again;
    // Set up before the click, because the click does not return until the dialog is closed;
    // whatever happens inside it has to come from this callback.
    whenModalShown([&again](QWidget *modal) {
        auto *field = modal->findChild<QPlainTextEdit *>(QStringLiteral("textField"));
        auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        if (!field || !confirm) {
            ADD_FAILURE() << "no reason field";
            // Closes the dialog so that the test fails and goes on instead of waiting for ever on
            // an open one.
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        field->setPlainText(QStringLiteral("  \n "));
        // Registered before the blank reason is confirmed, so it runs on the dialog that stays
        // open. The field and the button are still the same objects, which is why their pointers
        // can be used again.
        whenModalShown([&again, field, confirm](QWidget *reopened) {
            again.open = reopened->isVisible();
            again.text = field->toPlainText();
            // Without a frame the refusal stays empty and the check at the end fails.
            if (auto *frame = reopened->findChild<InputFrame *>()) again.refusal = frame->error();
            testsupport::savePicture(reopened->grab().toImage(),
                                     QStringLiteral("unconfirm-blank-reason.png"),
                                     reopened->size());
            field->setPlainText(QStringLiteral("근태 정정"));
            // This second click has a reason to give, so the dialog closes and the reopening goes
            // on to the signature.
            confirm->click();
        });
        confirm->click();
    });
    screen->action(PayrollDetailScreen::Action::unconfirm)->click();
    ScreenPrompts::install(prompts);

    EXPECT_TRUE(again.open);
    EXPECT_EQ(again.text, QStringLiteral("  \n "));
    EXPECT_EQ(again.refusal, QStringLiteral("사유를 넣으세요."));
    EXPECT_EQ(periodNow(period.id).status, "CALCULATED");
    EXPECT_EQ(message(), "확정을 해제했습니다. 다시 계산·확정할 수 있습니다.");
}

class MarkPaidTest : public PayrollScreenTest {};

TEST_F(MarkPaidTest, CancelKeepsTheMonthConfirmedAndPayingKeepsItsSignatureAndClosingTime) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    PayrollDetailScreen *screen = openMonth(period.id);
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    // Confirmed through the screen and not through hr, so that the approver's signature counted at
    // the end is really made.
    screen->action(PayrollDetailScreen::Action::confirm)->click();
    // Kept for comparison: marking the month as paid must not move the time at which it was
    // closed.
    const std::optional<QString> closedAt = periodNow(period.id).closedAt;
    ASSERT_TRUE(closedAt.has_value());

    prompts->answers.push_back(false);
    screen->action(PayrollDetailScreen::Action::markPaid)->click();
    EXPECT_EQ(periodNow(period.id).status, "CONFIRMED");
    EXPECT_EQ(prompts->questions.back().text,
              "이체 후 지급완료로 표시합니다. 금액은 바꿀 수 없습니다.");

    prompts->answers.push_back(true);
    // The earlier no left the action usable on the same screen. No signature is queued for it, so
    // the single approver's signature below is the one from the confirmation.
    screen->action(PayrollDetailScreen::Action::markPaid)->click();
    EXPECT_EQ(periodNow(period.id).status, "PAID");
    EXPECT_EQ(periodNow(period.id).closedAt, closedAt);
    EXPECT_EQ(signatureCount(QStringLiteral("APPROVER")), 1);
}

}  // namespace
