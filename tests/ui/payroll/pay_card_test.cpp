/*
 * Exercises the pay card of one employee in a calculated month: which lines may be edited or
 * deleted, and how edits, adjustments and recalculation reach the store and come back to the card.
 * SetUp builds the whole chain from employee to open card, and the tests share that period, screen
 * and card. Dialogs, text inputs and yes/no questions take their answers from queues in prompts,
 * so an answer must be pushed before the action that asks for it. Results are checked on the
 * card's lines and, where saving matters, in the store.
 */
#include "payroll_screen_fixture.h"

#include "db/sqlite_connection.h"
#include "ui/payroll/pay_adjustment_dialog.h"
#include "ui/payroll/pay_card_dialog.h"
#include "ui/payroll/pay_line_model.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

class PayCardTest : public PayrollScreenTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the steps below use its store and prompts. After
        // that each step needs the one before it: the month is calculated from the employee, the
        // screen opens by the period's id, and the card opens from the screen's first row.
        PayrollScreenTest::SetUp();
        addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        hr.reload();
        closeMonth();
        period = calculate();
        screen = openMonth(period.id);
        card = screen->openPayroll(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use card
        // without a null check.
        ASSERT_NE(card, nullptr);
    }

    // Kind and code are both needed, since ADJ occurs as an allowance and as a deduction. Gives -1
    // when the card has no such line.
    int rowOf(const char *kind, const char *code) {
        return card->lines()->rowOf(QString::fromLatin1(kind), QString::fromLatin1(code));
    }
    QString label(int row) {
        return card->lines()->index(row, PayLineModel::label).data().toString();
    }
    // The adjustment dialog filled as the operator would.
    void answerAdjustment(int kind, const QString &name, const QString &amount) {
        // The lambda runs later, when the dialog opens, so it captures copies of the name and
        // amount. The cast to a reference throws if another dialog turns up. Kind 0 is stored as
        // ALLOWANCE and kind 1 as DEDUCTION.
        prompts->dialogs.push_back([=](QDialog &dialog) {
            auto &adjust = dynamic_cast<PayAdjustmentDialog &>(dialog);
            adjust.kindBox()->setCurrentIndex(kind);
            adjust.nameField()->setText(name);
            adjust.amountField()->setText(amount);
            return true;
        });
    }
    // Reads the store and not the card's model, so it shows what was really saved.
    std::vector<PayrollItem> adjustments() {
        std::vector<PayrollItem> found;
        for (const PayrollItem &item : hr.store().ops().payrollItems(card->payroll()->id)) {
            if (item.typeCode == QLatin1String("ADJ")) found.push_back(item);
        }
        return found;
    }

    PayrollPeriod period;
    PayrollDetailScreen *screen = nullptr;
    PayCardDialog *card = nullptr;
};

TEST_F(PayCardTest, StatutoryLinesAndTheEmployerGroupAreNeverEditable) {
    for (const char *code : {"NP", "HI", "LTC", "EI", "IT", "LIT"}) {
        const int row = rowOf("DEDUCTION", code);
        // Stops on a missing line, because -1 would also count as not editable and hide the gap.
        ASSERT_GE(row, 0) << code;
        EXPECT_FALSE(card->lines()->isEditable(row)) << code;
    }
    for (int row = 0; row < card->lines()->rowCount(); ++row) {
        const PayrollItem *line = card->lines()->line(row);
        // line() can give null for a row, so the pointer is tested before its kind is read.
        if (line && line->itemKind == QLatin1String("EMPLOYER"))
            EXPECT_FALSE(card->lines()->isEditable(row)) << line->typeCode.toStdString();
    }
    EXPECT_TRUE(card->lines()->isEditable(rowOf("ALLOWANCE", "BASE")));
    // The calculated base can be changed but not removed; it becomes deletable once it has been
    // edited by hand.
    EXPECT_FALSE(card->lines()->isDeletable(rowOf("ALLOWANCE", "BASE")));
}

