/*
 * Drives one pay month through its states, CALCULATED, CONFIRMED and PAID, and in a second test
 * back from CONFIRMED to CALCULATED. Answers are queued in `prompts` before the click that asks
 * for them, because the click handler takes them while it runs. After a step the tests compare
 * what the screen shows with what the store holds, read again through `periodNow` or the counting
 * helpers. Three paid employees are set up for both tests, but each test closes the attendance
 * month itself before it calculates.
 */
#include "payroll_screen_fixture.h"

#include "models/stored_codes.h"
#include "ui/components/choice_picker.h"
#include "ui/payroll/pay_card_dialog.h"
#include "ui/payroll/pay_line_model.h"
#include "ui/payroll/payroll_create_dialog.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payroll_month_list_model.h"
#include "ui/payroll/payroll_table_model.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QPushButton>
#include <QTableView>

namespace {

class PayrollRoadTest : public PayrollScreenTest {
protected:
    // The base SetUp must run first, since it checks that the store opened and puts the page stack
    // up. The reload comes after the inserts so that the holder works with all three employees.
    void SetUp() override {
        PayrollScreenTest::SetUp();
        addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
        addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박지훈"), 2500000);
        hr.reload();
    }

    // The register's dialog, answered with March 2025.
    void answerCreateDialog(int year, int month) {
        // The lambda runs later, when the dialog opens, so year and month are captured by value.
        // The cast to a reference throws if another kind of dialog comes up, which fails the test
        // instead of answering the wrong question.
        prompts->dialogs.push_back([year, month](QDialog &dialog) {
            auto &create = dynamic_cast<PayrollCreateDialog &>(dialog);
            create.yearPicker()->pick(year);
            create.monthPicker()->pick(month);
            return true;
        });
    }

