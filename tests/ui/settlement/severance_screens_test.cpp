/*
 * Takes severance settlements through the tab, editor and detail screens, from calculation to
 * signed confirmation and workbook export. The tab leads to an editor for an employee, saving
 * replaces the editor with a detail screen, and the detail screen can recalculate, edit or
 * confirm. Tests either follow that path by clicks or store a settlement through hr first and open
 * its detail directly. Results are read back both from the screens and from ops(), so a screen
 * that shows one thing and stores another fails.
 */
#include "settlement_screen_fixture.h"

#include "db/hr_store.h"
#include "services/payroll/work_time.h"
#include "support/temp_home.h"
#include "ui/scoped_theme.h"
#include "ui/settlement/leave_allowance_editor_screen.h"
#include "ui/settlement/severance_detail_screen.h"
#include "ui/settlement/severance_editor_screen.h"
#include "ui/settlement/severance_tab.h"
#include "utils/format.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SeveranceScreensTest : public SettlementScreenTest {};

// With no employees there is nobody to calculate for and nothing to export, so both buttons are
// disabled and the empty text says to register employees first.
TEST_F(SeveranceScreensTest, EmptyTabHasNoWayToCalculateOrExport) {
    auto *tab = push<SeveranceTab>();
    EXPECT_FALSE(tab->calculateButton()->isEnabled());
    EXPECT_FALSE(tab->excelButton()->isEnabled());
    EXPECT_EQ(tab->emptyTitle(), QStringLiteral("사원을 먼저 등록하세요."));
    EXPECT_TRUE(tab->rows(SettlementSection::history).isEmpty());
}

// The calculate button takes the first row, which is the active E002 because the resigned E001 is
// sorted behind it. An active employee starts with today as the as-of date, a resigned one with
// the resignation date.
TEST_F(SeveranceScreensTest, CalculateOpensTheFirstEmployeeWithTheAsOfDateByResignation) {
    const qint64 resigned = addEmployee(QStringLiteral("E001"), QStringLiteral("최예린"));
    resign(resigned, QStringLiteral("2025-03-31"));
    addEmployee(QStringLiteral("E002"), QStringLiteral("김민준"));
    auto *tab = push<SeveranceTab>();
    // Active employees come before resigned ones, whatever their numbers.
    EXPECT_EQ(titles(tab->rows(SettlementSection::employees)),
              (QStringList{QStringLiteral("김민준  ·  E002"), QStringLiteral("최예린  ·  E001")}));
    EXPECT_EQ(tab->rows(SettlementSection::employees).at(1).trailing, QStringLiteral("퇴직"));

    tab->calculateButton()->click();
    settle();
    auto *editor = top<SeveranceEditorScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), QStringLiteral("김민준 퇴직금 산정"));
    EXPECT_EQ(editor->asOf(), WorkTime::today());
    // Back to the tab, so that the next top() can only find an editor opened by the row.
    stack.pop(editor);
    settle();

    tab->rows(SettlementSection::employees).at(1).onTap();
    settle();
    editor = top<SeveranceEditorScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-03-31"));
}

TEST_F(SeveranceScreensTest, ManualTotalWithCommasDrivesThePreviewAndTheSave) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    auto *editor = push<SeveranceEditorScreen>(id);
    editor->setAsOf(QStringLiteral("2025-03-31"));
    // No payroll has been generated, so the months are filled from the base salary and labelled
    // that way.
    EXPECT_FALSE(editor->previewLines().filter(QStringLiteral("(기본급)")).isEmpty());
    editor->manualSwitch()->setChecked(true);
    editor->wage3mField()->setText(QStringLiteral("9,000,000"));
    EXPECT_TRUE(editor->previewLines().contains(QStringLiteral("3개월 임금 9,000,000원  (수동)")));
    // Unreadable: the payroll months again.
    editor->wage3mField()->setText(QStringLiteral("구백만"));
    EXPECT_TRUE(editor->previewLines().filter(QStringLiteral("(수동)")).isEmpty());
    // Put back after the unreadable text, because the save below must store a manual total.
    editor->wage3mField()->setText(QStringLiteral("9,000,000"));

    // Taken while the editor is on top. An equal depth after saving means the detail took the
    // editor's place, so going back does not return to a finished form.
    const int depth = stack.depth();
    editor->save();
    settle();
    auto *detail = top<SeveranceDetailScreen>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(stack.depth(), depth);
    ASSERT_TRUE(detail->settlement().has_value());
    EXPECT_EQ(detail->settlement()->result.wage3mTotal, 9'000'000);
    EXPECT_TRUE(detail->settlement()->result.wage3mManual);
    EXPECT_EQ(detail->settlement()->asOfDate, QStringLiteral("2025-03-31"));
    EXPECT_EQ(detail->actionLabels(),
              (QStringList{QStringLiteral("저장·재계산"), QStringLiteral("확정"),
                           QStringLiteral("수정")}));
    EXPECT_EQ(detail->title(), QStringLiteral("김민준  ·  퇴직 정산"));
}

