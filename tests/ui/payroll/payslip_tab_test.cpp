/*
 * Tests the payslip tab: what it selects and shows, its single exports, the folder batch and the
 * receipt signature, together with the busy guard and the payslip sheet on their own. The batch
 * writes on worker threads while the event loop runs, so those tests click, wait for `isBusy` to
 * clear through `finishFolderSave`, and then read the folder and the message. `HeldFileSteps` can
 * stop the workers half-way, which makes progress and cancelling repeatable. File contents are
 * checked by reading the saved PDFs back from disk.
 */
#include "payroll_screen_fixture.h"

#include "support/screen_picture.h"
#include "support/temp_home.h"
#include "ui/components/busy_guard.h"
#include "ui/components/choice_picker.h"
#include "services/files/file_steps.h"
#include "ui/payroll/payslip_folder_progress.h"
#include "ui/payroll/payslip_sheet.h"
#include "ui/payroll/payslip_tab.h"
#include "ui/scoped_theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

namespace {

// The batch's payslips in the folder: the finished files, never a temporary one.
QStringList wholePdfs(const QString &folder) {
    // Listing without `QDir::Hidden` leaves out names that begin with a dot, and the pattern
    // leaves out other endings.
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

QString pdfText(const QString &path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // A missing tool, a timeout of 30 seconds and an exit code other than 0 all give an empty
    // string, so the caller's `contains` check fails instead of reading half a text.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Written to its end: the PDF's end-of-file mark is the last thing in it.
bool endsAsAPdf(const QString &path) {
    QFile file(path);
    // Trimmed first, because a line break may follow the mark. A file that cannot be opened counts
    // as not whole.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
}

// Runs the event loop until the check holds; empty then, else what did not come. The minute is
// a guard against a hang, not a measure.
QString whenSettled(const std::function<bool()> &check) {
    return QTest::qWaitFor(check, 60000) ? QString() : QStringLiteral("never came");
}

// Waits for the batch first and settles afterwards, so that what its end left in the event queue
// is done before the test looks at the message and the dialog.
void finishFolderSave(PayslipTab *tab) {
    EXPECT_EQ(whenSettled([tab] { return !tab->isBusy(); }), QString());
    ScreenStack::settle();
}

// Runs `hold` on the workers before each of their steps on disk, for one test.
class HeldFileSteps {
public:
    explicit HeldFileSteps(std::function<void()> hold) {
        FileSteps::setBeforeStep([hold = std::move(hold)] {
            // The window's thread must pass: it has to keep running to release the workers, and
            // holding it too would hang the test.
            if (QThread::currentThread() != qApp->thread()) hold();
        });
    }
    // The hook is shared by the whole process. Clearing it keeps later tests from calling a lambda
    // whose captured locals are gone.
    ~HeldFileSteps() { FileSteps::setBeforeStep({}); }
};

// Both lists are compared by equality, so the order of the buttons counts. The month's buttons
// need a pay month; the slip's buttons also need a payslip for the selected employee.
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
    // The order matters: employees first, then the reload, then the attendance lock, and the
    // calculation last. The month is left unconfirmed, so tests that need a confirmed one confirm
    // it themselves.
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

// The employee exists but no month was calculated, so the empty picker is due to the missing pay
// month and not to missing staff.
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
    // The filter leaves 이서연 out of the picker, so it has no current row (-1) and shows its
    // placeholder. The selection itself stays, and with it the sheet.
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
    // No folder was asked for: the refusal comes before the folder prompt.
    EXPECT_TRUE(prompts->files.folderTitles.isEmpty());

    hr.confirmPayroll(period.id);
    settle();
    // A fresh folder, so the exact listing below holds nothing from an earlier run.
    const QString folder = testsupport::freshDir(QStringLiteral("slips"));
    prompts->files.folderAnswers.push_back(folder);
    tab->button(PayslipTab::Action::folder)->click();
    finishFolderSave(tab);
    EXPECT_EQ(message(), "2명 저장.");
    EXPECT_EQ(messageTone(), MessageBar::Tone::Plain);
    // One PDF per employee under the employee's name, and nothing else.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"E001_김민준_202503_명세서.pdf", "E002_이서연_202503_명세서.pdf"}));
    // The name must be in the text of the PDF as well as in the file name, which would catch two
    // payslips swapped between files.
    EXPECT_TRUE(pdfText(QDir(folder).filePath("E001_김민준_202503_명세서.pdf")).contains("김민준"));
    EXPECT_TRUE(pdfText(QDir(folder).filePath("E002_이서연_202503_명세서.pdf")).contains("이서연"));
    EXPECT_EQ(tab->findChild<PayslipFolderProgress *>(), nullptr);
    EXPECT_TRUE(tab->button(PayslipTab::Action::folder)->isEnabled());
}

TEST_F(PayslipTabTest, TheFolderSaveShowsItsProgressAndACancelLeavesOnlyWholeFilesInAScreenshot) {
    ScopedTheme theme(QStringLiteral("velmit"));
    // Forty employees leave plenty of work after the first two files, so the cancel comes well
    // before the end.
    for (int n = 1; n <= 40; ++n) {
        addPaidEmployee(QStringLiteral("E%1").arg(n, 3, 10, QLatin1Char('0')),
                        QStringLiteral("사원%1").arg(n), 2400000 + n * 10000);
    }
    hr.reload();
    closeMonth();
    hr.confirmPayroll(calculate().id);
    PayslipTab *tab = openTab();
    const QString folder = testsupport::freshDir(QStringLiteral("slips"));
    // Once two payslips are in the folder every worker waits at its next step on disk, in the
    // middle of a file or before its first, so the batch is caught half-way.
    std::atomic<bool> released{false};
    // With 0 or 1 finished files each step goes ahead; from 2 on the workers poll every 2 ms until
    // released. Several workers may be past the check at that moment, so more than two files can
    // appear and the test works with the real count. The flag is atomic because the test's thread
    // sets it while workers read it. This object is declared after the flag and the folder it
    // refers to, so it is destroyed before them.
    const HeldFileSteps held([&] {
        while (!released && wholePdfs(folder).size() >= 2) QThread::msleep(2);
    });
    prompts->files.folderAnswers.push_back(folder);
    tab->button(PayslipTab::Action::folder)->click();

    // The click came back while the workers write: the window is free, the tab's controls wait.
    EXPECT_TRUE(tab->isBusy());
    EXPECT_FALSE(tab->button(PayslipTab::Action::pdf)->isEnabled());
    EXPECT_FALSE(tab->monthPicker()->isEnabled());
    // No wait cursor during the batch, unlike under `BusyGuard`, because the cancel button must
    // stay usable.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    auto *progress = tab->findChild<PayslipFolderProgress *>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowTitle(), "폴더에 일괄 저장");
    // The dialog counts what is in the folder.
    const QString caught = whenSettled([&] {
        // Counted once per try, so the minimum and the dialog's text are held against the same
        // number. The check is repeated until the text has caught up with the folder.
        const qsizetype saved = wholePdfs(folder).size();
        return saved >= 2 &&
               progress->text() == QStringLiteral("급여명세서 40장 중 %1장 저장").arg(saved);
    });
    EXPECT_TRUE(caught.isEmpty()) << progress->text().toStdString();
    // The window with the dialog over it, for a person to look at.
    QPixmap shot = stack.grab();
    {
        // The inner block ends the painter before the pixmap is turned into an image below.
        QPainter painter(&shot);
        // The dialog is a window of its own and not part of the stack's picture. Its corner is
        // mapped to the screen and back into the stack's coordinates, so it is drawn where it
        // stands.
        const QRect where(stack.mapFromGlobal(progress->mapToGlobal(QPoint(0, 0))),
                          progress->size());
        painter.fillRect(where, progress->palette().window());
        painter.drawPixmap(where.topLeft(), progress->grab());
        // Where the window manager would draw its frame.
        painter.setPen(Qt::darkGray);
        // `drawRect` with a one-pixel pen covers one pixel more than the width and height, so the
        // rectangle is made smaller by 1 to keep the frame on the dialog's edge.
        painter.drawRect(where.adjusted(0, 0, -1, -1));
    }
    ASSERT_FALSE(testsupport::savePicture(shot.toImage(),
                                          QStringLiteral("payslip-folder-progress-1280x720.png"),
                                          QSize(1280, 720))
                     .isEmpty());
    testsupport::expectVisibleText(*progress, progress->text());

    // Cancelled while the workers are still held. Released first, they could finish all forty
    // files before the cancel arrived. The button is disabled at once, so a second click does
    // nothing.
    progress->cancelButton()->click();
    EXPECT_FALSE(progress->cancelButton()->isEnabled());
    released = true;
    finishFolderSave(tab);

    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_GE(left.size(), 2);
    // Fewer than forty files shows that the cancel took effect; at least two were finished before
    // it.
    EXPECT_LT(left.size(), 40);
    // The left side includes hidden files and other endings, the right side only visible PDFs.
    // They are equal only if nothing unfinished is left behind.
    EXPECT_EQ(left, wholePdfs(folder)) << "a temporary file stayed";
    for (const QString &name : left) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^E0\d\d_사원\d+_202503_명세서\.pdf$)"))
                        .match(name)
                        .hasMatch())
            << name.toStdString();
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(endsAsAPdf(path)) << name.toStdString();
        // The second part of the file name is the employee's name: E007_사원7_202503_명세서.pdf gives
        // 사원7, which must stand in that PDF.
        EXPECT_TRUE(pdfText(path).contains(name.section(QLatin1Char('_'), 1, 1)))
            << name.toStdString();
    }
    // Saved and skipped add up to forty: with 5 files left, the message must say 5 and 35.
    EXPECT_EQ(message(), QStringLiteral("%1명 저장. 취소로 %2명은 저장하지 않았습니다.")
                             .arg(left.size())
                             .arg(40 - left.size()));
    EXPECT_EQ(tab->findChild<PayslipFolderProgress *>(), nullptr);
    EXPECT_TRUE(tab->button(PayslipTab::Action::pdf)->isEnabled());
}

