/*
 * Drives the leave allowance editor, detail and tab screens against a real record store and checks
 * what they show, store and refuse. A settlement is calculated from an employee's 2025 leave
 * balance, either in the editor or directly through hr, then confirmed with a signature and
 * finally put into a pay month. Confirming books the remaining days as used, so the tests compare
 * the screens with the balance snapshot and the signature count. Prompt answers are queued in
 * prompts before the action that asks for them, and message() gives the outcome shown to the
 * operator.
 */
#include "settlement_screen_fixture.h"

#include "db/hr_store.h"
#include "db/sqlite_connection.h"
#include "services/payroll/work_time.h"
#include "ui/scoped_theme.h"
#include "ui/settlement/leave_allowance_detail_screen.h"
#include "ui/settlement/leave_allowance_editor_screen.h"
#include "ui/settlement/leave_allowance_tab.h"
#include "utils/format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LeaveAllowanceScreensTest : public SettlementScreenTest {
protected:
    // The grant goes to leave year 2025, so settlements meant to use it need an as-of date in that
    // year.
    qint64 withLeave(const QString &number, const QString &name, double granted = 15) {
        const qint64 id = addEmployee(number, name);
        hr.grantAnnualLeave(id, 2025, granted);
        return id;
    }
    // Calculates through the controller without opening a screen, which leaves a stored,
    // unconfirmed settlement. Both optional arguments stay empty, so the remaining days come from
    // the balance.
    LeaveAllowanceSettlement calculated(qint64 id, const QString &kind = QStringLiteral("YEAR_END"),
                                        const QString &asOf = QStringLiteral("2025-12-31")) {
        return hr.calculateLeaveAllowance(asOf, id, std::nullopt, kind, std::nullopt);
    }
};

// An active employee has no resignation date, so RESIGNATION falls back to today. After resign() a
// fresh editor takes 2025-06-30 instead, and switching to YEAR_END moves that to 2025-12-31.
TEST_F(LeaveAllowanceScreensTest, TheKindSetsYearEndOrTheResignationDate) {
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    auto *editor = push<LeaveAllowanceEditorScreen>(id, 2025);
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-12-31"));
    editor->setKind(QStringLiteral("RESIGNATION"));
    EXPECT_EQ(editor->asOf(), WorkTime::today());
    stack.pop(editor);

    resign(id, QStringLiteral("2025-06-30"));
    editor = push<LeaveAllowanceEditorScreen>(id, 2025);
    editor->setKind(QStringLiteral("RESIGNATION"));
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-06-30"));
    // Back to the year end of the as-of date's year.
    editor->setKind(QStringLiteral("YEAR_END"));
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-12-31"));
    EXPECT_TRUE(editor->previewLines().contains(QStringLiteral("잔여 15.0일")));
}

// Year and kind identify an employee's settlement, so an editor opened without a settlement id
// still finds the stored one. The second save must change that row, not add another: same id, one
// settlement for 2025, remaining now 2.5.
TEST_F(LeaveAllowanceScreensTest, SavingByKeyUpdatesTheSettlementOfThatYearAndKind) {
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    auto *editor = push<LeaveAllowanceEditorScreen>(id, 2025);
    editor->noteField()->setText(QStringLiteral("첫 산정"));
    editor->save();
    settle();
    auto *detail = top<LeaveAllowanceDetailScreen>();
    ASSERT_NE(detail, nullptr);
    const qint64 first = detail->settlementId();

    editor = push<LeaveAllowanceEditorScreen>(id, 2025);
    // The note proves that the new editor was filled from the first save.
    EXPECT_EQ(editor->noteField()->text(), QStringLiteral("첫 산정"));
    editor->manualSwitch()->setChecked(true);
    editor->remainingField()->setText(QStringLiteral("2.5"));
    EXPECT_TRUE(editor->previewLines().contains(QStringLiteral("잔여 2.5일  (수동)")));
    editor->save();
    settle();
    ASSERT_NE(top<LeaveAllowanceDetailScreen>(), nullptr);
    EXPECT_EQ(top<LeaveAllowanceDetailScreen>()->settlementId(), first);
    EXPECT_EQ(ops().leaveAllowanceSettlements(2025).size(), 1u);
    EXPECT_DOUBLE_EQ(ops().leaveAllowanceById(first)->result.remaining, 2.5);
}