// The edit starts from a detail screen and ends on a second one above it. Both refer to the same
// settlement id, and the store still holds a single row.
TEST_F(SeveranceScreensTest, EditingStartsFromTheStoredValuesAndUpdatesTheSameSettlement) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const SeveranceSettlement s =
        hr.calculateSeverance(QStringLiteral("2025-01-31"), id, std::nullopt,
                              QStringLiteral("INTERIM"), QStringLiteral("주택 구입"), 7'500'000);
    auto *detail = push<SeveranceDetailScreen>(s.id);
    detail->editButton()->click();
    settle();
    auto *editor = top<SeveranceEditorScreen>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->kind(), QStringLiteral("INTERIM"));
    EXPECT_EQ(editor->asOf(), QStringLiteral("2025-01-31"));
    EXPECT_EQ(editor->reasonField()->text(), QStringLiteral("주택 구입"));
    EXPECT_TRUE(editor->manualSwitch()->isChecked());
    // The stored total is prefilled as plain digits; commas are accepted on input, as the next
    // line shows.
    EXPECT_EQ(editor->wage3mField()->text(), QStringLiteral("7500000"));
    editor->wage3mField()->setText(QStringLiteral("8,100,000"));
    editor->save();
    settle();
    auto *second = top<SeveranceDetailScreen>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, detail);
    EXPECT_EQ(second->settlementId(), s.id);
    EXPECT_EQ(ops().severanceSettlements().size(), 1u);
    // The first detail underneath shows the new figures too.
    EXPECT_EQ(detail->settlement()->result.wage3mTotal, 8'100'000);
    stack.pop(second);
    settle();
    EXPECT_EQ(top<SeveranceDetailScreen>(), detail);
}

// Switching back to FINAL hides the reason but does not clear it, so the text typed for INTERIM is
// saved and appears on the card.
TEST_F(SeveranceScreensTest, AnInterimReasonIsKeptAfterSwitchingBackToFinal) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    auto *editor = push<SeveranceEditorScreen>(id);
    editor->setKind(QStringLiteral("INTERIM"));
    EXPECT_FALSE(editor->reasonField()->isHidden());
    editor->reasonField()->setText(QStringLiteral("주택 구입"));
    editor->setKind(QStringLiteral("FINAL"));
    // Hiding a parent does not make isHidden() true for its children, so the check is on the row
    // that holds the field.
    EXPECT_TRUE(editor->reasonField()->parentWidget()->isHidden());
    editor->save();
    settle();
    auto *detail = top<SeveranceDetailScreen>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->figureLines().contains(QStringLiteral("사유 주택 구입")));
}

// The wage field is prefilled with the calculated total, so its text alone cannot tell a typed
// value from an automatic one. Recalculating without an edit must leave the result automatic.
TEST_F(SeveranceScreensTest, RecalculatingWithTheFieldUntouchedKeepsTheTotalAutomatic) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const SeveranceSettlement first = hr.calculateSeverance(
        QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"), std::nullopt);
    auto *detail = push<SeveranceDetailScreen>(first.id);
    EXPECT_EQ(detail->wage3mField()->text(), QString::number(first.result.wage3mTotal));
    detail->recalculate();
    EXPECT_EQ(message(), QStringLiteral("다시 계산했습니다."));
    EXPECT_FALSE(detail->settlement()->result.wage3mManual);

    // A total the operator typed is stored as manual, and stays so on an untouched recalculation.
    detail->wage3mField()->setText(QString());
    detail->wage3mField()->insert(QStringLiteral("8,000,000"));
    // QLineEdit::setText() does not emit textEdited, the signal for a user's edit, so the test
    // sends it with the final text.
    Q_EMIT detail->wage3mField()->textEdited(detail->wage3mField()->text());
    detail->recalculate();
    EXPECT_TRUE(detail->settlement()->result.wage3mManual);
    EXPECT_EQ(detail->settlement()->result.wage3mTotal, 8'000'000);
    detail->recalculate();
    EXPECT_TRUE(detail->settlement()->result.wage3mManual);
    EXPECT_TRUE(detail->monthLines().contains(QStringLiteral("3개월 임금 8,000,000원  (수동)")));
}

