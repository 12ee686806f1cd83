/*
 * Drives the year-end tab and detail screen with clicks, typed text and queued prompt answers,
 * then checks the widgets against rows read back from the database. The data runs one way:
 * employees, then a payroll month, then the year's settlements made from it, then the screen that
 * shows them. Signatures and save paths are queued before the action that asks for them, and an
 * action that finds no signature queued counts as cancelled. The last message the screen showed
 * tells whether an action was carried out or refused.
 */
#include "settlement_screen_fixture.h"

#include "db/hr_store.h"
#include "db/sqlite_connection.h"
#include "support/temp_home.h"
#include "ui/scoped_theme.h"
#include "ui/settlement/year_end_detail_screen.h"
#include "ui/settlement/year_end_tab.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class YearEndScreensTest : public SettlementScreenTest {
protected:
    // One employee with a calculated March 2025 and the year's settlement made from it.
    qint64 settled() {
        // The order matters: the month is paid for the employees already there, and the refresh
        // builds settlements from paid months. With one employee, front() is that employee's
        // settlement. The id returned is the settlement's, not the employee's.
        const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        payMonth(2025, 3);
        hr.refreshYearEnd(2025);
        return ops().yearEndSettlements(2025).front().id;
    }
    // Builds the path only. A file left there by an earlier run stays until the test removes it.
    QString outputPath(const QString &name) {
        return QDir(testsupport::outputDir()).filePath(name);
    }
};

TEST_F(YearEndScreensTest, TheTabStartsOnThePayMonthsYearAndLoadsFromThePayrollsInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    addEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 4'000'000);
    // No refreshYearEnd here, so the tab opens on a paid month without settlements and the
    // recalculate button has work to do.
    payMonth(2025, 3);
    auto *tab = push<YearEndTab>();
    EXPECT_EQ(tab->year(), 2025);
    const int current = QDate::currentDate().year();
    // The choices are last year and this year, with the pay month's year put in front when it is
    // neither. Run in 2026 this gives 2025, 2026; run in 2027 it gives 2025, 2026, 2027.
    QList<int> expected{current - 1, current};
    if (!expected.contains(2025)) expected.prepend(2025);
    EXPECT_EQ(tab->yearChoices(), expected);
    EXPECT_EQ(tab->emptyTitle(), QStringLiteral("이 해 연말정산이 없습니다."));
    EXPECT_FALSE(tab->excelButton()->isEnabled());
    // The withholding export stays enabled without a settlement because it depends on payroll
    // months, and it reports a lack of them only when pressed.
    EXPECT_TRUE(tab->withholdingButton()->isEnabled());

    tab->recalculateButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("급여에서 2명을 불러와 계산했습니다."));
    ASSERT_EQ(tab->summary().size(), 3);
    EXPECT_EQ(tab->summary().front(), QStringLiteral("대상 2명"));
    const QList<ListRow> tiles = tab->rows(SettlementSection::tiles);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles.front().title, QStringLiteral("김민준  ·  E001"));
    EXPECT_EQ(tiles.front().trailing, QStringLiteral("계산됨"));
    // Only unconfirmed months exist, so the settlement says it used them.
    EXPECT_TRUE(tiles.front().subtitle.endsWith(QStringLiteral("  ·  미확정 급여 포함")));
    screenshot(QStringLiteral("settlement-year-end-tab-1280x720.png"));
    testsupport::expectVisibleText(stack, QStringLiteral("김민준  ·  E001"));

    tiles.front().onTap();
    settle();
    auto *detail = top<YearEndDetailScreen>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), QStringLiteral("2025년 연말정산 · 김민준"));
    EXPECT_TRUE(detail->headLines().contains(QStringLiteral("미확정 급여월이 포함되어 있습니다.")));
}

TEST_F(YearEndScreensTest, TheSummaryAddsRefundsAndAdditionalPaymentsApart) {
    const qint64 a = addEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 b = addEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    const qint64 c = addEmployee(QStringLiteral("E003"), QStringLiteral("박지훈"));
    payMonth(2025, 3);
    hr.refreshYearEnd(2025);
    // A negative difference is a refund and a positive one an additional payment. Netting them
    // would give a single refund of 70,000; the summary has to show 120,000 and 50,000 instead.
    // The zero adds to neither sum but still counts among the three people.
    const qint64 diffs[] = {-120'000, 0, 50'000};
    int i = 0;
    for (qint64 employee : {a, b, c}) {
        // Written straight into the table to get exact differences, and before the tab is pushed
        // so that its first load reads them. The employees are visited in the order of diffs,
        // which pairs each amount with its owner.
        ops().db().exec(QStringLiteral("UPDATE year_end_settlements SET income_tax_diff = ? WHERE "
                                       "employee_id = ? AND year = 2025"),
                        {diffs[i++], employee});
    }
    auto *tab = push<YearEndTab>();
    EXPECT_EQ(tab->summary(),
              (QStringList{QStringLiteral("대상 3명"), QStringLiteral("환급 합계 120,000원"),
                           QStringLiteral("추가납부 합계 50,000원")}));
}

