/*
 * Exercises the writer that saves a batch of payslips as PDF files on several workers. Varied
 * payslips are paired with target paths, handed to a writer, and the outcome is checked both in
 * the returned result and in the folder itself. The tests cover a clean run against files written
 * one by one, a blocked file, a cancel midway and a refused start. The step hook and the font
 * search outlive a single writer, so whatever a test changes there has to be put back.
 */
#include "document_samples.h"
#include "pdf_probe.h"

#include "services/documents/payslip_export.h"
#include "services/documents/payslip_folder_writer.h"
#include "services/files/file_steps.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

// Payslips unlike each other in what their pages hold: names of different lengths, a receipt
// signature on every third, no employer lines on every fourth.
QList<PayslipExportData> variedPayslips(int count) {
    const QStringList names = {QStringLiteral("홍길동"), QStringLiteral("남궁민수"),
                               QStringLiteral("이"), QStringLiteral("Kim Minjun")};
    QList<PayslipExportData> payslips;
    // The two variations overlap: payslip 0 has a signature and no employer lines, 3 only the
    // signature, 4 only the missing lines, and 12 both again.
    for (int n = 0; n < count; ++n) {
        PayslipSources s = docsamples::payslipSources();
        // This number also names the file, so it must differ for each payslip: index 0 gives E001
        // and index 2 gives E003.
        s.employee.employeeNo = QStringLiteral("E%1").arg(n + 1, 3, 10, QLatin1Char('0'));
        // The index keeps repeated names apart: the first name returns at index 4 but ends in 4
        // instead of 0.
        s.employee.name = names[n % names.size()] + QString::number(n);
        s.payroll.id = 100 + n;
        s.payroll.netPay = 3037660 + n * 1010;
        if (n % 3 == 0) {
            ElectronicSignature receipt;
            receipt.signerRole = QStringLiteral("EMPLOYEE");
            receipt.signerName = s.employee.name;
            receipt.imagePng = docsamples::signaturePng();
            s.signature = receipt;
        }
        if (n % 4 == 0) {
            s.items.erase(std::remove_if(s.items.begin(), s.items.end(),
                                         [](const PayrollItem &item) {
                                             return item.itemKind == QLatin1String("EMPLOYER");
                                         }),
                          s.items.end());
        }
        payslips << PayslipExportData::fromPayslip(s);
    }
    return payslips;
}

// Only pairs each payslip with its path; nothing is created on disk. The same list can therefore
// be aimed at two folders for comparison.
QList<PayslipFile> filesIn(const QString &folder, const QList<PayslipExportData> &payslips) {
    QList<PayslipFile> files;
    for (const PayslipExportData &payslip : payslips) {
        files.append({payslip, QDir(folder).filePath(payslip.employeeNo + QStringLiteral(".pdf"))});
    }
    return files;
}

// A file the writer left: a PDF that poppler opens, ending in its end-of-file mark.
bool isCompletePdf(const QString &path) {
    // The end mark catches a file cut short, which may still have a valid header. Trailing
    // whitespace is trimmed because a line break may follow the mark. Each of these payslips fits
    // one page, so any other count also fails.
    const QByteArray bytes = testsupport::fileBytes(path);
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF") &&
           pdfprobe::pageCount(path) == 1;
}

class PayslipFolderWriterTest : public ::testing::Test {
protected:
    // The hook set by the cancel test captures that test's local variables by reference. Left in
    // place, it would be called in a later test after they are gone.
    void TearDown() override { FileSteps::setBeforeStep({}); }
};

// Files written one at a time by the same PDF builder serve as the reference, so a difference
// points to the parallel run and not to the drawing.
TEST_F(PayslipFolderWriterTest, FilesWrittenInParallelReadAsTheSequentialOnes) {
    const QList<PayslipExportData> payslips = variedPayslips(12);
    const QString parallel = testsupport::freshDir(QStringLiteral("parallel"));
    const QString sequential = testsupport::freshDir(QStringLiteral("sequential"));

    const PayslipBatchResult result =
        PayslipFolderWriter(filesIn(parallel, payslips), 4).writeAll();
    for (const PayslipFile &file : filesIn(sequential, payslips)) {
        PayslipExport::writeBytes(file.path, PayslipExport::buildPdf(file.payslip));
    }

    EXPECT_EQ(result.savedCount, 12);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    EXPECT_EQ(result.cancelledCount, 0);
    // Exactly the payslips' files: no temporary file stays behind.
    EXPECT_EQ(QDir(parallel).entryList(QDir::Files | QDir::Hidden),
              QDir(sequential).entryList(QDir::Files | QDir::Hidden));
    for (const PayslipExportData &payslip : payslips) {
        const QString name = payslip.employeeNo + QStringLiteral(".pdf");
        const QString drawn = pdfprobe::text(QDir(parallel).filePath(name));
        // Checked first, because two PDFs without readable text would also compare as equal.
        ASSERT_TRUE(drawn.contains(payslip.employeeName)) << drawn.toStdString();
        EXPECT_EQ(drawn, pdfprobe::text(QDir(sequential).filePath(name))) << name.toStdString();
        EXPECT_EQ(pdfprobe::layoutPages(QDir(parallel).filePath(name)),
                  pdfprobe::layoutPages(QDir(sequential).filePath(name)))
            << name.toStdString();
    }
}