TEST_F(SeveranceScreensTest,
       ConfirmingWithASignatureLeavesAReadOnlyCardWithoutActionsInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    // An open leave balance is needed for the link checked after the confirmation.
    hr.grantAnnualLeave(id, 2025, 15);
    const SeveranceSettlement s = hr.calculateSeverance(
        QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"), std::nullopt);
    auto *detail = push<SeveranceDetailScreen>(s.id);

    // A cancelled pad confirms nothing.
    detail->confirmButton()->click();
    settle();
    EXPECT_EQ(ops().severanceById(s.id)->status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(signatureCount(QStringLiteral("SEVERANCE")), 0);

    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    detail->confirmButton()->click();
    settle();
    EXPECT_EQ(prompts->signatureTitles.last(), QStringLiteral("퇴직금 확정 전자서명"));
    EXPECT_EQ(ops().severanceById(s.id)->status, QStringLiteral("CONFIRMED"));
    EXPECT_TRUE(detail->actionLabels().isEmpty());
    EXPECT_TRUE(
        detail->readOnlyText().startsWith(QStringLiteral("확정된 퇴직금입니다. 김담당 전자서명 ")));
    // Two levels up is the container of the wage input. It disappears with the actions, while the
    // month lines below remain readable.
    EXPECT_TRUE(detail->wage3mField()->parentWidget()->parentWidget()->isHidden());
    EXPECT_FALSE(detail->monthLines().isEmpty());
    // The leave balance is still open: the way on to the allowance stays.
    ASSERT_TRUE(detail->leaveLinkShown());
    screenshot(QStringLiteral("settlement-severance-confirmed-1280x720.png"));
    testsupport::expectVisibleText(stack, detail->readOnlyText());

    // The allowance editor takes its date from the severance settlement. This employee has no
    // resignation date, for which RESIGNATION would otherwise give today.
    detail->openLeaveAllowance();
    settle();
    auto *leave = top<LeaveAllowanceEditorScreen>();
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->kind(), QStringLiteral("RESIGNATION"));
    EXPECT_EQ(leave->asOf(), QStringLiteral("2025-03-31"));
}

TEST_F(SeveranceScreensTest, ARefusedConfirmationStoresNoSignature) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const SeveranceSettlement s = hr.calculateSeverance(
        QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"), std::nullopt);
    auto *detail = push<SeveranceDetailScreen>(s.id);
    // Confirmed elsewhere while this screen still offers the button.
    store.confirmSeverance(s.id);
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    detail->confirm();
    settle();
    EXPECT_EQ(message(), QStringLiteral("이미 확정된 퇴직금입니다."));
    // The pad was signed before the store refused, so nothing of that signature may remain.
    EXPECT_EQ(signatureCount(QStringLiteral("SEVERANCE")), 0);
}

// The link needs an open leave balance in the as-of year. It appears once 15 days are granted,
// stays while the allowance is merely calculated, and goes away when the allowance is confirmed.
TEST_F(SeveranceScreensTest, TheLeaveLinkFollowsTheAllowancesOfTheAsOfYear) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const SeveranceSettlement s = hr.calculateSeverance(
        QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"), std::nullopt);
    auto *detail = push<SeveranceDetailScreen>(s.id);
    EXPECT_FALSE(detail->leaveLinkShown());  // nothing granted
    hr.grantAnnualLeave(id, 2025, 15);
    settle();
    EXPECT_TRUE(detail->leaveLinkShown());
    const LeaveAllowanceSettlement allowance =
        hr.calculateLeaveAllowance(QStringLiteral("2025-03-31"), id, std::nullopt,
                                   QStringLiteral("RESIGNATION"), std::nullopt);
    EXPECT_TRUE(detail->leaveLinkShown());
    hr.confirmLeaveAllowance(allowance.id);
    EXPECT_FALSE(detail->leaveLinkShown());
}

// The history holds both settlements, with the later FINAL one first. The employee row instead
// names the last confirmed one, so it must show the INTERIM amount of 2025-01-31 even though a
// newer calculation exists.
TEST_F(SeveranceScreensTest, TheTabListsTheHistoryAndTheLastConfirmedSettlementInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    addEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    const SeveranceSettlement interim =
        hr.calculateSeverance(QStringLiteral("2025-01-31"), id, std::nullopt,
                              QStringLiteral("INTERIM"), QStringLiteral("주택 구입"));
    hr.confirmSeverance(interim.id);
    hr.calculateSeverance(QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"),
                          std::nullopt);
    auto *tab = push<SeveranceTab>();
    const QList<ListRow> history = tab->rows(SettlementSection::history);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0).title, QStringLiteral("김민준  ·  퇴직 정산"));
    EXPECT_EQ(history.at(0).trailing, QStringLiteral("계산됨"));
    EXPECT_EQ(history.at(1).trailing, QStringLiteral("확정 · 읽기 전용"));
    const QString kim = tab->rows(SettlementSection::employees).at(0).subtitle;
    EXPECT_TRUE(kim.contains(QStringLiteral("마지막 확정 중간정산 ") + won(interim.result.amount) +
                             QStringLiteral(" (2025-01-31)")))
        << kim.toStdString();
    screenshot(QStringLiteral("settlement-severance-tab-1280x720.png"));
    testsupport::expectVisibleText(stack, QStringLiteral("김민준  ·  퇴직 정산"));

    // Rows carry their own settlement, so tapping the second one must open the interim settlement
    // and not the newest.
    history.at(1).onTap();
    settle();
    ASSERT_NE(top<SeveranceDetailScreen>(), nullptr);
    EXPECT_EQ(top<SeveranceDetailScreen>()->settlementId(), interim.id);
}