// Two kinds of failure: one file that cannot be written, where the batch goes on and counts it,
// and a target folder that cannot be made, where nothing is written.
TEST_F(PayslipTabTest, FolderSaveFailuresAreToldInKorean) {
    calculatedMarch();
    hr.confirmPayroll(period.id);
    PayslipTab *tab = openTab();
    const QString folder = testsupport::freshDir(QStringLiteral("slips"));
    // A folder in the place of one employee's file fails that file only.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("E002_이서연_202503_명세서.pdf")));
    prompts->files.folderAnswers.push_back(folder);
    tab->button(PayslipTab::Action::folder)->click();
    finishFolderSave(tab);
    const QString lead = QStringLiteral("1명 저장. 실패 1명. 이서연 (E002): 파일(") + folder +
                         QStringLiteral("/E002_이서연_202503_명세서.pdf)을 바꿀 수 없습니다. (");
    EXPECT_TRUE(message().startsWith(lead)) << message().toStdString();
    // The reason in the last parentheses may hold no Latin letters, so a system text such as "Is a
    // directory" passed on untranslated fails here.
    EXPECT_TRUE(message().contains(QRegularExpression(QStringLiteral(R"(\([^A-Za-z()]+\)$)"))))
        << message().toStdString();
    // The other employee's payslip is complete despite the failure next to it.
    EXPECT_TRUE(endsAsAPdf(QDir(folder).filePath("E001_김민준_202503_명세서.pdf")));

    // A folder that cannot be made stops the batch before its first file.
    QFile plain(QDir(folder).filePath(QStringLiteral("plain")));
    // Opening and closing creates an empty regular file. A path below it cannot become a folder.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString below = QDir(folder).filePath(QStringLiteral("plain/slips"));
    prompts->files.folderAnswers.push_back(below);
    tab->button(PayslipTab::Action::folder)->click();
    // Checked right after the click, without waiting for the batch, so the failure has to be
    // reported before the click returns.
    EXPECT_TRUE(message().startsWith(QStringLiteral("처리에 실패했습니다. (폴더(") + below +
                                     QStringLiteral(")를 만들 수 없습니다. (")))
        << message().toStdString();
    EXPECT_EQ(messageTone(), MessageBar::Tone::Danger);
    EXPECT_FALSE(tab->isBusy());
    EXPECT_EQ(tab->findChild<PayslipFolderProgress *>(), nullptr);
}