// Here the editor is given the id of the RESIGNATION settlement while a YEAR_END one exists for
// the same year. Changing the kind would put two settlements on one key, so the save is refused,
// the editor stays on top and the stored kind is unchanged.
TEST_F(LeaveAllowanceScreensTest, MovingAnEditedSettlementOntoAnotherKeyIsRefusedInKorean) {
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    calculated(id);
    const LeaveAllowanceSettlement leaving =
        calculated(id, QStringLiteral("RESIGNATION"), QStringLiteral("2025-06-30"));
    auto *editor = push<LeaveAllowanceEditorScreen>(id, 2025, leaving.id);
    editor->setKind(QStringLiteral("YEAR_END"));
    editor->save();
    settle();
    EXPECT_EQ(top<LeaveAllowanceEditorScreen>(), editor);
    EXPECT_EQ(
        message(),
        QStringLiteral("2025년 같은 종류의 연차수당이 이미 있습니다. 그 산정을 열어 고치세요."));
    EXPECT_EQ(ops().leaveAllowanceById(leaving.id)->kind, QStringLiteral("RESIGNATION"));
}

// The days field is prefilled with 15.0, and that text must not count as a manual entry. After the
// grant rises to 17, an untouched recalculation follows the balance to 17.0 and the result stays
// non-manual.
TEST_F(LeaveAllowanceScreensTest, RecalculatingUntouchedKeepsTheDaysFromTheBalance) {
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    const LeaveAllowanceSettlement s = calculated(id);
    auto *detail = push<LeaveAllowanceDetailScreen>(s.id);
    EXPECT_EQ(detail->remainingField()->text(), QStringLiteral("15.0"));
    hr.grantAnnualLeave(id, 2025, 17);
    detail->recalculate();
    EXPECT_EQ(message(), QStringLiteral("다시 계산했습니다."));
    EXPECT_FALSE(detail->settlement()->result.manual);
    EXPECT_DOUBLE_EQ(detail->settlement()->result.remaining, 17);
    EXPECT_EQ(detail->remainingField()->text(), QStringLiteral("17.0"));
}

TEST_F(LeaveAllowanceScreensTest,
       ConfirmingBooksTheDaysOnceAndPostingNeedsAnUnlockedMonthInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    const LeaveAllowanceSettlement s = calculated(id);
    auto *detail = push<LeaveAllowanceDetailScreen>(s.id);
    // The signature has to be queued before the click, because confirming asks for it at once.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    detail->confirmButton()->click();
    settle();
    EXPECT_EQ(prompts->signatureTitles.last(), QStringLiteral("연차수당 확정 전자서명"));
    EXPECT_DOUBLE_EQ(ops().annualLeaveSnapshot(id, 2025).used, 15);
    EXPECT_EQ(detail->actionLabels(), QStringList{QStringLiteral("급여에 넣기")});
    EXPECT_TRUE(detail->readOnlyText().startsWith(
        QStringLiteral("확정된 연차수당입니다. 김담당 전자서명 ")));

    // A second confirmation is refused and leaves no second signature, nor books the days again.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    // Confirming is no longer among the offered actions, so the method is called directly to reach
    // the refusal.
    detail->confirm();
    EXPECT_EQ(message(), QStringLiteral("이미 확정된 연차수당입니다."));
    EXPECT_EQ(signatureCount(QStringLiteral("LEAVE_ALLOWANCE")), 1);
    EXPECT_DOUBLE_EQ(ops().annualLeaveSnapshot(id, 2025).used, 15);

    // A confirmed pay month cannot take the allowance. With March as the sole month there is
    // nothing to offer, so the operator gets a message and no choice prompt.
    addPayMonth(2025, 3, QStringLiteral("CONFIRMED"));
    hr.reload();
    detail->postButton()->click();
    settle();
    EXPECT_EQ(message(),
              QStringLiteral("넣을 수 있는 미확정 급여월이 없습니다. 급여를 먼저 계산하세요."));
    EXPECT_TRUE(prompts->choiceRequests.isEmpty());

    // April is calculated but unconfirmed, which makes it the one choice offered; answer 0 picks
    // it. Once posted, the settlement has no actions left.
    payMonth(2025, 4);
    prompts->choices.push_back(0);
    detail->postButton()->click();
    settle();
    ASSERT_EQ(prompts->choiceRequests.size(), 1);
    EXPECT_EQ(prompts->choiceRequests.front().title, QStringLiteral("급여월 선택"));
    EXPECT_EQ(prompts->choiceRequests.front().choices, QStringList{QStringLiteral("2025.04")});
    EXPECT_EQ(message(), QStringLiteral("급여에 넣었습니다."));
    EXPECT_TRUE(detail->figureLines().contains(QStringLiteral("2025.04 급여에 넣음")));
    EXPECT_TRUE(detail->actionLabels().isEmpty());
    screenshot(QStringLiteral("settlement-leave-allowance-confirmed-1280x720.png"));
    testsupport::expectVisibleText(stack, QStringLiteral("급여에 넣었습니다."));
}