TEST_F(SeveranceScreensTest, ACancelledWorkbookSaveSaysNothingAndAChosenPathGetsTheWorkbook) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.calculateSeverance(QStringLiteral("2025-03-31"), id, std::nullopt, QStringLiteral("FINAL"),
                          std::nullopt);
    auto *tab = push<SeveranceTab>();
    ASSERT_TRUE(tab->excelButton()->isEnabled());
    // With no save answer queued, the file prompt counts as cancelled. The request is still
    // recorded with its suggested name, and no message appears.
    tab->excelButton()->click();
    settle();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName, QStringLiteral("퇴직금.xlsx"));
    EXPECT_TRUE(message().isEmpty());

    // Saved where the operator chose, with the settlement's row in it.
    const QString path =
        QDir(testsupport::outputDir()).filePath(QStringLiteral("settlement-severance.xlsx"));
    // A workbook left by an earlier run would otherwise satisfy the check below.
    QFile::remove(path);
    prompts->files.saveAnswers.push_back(path);
    tab->excelButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An xlsx workbook is a ZIP archive, and those begin with the bytes PK.
    EXPECT_TRUE(written.readAll().startsWith("PK"));
}

// No records exist here, so id 999 matches neither an employee nor a settlement. Both screens must
// open without failing and offer nothing to act on.
TEST_F(SeveranceScreensTest, MissingRecordsShowOnlyTheirNotice) {
    auto *editor = push<SeveranceEditorScreen>(qint64{999});
    EXPECT_TRUE(editor->isMissing());
    EXPECT_TRUE(editor->actionLabels().isEmpty());
    auto *detail = push<SeveranceDetailScreen>(qint64{999});
    EXPECT_TRUE(detail->isMissing());
    EXPECT_TRUE(detail->title().isEmpty());
}

TEST_F(SeveranceScreensTest, EditorScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    auto *editor = push<SeveranceEditorScreen>(id);
    editor->setAsOf(QStringLiteral("2025-03-31"));
    editor->manualSwitch()->setChecked(true);
    editor->wage3mField()->setText(QStringLiteral("9,000,000"));
    screenshot(QStringLiteral("settlement-severance-editor-1280x720.png"));
    // Guards the first() below, which must not be called on an empty list.
    ASSERT_FALSE(editor->previewLines().isEmpty());
    // The preview follows the typed wage.
    testsupport::expectVisibleText(stack, editor->previewLines().first());
}

}  // namespace