TEST_F(PayslipTabTest, SavesUnderThePayslipsNameAndReportsFailuresInItsOwnWords) {
    calculatedMarch();
    PayslipTab *tab = openTab();
    const QString folder = testsupport::freshDir(QStringLiteral("slip"));
    // The chosen name differs from the suggested one, so the suggestion is read from the request
    // and the message must name the path really used.
    prompts->files.saveAnswers.push_back(QDir(folder).filePath(QStringLiteral("slip.pdf")));
    tab->button(PayslipTab::Action::pdf)->click();
    EXPECT_EQ(prompts->files.saveRequests.back().suggestedName,
              tab->sheet()->payslip().suggestedBaseName() + ".pdf");
    EXPECT_EQ(message(),
              QStringLiteral("저장했습니다. ") + QDir(folder).filePath(QStringLiteral("slip.pdf")));
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);

    // /proc takes no new folders or files, so this save fails whatever rights the test runs with.
    prompts->files.saveAnswers.push_back(QStringLiteral("/proc/pelmora/slip.xlsx"));
    tab->button(PayslipTab::Action::excel)->click();
    EXPECT_TRUE(message().startsWith("처리에 실패했습니다. (")) << message().toStdString();
    EXPECT_EQ(messageTone(), MessageBar::Tone::Danger);
    // After a failed export the tab must be usable again: the busy state is cleared and the button
    // enabled.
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
    // The sheet is asked for again after the signature, since the reload may have put a new one in
    // place of the one read before.
    ASSERT_NE(tab->sheet(), nullptr);
    EXPECT_EQ(tab->sheet()->texts(900).last(), "수령 확인  ·  김민준");
    EXPECT_EQ(signatureCount(QStringLiteral("EMPLOYEE")), 1);
}