TEST_F(PayslipFolderWriterTest, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    const QList<PayslipExportData> payslips = variedPayslips(6);
    const QString folder = testsupport::freshDir(QStringLiteral("blocked"));
    // A folder where the third payslip's file should go.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("E003.pdf")));

    const PayslipBatchResult result = PayslipFolderWriter(filesIn(folder, payslips), 3).writeAll();

    EXPECT_EQ(result.savedCount, 5);
    ASSERT_EQ(result.failures.size(), 1);
    // Index 2 is employee E003, so the message has to open with that payslip's own name and
    // number.
    const QString lead = payslips[2].employeeName + QStringLiteral(" (E003): 파일(");
    EXPECT_TRUE(result.failures[0].startsWith(lead)) << result.failures[0].toStdString();
    // The cause in Korean, never the library's words.
    EXPECT_TRUE(result.failures[0].contains(
        QRegularExpression(QStringLiteral(R"(을 바꿀 수 없습니다\. \([^A-Za-z]+\)$)"))))
        << result.failures[0].toStdString();
    // The blocking E003.pdf is a folder and so is not listed; a leftover temporary file would be,
    // even a hidden one.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList{"E001.pdf", "E002.pdf", "E004.pdf", "E005.pdf", "E006.pdf"}));
}

TEST_F(PayslipFolderWriterTest, ACancelLeavesOnlyCompleteFiles) {
    const QList<PayslipExportData> payslips = variedPayslips(24);
    const QString folder = testsupport::freshDir(QStringLiteral("cancelled"));
    PayslipFolderWriter writer(filesIn(folder, payslips), 3);
    // Cancelled from a worker, at its sixth step on disk: between creating, syncing and
    // renaming some file, so files are caught half-way.
    std::atomic<int> steps{0};
    FileSteps::setBeforeStep([&] {
        // The increment is atomic, so exactly one worker sees the value 6 and the cancel is issued
        // once.
        if (++steps == 6) writer.cancel();
    });

    const PayslipBatchResult result = writer.writeAll();

    EXPECT_TRUE(writer.isCancelled());
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join('\n').toStdString();
    // Six steps at three a file make at most two finished files, and each of the three workers may
    // still end the one in hand, hence the upper bound of 5.
    EXPECT_GE(result.savedCount, 1);
    // The workers end the files they were writing, and begin none.
    EXPECT_LE(result.savedCount, 2 + 3);
    // With no failures, each payslip is either saved or cancelled: 4 saved would leave 20
    // cancelled.
    EXPECT_EQ(result.savedCount + result.cancelledCount, 24);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Equal counts show that no half-written or temporary file remains beside the saved ones.
    EXPECT_EQ(left.size(), result.savedCount) << left.join(", ").toStdString();
    for (const QString &name : left) {
        EXPECT_TRUE(isCompletePdf(QDir(folder).filePath(name))) << name.toStdString();
    }
}

TEST_F(PayslipFolderWriterTest, NothingStartsWithoutAFontOrAFolder) {
    const QString folder = testsupport::freshDir(QStringLiteral("refused"));
    // An ordinary file, so that no folder can be made beneath its path in the first case.
    QFile plain(QDir(folder).filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        const char *name;
        QString target;
        bool fontless;
        // Only the start of the message is compared, since the folder error goes on with a cause
        // in brackets.
        QString error;
    };
    const QString under = QDir(folder).filePath(QStringLiteral("plain/slips"));
    const Case cases[] = {
        {"a folder below a file", under, false,
         QStringLiteral("폴더(") + under + QStringLiteral(")를 만들 수 없습니다. (")},
        {"no Korean font", QDir(folder).filePath(QStringLiteral("slips")), true,
         QStringLiteral("한글 PDF용 글꼴을 찾지 못했습니다.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty search finds no font. The setting is not tied to this writer, so the standard
        // search is restored after the attempt, before the next case runs.
        if (c.fontless) PayslipExport::useFontSearch({});
        PayslipFolderWriter writer(filesIn(c.target, variedPayslips(2)));
        try {
            writer.start();
            // Reached only if start returns normally, which would mean the refusal did not happen.
            ADD_FAILURE() << "started";
        } catch (const FileSystemError &e) {
            EXPECT_TRUE(e.message().startsWith(c.error)) << e.message().toStdString();
        }
        PayslipExport::useFontSearch(PdfFontSearch::standard());
        EXPECT_EQ(writer.result().savedCount, 0);
        // In the fontless case the target could have been created, so its absence shows that the
        // refusal leaves no empty folder behind.
        EXPECT_FALSE(QDir(QDir(folder).filePath(QStringLiteral("slips"))).exists());
    }
}

}  // namespace
