/*
 * Saves a month's documents through the buttons of its screen and checks the files that come out.
 * The fixture calculates March for three employees, one of them without an account, and the file
 * dialog is scripted: a queued path is a save, an empty queue a cancel. PDFs and workbooks are
 * recognised by their first bytes, and two workbooks are also read back with openpyxl to compare
 * their cells with the stored payrolls. Tests of the transfer list confirm the month first,
 * because that action is not offered before.
 */
#include "payroll_screen_fixture.h"

#include "db/sqlite_connection.h"
#include "support/record_builders.h"
#include "support/temp_home.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_month_exports.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace {

// Each test starts with a calculated but unconfirmed March and an empty folder, so a file found
// there was written by the test itself.
class PayrollExportsTest : public PayrollScreenTest {
protected:
    void SetUp() override {
        PayrollScreenTest::SetUp();
        addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
        addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
        // The last argument leaves out the account. The month can be calculated like this but not
        // confirmed.
        noAccount =
            addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박지훈"), 2500000, false);
        hr.reload();
        closeMonth();
        period = calculate();
        folder = testsupport::freshDir(QStringLiteral("exports"));
    }

    // Confirmed while every account was on file; one was removed afterwards.
    void confirmAndDropAnAccount() {
        // A missing account blocks the confirmation, so one is added, the month confirmed and the
        // account deleted again. Doing it in this order is what gives a confirmed month with an
        // employee who cannot be transferred to.
        store.vault().upsertPrimaryBank(testsupport::kookminAccount(
            noAccount, QStringLiteral("110-000-000"), QStringLiteral("박지훈")));
        hr.confirmPayroll(period.id);
        hr.store().vault().db().exec(
            QStringLiteral("DELETE FROM pii_bank_accounts WHERE employee_id = ?"), {noAccount});
        hr.reload();
    }

    // Queues the answer for the next save dialog, so it has to be called before the click. One
    // call serves one save.
    QString saveTo(const QString &name) {
        const QString path = QDir(folder).filePath(name);
        prompts->files.saveAnswers.push_back(path);
        return path;
    }

    // Saves the month's workbook through the screen's action and gives what the Python lines
    // print about its active sheet `ws` (Debian's own python, which has openpyxl), or the failure.
    QString savedSheet(PayrollDetailScreen::Action action, const QString &name,
                       const QString &lines) {
        PayrollDetailScreen *screen = openMonth(period.id);
        const QString path = saveTo(name);
        screen->action(action)->click();
        // The screen's own message becomes the result, so the failing comparison shows why nothing
        // was saved.
        if (!QFileInfo::exists(path)) return QStringLiteral("not saved: ") + message();
        QProcess python;
        // The arguments go to python as a list without a shell, so spaces and Korean letters in
        // the path need no quoting. After -c, the path is sys.argv[1].
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1])."
                                     "active\n") +
                          lines,
                      path});
        // Waits at most 30 seconds, so a stuck interpreter fails the test instead of hanging it.
        if (!python.waitForFinished(30000)) return QStringLiteral("python did not finish");
        // Error output is appended, so a python traceback appears in the failed comparison instead
        // of an unexplained empty text.
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(python.readAllStandardError());
    }

    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // expected first bytes.
    static QByteArray head(const QString &path, int bytes) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
    }

    qint64 noAccount = 0;
    // The month as it was when calculated. Its status is not refreshed by a later confirmation, so
    // the tests use its id to read the current records.
    PayrollPeriod period;
    QString folder;
};

// One export button with the name and file type its dialog must propose, and the bytes its file
// must begin with.
struct ExportCase {
    PayrollDetailScreen::Action action;
    const char *label;
    const char *suggested;
    const char *typeLabel;
    // "%PDF" opens a PDF. An xlsx workbook is a zip archive and therefore begins with "PK".
    const char *magic;
};

// Prints the button's label in a failure message.
void PrintTo(const ExportCase &c, std::ostream *out) { *out << c.label; }

class MonthExportCaseTest : public PayrollExportsTest,
                            public ::testing::WithParamInterface<ExportCase> {};