    // Reads the display text of a cell, so expectations are written as the operator sees them,
    // such as "계산완료" and not a stored code.
    static QString cell(PayrollDetailScreen *screen, int row, int column) {
        return screen->tableModel()->index(row, column).data().toString();
    }
};

// The month travels from calculation to payment on the screens alone: nothing below is done
// to the store except through the register, the month screen and its pay cards.
TEST_F(PayrollRoadTest, CalculateEditRecalculateConfirmAndPay) {
    closeMonth();
    PayrollListScreen *regist = openRegister();
    answerCreateDialog(2025, 3);
    regist->createButton()->click();
    EXPECT_EQ(message(), "3명 급여를 계산했습니다.");
    ASSERT_EQ(regist->model()->rowCount(), 1);
    // The store notes a generated month itself; the title shows that note.
    EXPECT_EQ(regist->model()->index(0, 0).data().toString(), "2025.03  ·  2025-03 정기급여");
    EXPECT_EQ(regist->model()->index(0, 0).data(PayrollMonthListModel::chipRole).toString(),
              "계산완료");

    // The month screen lands on top of the stack, above the register. The cast gives null if
    // something else is there, hence the fatal check before the pointer is used.
    regist->openMonth(0);
    auto *month = qobject_cast<PayrollDetailScreen *>(stack.top());
    ASSERT_NE(month, nullptr);
    // Kept for `periodNow`, which reads the period's status from the store, apart from what the
    // screen says.
    const qint64 periodId = month->periodId();
    EXPECT_EQ(month->title(), "2025.03 급여대장");
    EXPECT_TRUE(month->actionLabels().contains("확정"));
    // The transfer sheet is not offered for a calculated month; it appears in the action list
    // after confirmation.
    EXPECT_FALSE(month->actionLabels().contains("이체 엑셀"));
    ASSERT_EQ(month->tableModel()->rowCount(), 3);
    EXPECT_EQ(cell(month, 0, PayrollTableModel::name), "김민준");
    // A calculated payroll reads in Korean, never as its stored code.
    EXPECT_EQ(cell(month, 0, PayrollTableModel::status), "계산완료");

    // The base pay of the first employee, edited on the card.
    PayCardDialog *card = month->openPayroll(0);
    ASSERT_NE(card, nullptr);
    // Lines are found by kind and code, not by a fixed position, so the test does not depend on
    // the order of the card.
    const int baseRow = card->lines()->rowOf(QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"));
    ASSERT_GE(baseRow, 0);
    ASSERT_TRUE(card->lines()->isEditable(baseRow));
    // The typed amount carries thousands separators, while the prompt opens with the bare digits
    // "3000000". The card then shows 3,200,000원, so the separators were accepted as part of the
    // number.
    prompts->texts.push_back(QStringLiteral("3,200,000"));
    card->editAmount(baseRow);
    EXPECT_EQ(prompts->textRequests.back().initial, "3000000");
    // The row is looked up again after the edit, since `baseRow` belongs to the lines as they were
    // before it.
    const int editedRow = card->lines()->rowOf(QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"));
    EXPECT_TRUE(
        card->lines()->index(editedRow, PayLineModel::label).data().toString().endsWith(" (수동)"));
    EXPECT_EQ(card->lines()->index(editedRow, PayLineModel::amount).data().toString(),
              "3,200,000원");
    // Card and table show the payroll as stored after the edit, not as it was opened.
    const Payroll stored = *hr.store().ops().payrollById(card->payroll()->id);
    // Totals 0 and 2 are gross and net. The expected text comes from the stored payroll through
    // `won`, so the test repeats no deduction rule.
    EXPECT_EQ(card->totalText(0), won(stored.grossPay));
    EXPECT_EQ(card->totalText(2), won(stored.netPay));
    EXPECT_EQ(cell(month, 0, PayrollTableModel::gross), won(stored.grossPay));
    EXPECT_EQ(cell(month, 0, PayrollTableModel::net), won(stored.netPay));

    // Recalculating keeps the edit.
    card->recalculateButton()->click();
    // Both the amount and the manual mark must survive: an amount of 3,200,000 without the mark
    // would no longer read as edited by hand.
    const int afterRecalc =
        card->lines()->rowOf(QStringLiteral("ALLOWANCE"), QStringLiteral("BASE"));
    EXPECT_EQ(card->lines()->index(afterRecalc, PayLineModel::amount).data().toString(),
              "3,200,000원");
    EXPECT_TRUE(card->lines()
                    ->index(afterRecalc, PayLineModel::label)
                    .data()
                    .toString()
                    .endsWith(" (수동)"));
    card->close();
    settle();

    // Confirm: no findings, no previous month, so straight to the signature.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    month->action(PayrollDetailScreen::Action::confirm)->click();
    // The log is compared whole and in order: the create dialog, the amount prompt, the signature.
    // An extra question during confirmation would add an entry and fail here.
    EXPECT_EQ(prompts->log, QStringList({"급여 계산", "기본급 금액", "급여월 확정 전자서명"}));
    EXPECT_EQ(message(), "급여월을 확정했습니다. 이제 읽기 전용입니다.");
    // The title alone could change without the store, so the status is read back from the store as
    // well.
    EXPECT_EQ(periodNow(periodId).status, "CONFIRMED");
    EXPECT_EQ(month->title(), "2025.03 급여대장 · 읽기 전용");
    EXPECT_TRUE(month->readOnlyText().startsWith("확정된 급여월입니다. 김담당 전자서명 "));
    // Equality, not `contains`: "확정" must be gone and "이체 엑셀", "확정 해제" and "지급완료" must be there,
    // in this order.
    EXPECT_EQ(month->actionLabels(),
              QStringList({"전월 대비", "명세서 PDF", "원천징수 PDF", "대장 엑셀", "이체 엑셀",
                           "확정 해제", "지급완료"}));
    EXPECT_EQ(cell(month, 0, PayrollTableModel::status), "확정");

    // The card of a confirmed month only shows.
    card = month->openPayroll(0);
    // On a confirmed month the two buttons are null, not merely disabled, so code that uses them
    // has to check first.
    EXPECT_EQ(card->recalculateButton(), nullptr);
    EXPECT_EQ(card->addButton(), nullptr);
    for (int row = 0; row < card->lines()->rowCount(); ++row) {
        EXPECT_FALSE(card->lines()->isEditable(row)) << row;
        EXPECT_FALSE(card->lines()->isDeletable(row)) << row;
    }
    card->close();
    settle();

    // Marking as paid asks a yes or no question; this is the yes, queued before the click.
    prompts->answers.push_back(true);
    month->action(PayrollDetailScreen::Action::markPaid)->click();
    EXPECT_EQ(message(), "지급완료로 표시했습니다.");
    EXPECT_EQ(periodNow(periodId).status, "PAID");
    EXPECT_EQ(month->title(), "2025.03 급여대장 · 지급완료");
    // Of the seven actions of a confirmed month five remain. "확정 해제" and "지급완료" go, so the screen
    // offers no way back from PAID.
    EXPECT_EQ(month->actionLabels(),
              QStringList({"전월 대비", "명세서 PDF", "원천징수 PDF", "대장 엑셀", "이체 엑셀"}));
    EXPECT_TRUE(month->readOnlyText().startsWith("지급완료된 급여월입니다. 김담당 전자서명 "));
    // The register follows.
    EXPECT_EQ(regist->model()->index(0, 0).data(PayrollMonthListModel::chipRole).toString(),
              "지급 · 읽기 전용");
}

// Starts from a month calculated and confirmed through the holder, because the screens' way there
// is not the subject. The access lock is turned on after the confirmation, and the reopening then
// asks for a reason, the password and a signature.
TEST_F(PayrollRoadTest, ReopeningWithTheLockOnAndAWrongPasswordKeepsTheMonthAndStoresNoSignature) {
    closeMonth();
    const PayrollPeriod period = calculate();
    hr.confirmPayroll(period.id);
    hr.enableAccessLock(QStringLiteral("admin1234"));
    PayrollDetailScreen *month = openMonth(period.id);

    prompts->texts.push_back(QStringLiteral("  근태 정정  "));
    prompts->passwords.push_back(QStringLiteral("wrong"));
    // Queued although the first try must not reach it. It stays in the queue and answers the
    // second try.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    month->action(PayrollDetailScreen::Action::unconfirm)->click();
    EXPECT_EQ(message(), "관리 비밀번호가 올바르지 않습니다.");
    EXPECT_EQ(periodNow(period.id).status, "CONFIRMED");
    // Refused before the pad: nobody was asked to sign and nothing was stored.
    EXPECT_TRUE(prompts->signatureTitles.isEmpty());
    // Neither a signature nor an audit entry may remain from the refused try, and the status above
    // is still CONFIRMED.
    EXPECT_EQ(signatureCount(QStringLiteral("UNCONFIRM")), 0);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_UNCONFIRM")), 0);

    // Only a reason and the right password are added. The signature left over from the refused try
    // is used now, which is why the titles below hold exactly one entry.
    prompts->texts.push_back(QStringLiteral("근태 정정"));
    prompts->passwords.push_back(QStringLiteral("admin1234"));
    month->action(PayrollDetailScreen::Action::unconfirm)->click();
    EXPECT_EQ(message(), "확정을 해제했습니다. 다시 계산·확정할 수 있습니다.");
    EXPECT_EQ(periodNow(period.id).status, "CALCULATED");
    EXPECT_EQ(prompts->signatureTitles, QStringList({"확정 해제 서명"}));
    // The count goes from 0 to 1, so the successful try stored one signature and the refused one
    // added none.
    EXPECT_EQ(signatureCount(QStringLiteral("UNCONFIRM")), 1);
    EXPECT_EQ(month->title(), "2025.03 급여대장");
    EXPECT_TRUE(month->actionLabels().contains("확정"));
}

}  // namespace