TEST(BusyGuardTest, MarksBusyWithTheWaitCursorAndClearsBothOnAFailure) {
    bool busy = false;
    int changes = 0;
    try {
        // The callback runs once when busy is set and once when it is cleared, hence 2 below. The
        // throw leaves the scope, so it is the guard's destructor that clears the flag and the
        // cursor.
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

// A fixed payslip whose totals fit its lines: 3,000,000 + 200,000 + 10,000 = 3,210,000 gross, less
// 135,000 = 3,075,000 net. The employer's 21,000 stays out of the net pay. Change a line and its
// total together.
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
    // The deduction is given a tax class on purpose, so a test can show that the sheet leaves it
    // out; the adjustment above has none, to show a label without parentheses.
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
    // `texts` takes a width because the arrangement depends on it; 900 is wide enough for both
    // groups side by side.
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
    // Looks for the amount as well as the heading, so an employer line cannot remain on the sheet
    // without its group.
    EXPECT_FALSE(without.texts(900).contains("21,000원"));
}

TEST(PayslipSheetTest, NarrowerThan620TheGroupsStackEarningsFirst) {
    const PayslipSheet sheet(samplePayslip(false));
    // The limit applies to the width less 48: 668 leaves 620 and is wide enough, 667 leaves 619
    // and is not.
    EXPECT_TRUE(PayslipSheet::sideBySide(620 + 48));
    EXPECT_FALSE(PayslipSheet::sideBySide(619 + 48));
    // A width of 600 is below the limit and 900 above it, so the stacked sheet must be the taller
    // one.
    EXPECT_GT(sheet.heightForWidth(600), sheet.heightForWidth(900));
    const QStringList narrow = sheet.texts(600);
    EXPECT_LT(narrow.indexOf("지급내역"), narrow.indexOf("공제내역"));
}

}  // namespace
