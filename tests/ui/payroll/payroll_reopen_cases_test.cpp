#include "payroll_screen_fixture.h"

#include "ui/payroll/payroll_detail_screen.h"

#include <QPushButton>

namespace {

struct ReopenCase {
    const char *name;
    bool lockOn;
    std::deque<std::optional<QString>> reasons;
    std::deque<std::optional<QString>> passwords;
    bool signs;
    QStringList asked;
    const char *status;
    const char *message;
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
    if (c.lockOn) hr.enableAccessLock(QStringLiteral("admin1234"));
    PayrollDetailScreen *screen = openMonth(period.id);
    prompts->texts = c.reasons;
    prompts->passwords = c.passwords;
    if (c.signs) prompts->signatures.push_back(ScriptedPrompts::drawnSignature());

    screen->action(PayrollDetailScreen::Action::unconfirm)->click();

    EXPECT_EQ(prompts->log, c.asked);
    EXPECT_EQ(periodNow(period.id).status, c.status);
    EXPECT_EQ(message(), QString::fromUtf8(c.message));
    const bool reopened = QString::fromUtf8(c.status) == QLatin1String("CALCULATED");
    EXPECT_EQ(signatureCount(QStringLiteral("UNCONFIRM")), reopened ? 1 : 0);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_UNCONFIRM")), reopened ? 1 : 0);
}

const QString kReason = QStringLiteral("확정 해제");
const QString kPad = QStringLiteral("확정 해제 서명");

INSTANTIATE_TEST_SUITE_P(
    Cases, ReopenCaseTest,
    ::testing::Values(
        ReopenCase{
            "ReasonDialogClosed", false, {std::nullopt}, {}, true, {kReason}, "CONFIRMED", ""},
        ReopenCase{"BlankReason",
                   false,
                   {QStringLiteral("   ")},
                   {},
                   true,
                   {kReason},
                   "CONFIRMED",
                   "사유를 넣으세요."},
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

class MarkPaidTest : public PayrollScreenTest {};

TEST_F(MarkPaidTest, CancelKeepsTheMonthConfirmedAndPayingKeepsItsSignatureAndClosingTime) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    PayrollDetailScreen *screen = openMonth(period.id);
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    screen->action(PayrollDetailScreen::Action::confirm)->click();
    const std::optional<QString> closedAt = periodNow(period.id).closedAt;
    ASSERT_TRUE(closedAt.has_value());

    prompts->answers.push_back(false);
    screen->action(PayrollDetailScreen::Action::markPaid)->click();
    EXPECT_EQ(periodNow(period.id).status, "CONFIRMED");
    EXPECT_EQ(prompts->questions.back().text,
              "이체 후 지급완료로 표시합니다. 금액은 바꿀 수 없습니다.");

    prompts->answers.push_back(true);
    screen->action(PayrollDetailScreen::Action::markPaid)->click();
    EXPECT_EQ(periodNow(period.id).status, "PAID");
    EXPECT_EQ(periodNow(period.id).closedAt, closedAt);
    EXPECT_EQ(signatureCount(QStringLiteral("APPROVER")), 1);
}

}  // namespace