TEST_F(YearEndScreensTest, InputsRefuseANegativeAmountAndReadGroupedDigits) {
    const qint64 id = settled();
    auto *detail = push<YearEndDetailScreen>(id);
    ASSERT_NE(detail->field(&YearEndExtras::medical), nullptr);
    EXPECT_EQ(detail->field(&YearEndExtras::medical)->text(), QStringLiteral("0"));

    // One bad field refuses the whole save: education is valid here, yet it must still be 0 in the
    // database afterwards.
    detail->field(&YearEndExtras::medical)->setText(QStringLiteral("-120,000"));
    detail->field(&YearEndExtras::education)->setText(QStringLiteral("300,000"));
    detail->saveButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("의료비에는 0원 이상을 넣으세요."));
    EXPECT_EQ(ops().yearEndById(id)->extras.education, 0);

    detail->field(&YearEndExtras::medical)->setText(QStringLiteral("1,200,000"));
    // Only medical and donation are typed again. Education still holds 300,000 from the refused
    // attempt and is saved now, while text that is no number is stored as 0 without a refusal.
    detail->field(&YearEndExtras::donation)->setText(QStringLiteral("abc"));
    detail->saveButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("다시 계산했습니다."));
    const YearEndSettlement saved = *ops().yearEndById(id);
    EXPECT_EQ(saved.extras.medical, 1'200'000);
    EXPECT_EQ(saved.extras.education, 300'000);
    EXPECT_EQ(saved.extras.donation, 0);
    // What the operator typed stays in the field after the rebuild.
    EXPECT_EQ(detail->field(&YearEndExtras::medical)->text(), QStringLiteral("1,200,000"));
}

TEST_F(YearEndScreensTest, AConfirmedSettlementIsReadOnlyWithItsSignatureInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    const qint64 id = settled();
    auto *detail = push<YearEndDetailScreen>(id);
    // No signature is queued yet, so the status and both actions stay as they were.
    detail->confirm();  // cancelled pad
    EXPECT_EQ(ops().yearEndById(id)->status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(detail->actionLabels(),
              (QStringList{QStringLiteral("저장·재계산"), QStringLiteral("확정")}));

    // Queued before the click, because the click asks for the signature while it is being handled.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    detail->confirmButton()->click();
    settle();
    EXPECT_EQ(prompts->signatureTitles.last(), QStringLiteral("연말정산 확정 전자서명"));
    EXPECT_EQ(ops().yearEndById(id)->status, QStringLiteral("CONFIRMED"));
    EXPECT_TRUE(detail->actionLabels().isEmpty());
    EXPECT_TRUE(detail->readOnlyText().startsWith(
        QStringLiteral("확정된 연말정산입니다. 김담당 전자서명 ")));
    EXPECT_FALSE(detail->field(&YearEndExtras::medical)->isEnabled());
    EXPECT_FALSE(detail->field(&YearEndExtras::pensionSavings)->isEnabled());
    screenshot(QStringLiteral("settlement-year-end-confirmed-1280x720.png"));
    testsupport::expectVisibleText(stack, detail->readOnlyText());

    // Signed again from a stale screen: refused, and no second signature.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    // Called directly because the confirmed screen offers no action any more. The signature queued
    // above would be accepted if the pad were reached, so the count of 1 below shows that nothing
    // more was stored.
    detail->confirm();
    EXPECT_EQ(message(), QStringLiteral("이미 확정된 연말정산입니다."));
    EXPECT_EQ(signatureCount(QStringLiteral("YEAR_END")), 1);
}

TEST_F(YearEndScreensTest, TheYearlyReceiptsNeedAConfirmedMonth) {
    settled();
    auto *tab = push<YearEndTab>();
    const QString path = outputPath(QStringLiteral("settlement-withholding-2025.pdf"));
    // Without this, a PDF from an earlier run would break the check that a failed export leaves no
    // file.
    QFile::remove(path);
    // One answer serves one export, so the path is queued again for the second attempt. The first
    // attempt gets as far as asking for a file name and fails afterwards.
    prompts->files.saveAnswers.push_back(path);
    tab->exportWithholding();
    EXPECT_EQ(prompts->files.saveRequests.back().suggestedName,
              QStringLiteral("원천징수간이_2025년.pdf"));
    EXPECT_EQ(message(), QStringLiteral("저장에 실패했습니다. (출력할 원천징수 내역이 없습니다.)"));
    EXPECT_FALSE(QFile::exists(path));

    // settled() paid a single month, so front() is March 2025. Confirming it is the only change
    // between the failed export and the one that works.
    const qint64 periodId = hr.payrollPeriods().front().id;
    hr.confirmPayroll(periodId);
    prompts->files.saveAnswers.push_back(path);
    tab->exportWithholding();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
}

TEST_F(YearEndScreensTest, AMissingSettlementShowsOnlyItsNotice) {
    // Nothing was seeded, so no settlement can have this id.
    auto *detail = push<YearEndDetailScreen>(qint64{404});
    EXPECT_TRUE(detail->isMissing());
    EXPECT_TRUE(detail->actionLabels().isEmpty());
}

}  // namespace