// The head names the absence the base was cut for and the overtime in hours, as the payslip.
TEST_F(PayCardTest, TheHeadNamesTheAbsentDaysAndTheOvertimeHours) {
    EXPECT_TRUE(card->dayCountsText().endsWith(QStringLiteral(" / 결근 0일 / 연장 0시간")))
        << card->dayCountsText().toStdString();

    SqliteConnection &db = ops().db();
    const qint64 employeeId = card->payroll()->employeeId;
    // Written straight into the table, so the card learns of it through the recalculation below.
    // The 360 overtime minutes read as 6 hours, and the ABSENT row as one day of absence.
    db.exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                           "clock_out, work_minutes, overtime_minutes, status) VALUES "
                           "(?, '2025-03-04', '09:00', '22:00', 840, 360, 'NORMAL'), "
                           "(?, '2025-03-05', NULL, NULL, 0, 0, 'ABSENT')"),
            {employeeId, employeeId});
    card->recalculate();
    EXPECT_TRUE(card->dayCountsText().endsWith(QStringLiteral(" / 결근 1일 / 연장 6시간")))
        << card->dayCountsText().toStdString();
    // The base names the day too.
    const PayrollItem *base = card->lines()->line(rowOf("ALLOWANCE", "BASE"));
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->basis.endsWith(QStringLiteral("(결근 1일)"))) << base->basis.toStdString();
}

TEST_F(PayCardTest, AdjustmentsReadTheirAmountAsTypedOrAddNothing) {
    // A blank name falls back to 조정, and the spaces and commas around the amount are dropped,
    // giving 1500000.
    answerAdjustment(0, QStringLiteral("   "), QStringLiteral(" 1,500,000 "));
    card->addButton()->click();
    // A minus sign is kept: the deduction is stored as -20000.
    answerAdjustment(1, QStringLiteral("가불"), QStringLiteral("-20000"));
    card->addButton()->click();
    // An amount in words is no number, so this third entry adds nothing and two adjustments
    // remain.
    answerAdjustment(0, QStringLiteral("상여"), QStringLiteral("백만원"));
    card->addButton()->click();
    const std::vector<PayrollItem> added = adjustments();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].typeName, "조정");
    EXPECT_EQ(added[0].amount, 1500000);
    EXPECT_EQ(added[0].itemKind, "ALLOWANCE");
    EXPECT_EQ(added[1].typeName, "가불");
    EXPECT_EQ(added[1].amount, -20000);
    EXPECT_EQ(added[1].itemKind, "DEDUCTION");
    // The card's totals follow the store after every change.
    const Payroll stored = *hr.store().ops().payrollById(card->payroll()->id);
    EXPECT_EQ(card->totalText(0), won(stored.grossPay));
    EXPECT_EQ(card->totalText(1), won(stored.totalDeduction));
    EXPECT_EQ(card->totalText(2), won(stored.netPay));
}

TEST_F(PayCardTest, AnEditedBaseLineCanBeDeletedAndComesBackWithTheNextRecalculation) {
    prompts->texts.push_back(QStringLiteral("3100000"));
    card->editAmount(rowOf("ALLOWANCE", "BASE"));
    // Looked up again after each change, because an edit or a deletion may shift the rows.
    int base = rowOf("ALLOWANCE", "BASE");
    EXPECT_EQ(label(base), "기본급 (수동)");
    ASSERT_TRUE(card->lines()->isDeletable(base));
    prompts->answers.push_back(true);
    card->deleteLine(base);
    EXPECT_EQ(rowOf("ALLOWANCE", "BASE"), -1);
    card->recalculate();
    base = rowOf("ALLOWANCE", "BASE");
    ASSERT_GE(base, 0);
    EXPECT_EQ(label(base), "기본급");
    // The typed 3100000 is gone with the deleted line; the recalculation starts from the
    // employee's 3000000 again.
    EXPECT_EQ(card->lines()->line(base)->amount, 3000000);
}