// A base salary of 0 gives an allowance of 0 won for 15 remaining days, which the store refuses to
// confirm. The signature was already drawn by then, so the test checks that it was not kept, that
// used days are still 0 and that the settlement can still be edited.
TEST_F(LeaveAllowanceScreensTest, AConfirmationTheStoreRefusesKeepsNoSignatureNorBooksDays) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 0);
    hr.grantAnnualLeave(id, 2025, 15);
    const LeaveAllowanceSettlement s = calculated(id);
    auto *detail = push<LeaveAllowanceDetailScreen>(s.id);
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    detail->confirm();
    EXPECT_EQ(
        message(),
        QStringLiteral(
            "남은 연차가 있는데 연차수당이 0원입니다. 임금 계약을 확인하고 다시 계산하세요."));
    EXPECT_EQ(signatureCount(QStringLiteral("LEAVE_ALLOWANCE")), 0);
    EXPECT_DOUBLE_EQ(ops().annualLeaveSnapshot(id, 2025).used, 0);
    EXPECT_EQ(detail->actionLabels(),
              (QStringList{QStringLiteral("저장·재계산"), QStringLiteral("확정"),
                           QStringLiteral("수정")}));
}

// The May row is added without generating payroll, so the month can be chosen but holds no pay
// record for this employee. The refusal leaves the posting action in place for another try.
TEST_F(LeaveAllowanceScreensTest, PostingIntoAMonthWithoutThePayrollIsRefused) {
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    const LeaveAllowanceSettlement s = calculated(id);
    hr.confirmLeaveAllowance(s.id);
    addPayMonth(2025, 5, QStringLiteral("CALCULATED"));
    hr.reload();
    auto *detail = push<LeaveAllowanceDetailScreen>(s.id);
    prompts->choices.push_back(0);
    detail->postToPayroll();
    EXPECT_EQ(message(), QStringLiteral("그달 급여를 먼저 계산하세요."));
    EXPECT_EQ(detail->actionLabels(), QStringList{QStringLiteral("급여에 넣기")});
}

// Renaming the leave type shows that balances are looked up by the code ANNUAL, not by the display
// name. E001's confirmed settlement has used up its 15 days, while E002 still has all 12.
TEST_F(LeaveAllowanceScreensTest,
       TheTabTakesTheBalanceByItsCodeWhateverTheTypeIsCalledInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = withLeave(QStringLiteral("E001"), QStringLiteral("김민준"));
    withLeave(QStringLiteral("E002"), QStringLiteral("이서연"), 12);
    ops().db().exec(QStringLiteral("UPDATE leave_types SET name = ? WHERE code = 'ANNUAL'"),
                    {QStringLiteral("연차휴가")});
    const LeaveAllowanceSettlement s = calculated(id);
    hr.confirmLeaveAllowance(s.id);
    // This older settlement adds 2021 to the year choices, yet must stay out of the history shown
    // for 2025.
    hr.calculateLeaveAllowance(QStringLiteral("2021-12-31"), id, std::nullopt,
                               QStringLiteral("YEAR_END"), std::nullopt);
    auto *tab = push<LeaveAllowanceTab>();
    // Chosen in the picker, as the operator does.
    auto *picker = tab->findChild<QComboBox *>(QStringLiteral("yearPicker"));
    ASSERT_NE(picker, nullptr);
    const int at = picker->findText(QStringLiteral("2025년"));
    ASSERT_GE(at, 0);
    // Setting a QComboBox index from code does not emit activated, so the test sends the signal
    // itself.
    Q_EMIT picker->activated(at);
    settle();
    ASSERT_EQ(tab->year(), 2025);
    const int current = QDate::currentDate().year();
    EXPECT_EQ(tab->yearChoices(), (QList<int>{2021, current - 1, current}));
    const QStringList rows = subtitles(tab->rows(SettlementSection::employees));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(
        rows.at(0),
        QStringLiteral(
            "본사  ·  부여 15.0일  ·  사용 15.0일  ·  잔여 0.0일  ·  마지막 확정 연말 정산 ") +
            won(s.result.amount));
    EXPECT_EQ(rows.at(1), QStringLiteral("본사  ·  부여 12.0일  ·  사용 0.0일  ·  잔여 12.0일"));
    EXPECT_EQ(titles(tab->rows(SettlementSection::history)),
              QStringList{QStringLiteral("김민준  ·  연말 정산")});
    EXPECT_TRUE(tab->excelButton()->isEnabled());
    screenshot(QStringLiteral("settlement-leave-allowance-tab-1280x720.png"));
    testsupport::expectVisibleText(stack, tab->rows(SettlementSection::employees).at(0).title);

    tab->calculateButton()->click();
    settle();
    auto *editor = top<LeaveAllowanceEditorScreen>();
    ASSERT_NE(editor, nullptr);
    // The key (employee, YEAR_END, 2025) finds the confirmed settlement's values.
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-12-31"));
    // The editor opens on the confirmed settlement, but saving over it is refused.
    editor->save();
    EXPECT_EQ(message(), QStringLiteral("이미 확정된 연차수당입니다."));
}

}  // namespace
