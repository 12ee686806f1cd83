#include "payroll_screen_fixture.h"

#include "support/temp_home.h"
#include "ui/components/busy_guard.h"
#include "ui/components/choice_picker.h"
#include "ui/payroll/payslip_sheet.h"
#include "ui/payroll/payslip_tab.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

const QStringList kMonthButtons = {"월 전체 명세서 PDF", "월 전체 대장 엑셀", "폴더에 일괄 저장"};
const QStringList kSlipButtons = {"인쇄", "PDF 저장", "엑셀 저장", "수령 서명"};

class PayslipTabTest : public PayrollScreenTest {
protected:
    PayslipTab *openTab() {
        auto *tab = new PayslipTab(context());
        stack.push(tab);
        settle();
        return tab;
    }
    void calculatedMarch() {
        kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        lee = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
        hr.reload();
        closeMonth();
        period = calculate();
    }

    qint64 kim = 0;
    qint64 lee = 0;
    PayrollPeriod period;
};

TEST_F(PayslipTabTest, WithoutPayMonthsOnlyTheHintAndTheCard) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    PayslipTab *tab = openTab();
    EXPECT_EQ(tab->monthPicker()->count(), 0);
    EXPECT_EQ(tab->monthPicker()->placeholderText(), "급여월");
    EXPECT_TRUE(tab->shownButtons().isEmpty());
    EXPECT_FALSE(tab->noPayslipCard()->isHidden());
    EXPECT_EQ(tab->sheet(), nullptr);
}

TEST_F(PayslipTabTest, StartsOnTheNewestMonthAndTheFirstActiveEmployee) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    EXPECT_EQ(tab->selectedPeriod(), period.id);
    EXPECT_EQ(tab->selectedEmployee(), kim);
    EXPECT_EQ(tab->monthPicker()->currentText(), "2025.03  계산완료");
    EXPECT_EQ(tab->employeePicker()->currentText(), "김민준  (E001)");
    EXPECT_EQ(tab->shownButtons(), kMonthButtons + kSlipButtons);
    ASSERT_NE(tab->sheet(), nullptr);
    EXPECT_EQ(tab->sheet()->payslip().employeeName, "김민준");

    // An employee without a payroll this month: the card, and the month's buttons stay.
    const qint64 newcomer = insertEmployee(QStringLiteral("E009"), QStringLiteral("신입"));
    hr.reload();
    tab->employeePicker()->pick(newcomer);
    EXPECT_EQ(tab->sheet(), nullptr);
    EXPECT_FALSE(tab->noPayslipCard()->isHidden());
    EXPECT_EQ(tab->shownButtons(), kMonthButtons);
}

TEST_F(PayslipTabTest, AStoredSelectionOutsideTheFilterKeepsItsPayslip) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    tab->employeePicker()->pick(lee);
    hr.setEmployeeFilter(QStringLiteral("김민준"));
    settle();
    EXPECT_EQ(tab->employeePicker()->currentIndex(), -1);
    EXPECT_EQ(tab->employeePicker()->placeholderText(), "사원");
    ASSERT_NE(tab->sheet(), nullptr);
    EXPECT_EQ(tab->sheet()->payslip().employeeName, "이서연");
}

TEST_F(PayslipTabTest, TheFolderBatchWaitsForAConfirmedMonth) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    tab->button(PayslipTab::Action::folder)->click();
    EXPECT_EQ(message(), "확정된 급여월만 폴더로 저장할 수 있습니다.");
    EXPECT_TRUE(prompts->files.folderTitles.isEmpty());

    hr.confirmPayroll(period.id);
    settle();
    const QString folder = testsupport::freshDir(QStringLiteral("slips"));
    prompts->files.folderAnswers.push_back(folder);
    tab->button(PayslipTab::Action::folder)->click();
    EXPECT_EQ(message(), "2명 저장.");
    EXPECT_EQ(messageTone(), MessageBar::Tone::Plain);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(tab->isBusy());
}

TEST_F(PayslipTabTest, SavesUnderThePayslipsNameAndReportsFailuresInItsOwnWords) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    const QString folder = testsupport::freshDir(QStringLiteral("slip"));
    prompts->files.saveAnswers.push_back(QDir(folder).filePath(QStringLiteral("slip.pdf")));
    tab->button(PayslipTab::Action::pdf)->click();
    EXPECT_EQ(prompts->files.saveRequests.back().suggestedName,
              tab->sheet()->payslip().suggestedBaseName() + ".pdf");
    EXPECT_EQ(message(),
              QStringLiteral("저장했습니다. ") + QDir(folder).filePath(QStringLiteral("slip.pdf")));
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);

    prompts->files.saveAnswers.push_back(QStringLiteral("/proc/pelmora/slip.xlsx"));
    tab->button(PayslipTab::Action::excel)->click();
    EXPECT_TRUE(message().startsWith("처리에 실패했습니다. (")) << message().toStdString();
    EXPECT_EQ(messageTone(), MessageBar::Tone::Danger);
    EXPECT_FALSE(tab->isBusy());
    EXPECT_TRUE(tab->button(PayslipTab::Action::excel)->isEnabled());
}