TEST_P(MonthExportCaseTest, CancelWritesNothingAndASaveWritesTheDocumentAndSaysWhere) {
    // All four documents can be saved from a confirmed month, the transfer list among them, so one
    // arrangement serves each case.
    confirmAndDropAnAccount();
    PayrollDetailScreen *screen = openMonth(period.id);
    QPushButton *action = screen->action(GetParam().action);

    // No answer is queued yet, so this first click is the cancelled one: the dialog is asked for,
    // but no file and no message may follow.
    action->click();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName,
              QString::fromUtf8(GetParam().suggested));
    EXPECT_EQ(prompts->files.saveRequests.front().typeLabel,
              QString::fromUtf8(GetParam().typeLabel));
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(message(), QString());

    // Typed without its extension: the saved file gets it.
    const QString typed = saveTo(QStringLiteral("월말"));
    action->click();
    // The extension is what follows the last dot of the suggested name, so "2025.03 이체목록.xlsx"
    // gives xlsx and the file typed as 월말 is expected as 월말.xlsx.
    const QString written =
        typed + QLatin1Char('.') + QFileInfo(QString::fromUtf8(GetParam().suggested)).suffix();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + written);
    EXPECT_TRUE(head(written, 4).startsWith(GetParam().magic)) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, MonthExportCaseTest,
    ::testing::Values(ExportCase{PayrollDetailScreen::Action::payslipsPdf, "명세서 PDF",
                                 "급여명세서_202503_전체.pdf", "PDF", "%PDF"},
                      ExportCase{PayrollDetailScreen::Action::withholdingPdf, "원천징수 PDF",
                                 "원천징수간이_202503.pdf", "PDF", "%PDF"},
                      ExportCase{PayrollDetailScreen::Action::ledgerExcel, "대장 엑셀",
                                 "급여대장_202503.xlsx", "Excel", "PK"},
                      ExportCase{PayrollDetailScreen::Action::transferExcel, "이체 엑셀",
                                 "2025.03 이체목록.xlsx", "Excel", "PK"}),
    [](const ::testing::TestParamInfo<ExportCase> &info) {
        // Named by position because the labels contain spaces. Reordering the cases above without
        // this list would put the wrong names on them.
        return std::string(info.index == 0   ? "Payslips"
                           : info.index == 1 ? "Withholding"
                           : info.index == 2 ? "Ledger"
                                             : "Transfer");
    });

TEST_F(PayrollExportsTest, TheTransferListHasEveryPayrollEvenWithoutAnAccount) {
    confirmAndDropAnAccount();
    const std::vector<Payroll> payrolls = hr.store().ops().payrollsForPeriod(period.id);
    const QList<TransferRow> rows = PayrollMonthExports::transferRows(hr, payrolls);
    // The row count is asserted first, since the checks below index into the rows.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(payrolls.size()));
    // The payrolls come in the order of the employee numbers, so index 2 is the employee whose
    // account was deleted. The account fields are empty while the net pay is still there.
    EXPECT_EQ(rows[2].employeeNo, "E003");
    EXPECT_EQ(rows[2].accountNo, QString());
    EXPECT_EQ(rows[2].bankName, QString());
    EXPECT_EQ(rows[2].netPay, payrolls[2].netPay);
    EXPECT_EQ(rows[0].bankCode, "004");

    // And so does the written workbook: the title rows, then one row per payroll, the missing
    // account an empty cell (which openpyxl reads as None), then the count and the sum.
    qint64 total = 0;
    for (const Payroll &payroll : payrolls) total += payroll.netPay;
    EXPECT_EQ(
        savedSheet(PayrollDetailScreen::Action::transferExcel, QStringLiteral("이체.xlsx"),
                   QStringLiteral("last=ws.max_row - 1\n"
                                  "print(ws.title, last - 4, repr(ws.cell(last, 5).value), "
                                  "ws.cell(last, 7).value, ws.cell(ws.max_row, 1).value, "
                                  "ws.cell(ws.max_row, 2).value, ws.cell(ws.max_row, 7).value)")),
        QStringLiteral("이체목록 3 None %1 합계 3명 %2").arg(payrolls[2].netPay).arg(total));
}

// The ledger saved from the month's screen states each worker's wage basis from the vault and
// the hire date and days from the records: the screen asks the store for the ledger's rows.
TEST_F(PayrollExportsTest, TheLedgerSavedFromTheScreenStatesTheWageBasis) {
    const auto employee = hr.store().ops().employeeById(
        hr.store().ops().payrollsForPeriod(period.id).front().employeeId);
    // Asserted because the hire date is read through the optional below.
    ASSERT_TRUE(employee.has_value());
    // 3,000,000 over 209 hours; no hourly rate.
    EXPECT_EQ(
        savedSheet(PayrollDetailScreen::Action::ledgerExcel, QStringLiteral("대장.xlsx"),
                   QStringLiteral("head=[c.value for c in ws[4]]\nrow=[c.value for c in ws[5]]\n"
                                  "print(*(row[head.index(h)] for h in ('사번', '입사일', "
                                  "'월 기본급', '시급', '통상시급', '근로일수')))")),
        QStringLiteral("E001 %1 3000000 None 14354 ").arg(employee->hireDate) +
            QString::number(hr.store().payrollLedger(period.id).front().daysWorked));
}

TEST_F(PayrollExportsTest, AMonthWithoutPayrollsFailsItsPdfsWithTheBuildersSentence) {
    // April is inserted as a bare row beside the calculated March, so its documents have nothing
    // to print.
    addPayMonth(2025, 4, QStringLiteral("CALCULATED"));
    hr.reload();
    // The newest month comes first in the list, so front() is April and not March.
    PayrollDetailScreen *screen = openMonth(hr.payrollPeriods().front().id);
    saveTo(QStringLiteral("empty.pdf"));
    screen->action(PayrollDetailScreen::Action::payslipsPdf)->click();
    EXPECT_EQ(message(), "저장에 실패했습니다. (출력할 명세서가 없습니다.)");
    // Queued again because the failed save has already used up the first answer.
    saveTo(QStringLiteral("empty.pdf"));
    screen->action(PayrollDetailScreen::Action::withholdingPdf)->click();
    EXPECT_EQ(message(), "저장에 실패했습니다. (출력할 원천징수 내역이 없습니다.)");
    // A failed export must not leave an empty or partial file behind.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