TEST_F(PayCardTest, DeletingAManualLineAsksFirstAndANoKeepsIt) {
    answerAdjustment(1, QStringLiteral("가불"), QStringLiteral("200000"));
    card->addButton()->click();
    // Taken with the 200000 advance already deducted, so deleting the advance must raise the net
    // pay by exactly that amount.
    const qint64 netWithAdvance = hr.store().ops().payrollById(card->payroll()->id)->netPay;
    const int advance = rowOf("DEDUCTION", "ADJ");
    ASSERT_TRUE(card->lines()->isDeletable(advance));

    // Pressed on the table's delete icon, as the operator does, and answered no.
    prompts->answers.push_back(false);
    // Emitting the signal with a model index reaches the card's click handling without needing the
    // cell's place on screen.
    Q_EMIT card->lineTable()->clicked(card->lines()->index(advance, PayLineModel::remove));
    ASSERT_FALSE(prompts->questions.isEmpty());
    const QuestionRequest asked = prompts->questions.back();
    EXPECT_EQ(asked.title, "항목 삭제");
    EXPECT_EQ(asked.text,
              "가불 200,000원 항목을 지웁니다. 지우면 4대보험·소득세를 다시 계산합니다.");
    EXPECT_EQ(asked.yesLabel, "삭제");
    EXPECT_EQ(adjustments().size(), 1u);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_LINE_DELETE")), 0);

    prompts->answers.push_back(true);
    Q_EMIT card->lineTable()->clicked(card->lines()->index(advance, PayLineModel::remove));
    EXPECT_TRUE(adjustments().empty());
    EXPECT_EQ(hr.store().ops().payrollById(card->payroll()->id)->netPay, netWithAdvance + 200000);
    EXPECT_EQ(auditCount(QStringLiteral("PAYROLL_LINE_DELETE")), 1);
}

TEST_F(PayCardTest, AnAmountThatDoesNotReadChangesNothing) {
    const Payroll before = *hr.store().ops().payrollById(card->payroll()->id);
    prompts->texts.push_back(QStringLiteral("3.1백만"));
    card->editAmount(rowOf("ALLOWANCE", "BASE"));
    // No text is left in the queue for this second call, which counts as closing the input.
    card->editAmount(rowOf("ALLOWANCE", "BASE"));  // cancelled
    EXPECT_EQ(hr.store().ops().payrollById(card->payroll()->id)->grossPay, before.grossPay);
    EXPECT_EQ(label(rowOf("ALLOWANCE", "BASE")), "기본급");
}

TEST_F(PayCardTest, AConfirmationElsewhereTurnsTheOpenCardReadOnly) {
    // Confirmed through hr and not through the card, which has to follow without being reopened or
    // recalculated.
    hr.confirmPayroll(period.id);
    for (int row = 0; row < card->lines()->rowCount(); ++row)
        EXPECT_FALSE(card->lines()->isEditable(row)) << row;
}

TEST_F(PayCardTest, ARefusalTheCardCouldNotForeseeShowsTheStoresSentence) {
    // Locked behind the holder's back: the card still offers the edit, the store refuses it.
    ops().db().exec(QStringLiteral("UPDATE payroll_periods SET status = 'CONFIRMED'"));
    const int base = rowOf("ALLOWANCE", "BASE");
    ASSERT_TRUE(card->lines()->isEditable(base));
    // A readable amount, so that the refusal comes from the store and not from reading the text.
    prompts->texts.push_back(QStringLiteral("1"));
    Q_EMIT card->lineTable()->clicked(card->lines()->index(base, PayLineModel::amount));
    EXPECT_EQ(message(), "확정된 급여월은 읽기 전용입니다.");
    EXPECT_EQ(card->lines()->line(rowOf("ALLOWANCE", "BASE"))->amount, 3000000);
}

}  // namespace