TEST_F(PayslipTabTest, AReceiptSignatureShowsOnTheSheetAfterTheReload) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    EXPECT_FALSE(tab->sheet()->texts(900).contains("수령 확인  ·  김민준"));
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    tab->button(PayslipTab::Action::signReceipt)->click();
    EXPECT_EQ(prompts->signatureTitles, QStringList({"급여명세서 수령 확인"}));
    ASSERT_NE(tab->sheet(), nullptr);
    EXPECT_EQ(tab->sheet()->texts(900).last(), "수령 확인  ·  김민준");
    EXPECT_EQ(signatureCount(QStringLiteral("EMPLOYEE")), 1);
}

TEST(BusyGuardTest, MarksBusyWithTheWaitCursorAndClearsBothOnAFailure) {
    bool busy = false;
    int changes = 0;
    try {
        BusyGuard guard(busy, [&] { ++changes; });
        EXPECT_TRUE(busy);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("build failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

PayslipExportData samplePayslip(bool employerLines) {
    PayslipExportData p;
    p.companyName = QStringLiteral("펠모라상사");
    p.slipNo = QStringLiteral("PS-202503-E001-00001");
    p.periodStart = QStringLiteral("2025-03-01");
    p.periodEnd = QStringLiteral("2025-03-31");
    p.payDate = QStringLiteral("2025-04-10");
    p.facts = {{QStringLiteral("성명"), QStringLiteral("김민준")},
               {QStringLiteral("사번"), QStringLiteral("E001")}};
    p.earnings = {
        {QStringLiteral("기본급"), 3000000, QStringLiteral("과세"), QStringLiteral("BASE")},
        {QStringLiteral("식대"), 200000, QStringLiteral("비과세"), QStringLiteral("MEAL")},
        {QStringLiteral("조정"), 10000, QString(), QStringLiteral("ADJ")}};
    p.deductions = {
        {QStringLiteral("국민연금"), 135000, QStringLiteral("과세"), QStringLiteral("NP")}};
    if (employerLines)
        p.employerLines = {{QStringLiteral("산재보험"), 21000, QString(), QStringLiteral("WC")}};
    p.grossPay = 3210000;
    p.totalDeduction = 135000;
    p.netPay = 3075000;
    p.employerTotal = employerLines ? 21000 : 0;
    return p;
}

TEST(PayslipSheetTest, TaxClassesOnlyOnEarningsAndTheEmployerGroupOnlyWithLines) {
    const PayslipSheet with(samplePayslip(true));
    const QStringList texts = with.texts(900);
    EXPECT_EQ(texts.front(), "펠모라상사  급여명세서");
    EXPECT_TRUE(texts.contains("식대  (비과세)"));
    EXPECT_TRUE(texts.contains("기본급  (과세)"));
    EXPECT_TRUE(texts.contains("조정"));
    EXPECT_TRUE(texts.contains("국민연금"));
    EXPECT_FALSE(texts.contains("국민연금  (과세)"));
    EXPECT_TRUE(texts.contains("회사부담(산재 포함)"));
    EXPECT_EQ(
        texts.last(),
        "고유번호 PS-202503-E001-00001  ·  본 명세서는 펠모라상사 인사시스템에서 작성되었습니다.");

    const PayslipSheet without(samplePayslip(false));
    EXPECT_FALSE(without.texts(900).contains("회사부담(산재 포함)"));
    EXPECT_FALSE(without.texts(900).contains("21,000원"));
}

TEST(PayslipSheetTest, NarrowerThan620TheGroupsStackEarningsFirst) {
    const PayslipSheet sheet(samplePayslip(false));
    EXPECT_TRUE(PayslipSheet::sideBySide(620 + 48));
    EXPECT_FALSE(PayslipSheet::sideBySide(619 + 48));
    EXPECT_GT(sheet.heightForWidth(600), sheet.heightForWidth(900));
    const QStringList narrow = sheet.texts(600);
    EXPECT_LT(narrow.indexOf("지급내역"), narrow.indexOf("공제내역"));
}

}  // namespace
