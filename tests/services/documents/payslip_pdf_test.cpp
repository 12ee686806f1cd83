/*
 * Builds payslip PDFs and reads them back through the pdfprobe helpers, so what is checked is the
 * finished file: page size and count, extracted text, embedded fonts and word positions. Each
 * rendering test starts from the sample sources, changes them before
 * PayslipExportData::fromPayslip or changes the converted data after it, then has PayslipExport
 * build the bytes and pdfprobe save them under a file name of the test's own. The later probes
 * work on that saved path, so saving has to come first. The last test stops earlier, at the error
 * for an empty list.
 */
#include "document_samples.h"
#include "pdf_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/payslip_export.h"
#include "utils/app_error.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using pdfprobe::singleBlanks;

// Gives converted data for tests that edit the result itself. Such edits come after fromPayslip,
// so a total can be set apart from its lines.
PayslipExportData payslip() { return PayslipExportData::fromPayslip(docsamples::payslipSources()); }

TEST(PayslipPdf, OnePageA4WithTheEmployeeNumberAndAmounts) {
    PayslipSources sources = docsamples::payslipSources();
    // The sample carries no signature of its own, so the receipt has to be added before conversion
    // for the 수령 확인 text to be printed.
    ElectronicSignature receipt;
    receipt.signerRole = QStringLiteral("EMPLOYEE");
    receipt.signerName = QStringLiteral("홍길동");
    receipt.imagePng = docsamples::signaturePng();
    sources.signature = receipt;
    const QString path =
        pdfprobe::save(PayslipExport::buildPdf(PayslipExportData::fromPayslip(sources)),
                       QStringLiteral("payslip.pdf"));

    const QString info = pdfprobe::info(path);
    EXPECT_EQ(pdfprobe::pageCount(path), 1) << info.toStdString();
    // A4 is 595.28 by 841.89 points. The pattern takes the size either rounded or with decimals,
    // so 841.89 and 842 both match.
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral(R"(Page size:\s+595(\.\d+)? x (842|841\.\d+) pts \(A4\))"))))
        << info.toStdString();

    // The extractor does not keep runs of blanks, so both sides compare with single blanks.
    const QString text = singleBlanks(pdfprobe::text(path));
    // Only presence is checked here, not order. The expected strings go through singleBlanks too,
    // because some of them hold double blanks that the extracted text no longer has.
    for (const char *expected :
         {"펠모라상사  급여명세서", "홍길동", "PS-202501-E001-00042", "3,200,000원", "3,037,660원",
          "실지급액", "지급내역", "공제내역", "회사부담(산재 포함)", "174,400원", "수령 확인",
          "산정기간  2025-01-01 ~ 2025-01-31  ·  지급일 2025-02-10",
          "본 명세서는 펠모라상사 인사시스템에서 작성되었습니다."}) {
        EXPECT_TRUE(text.contains(singleBlanks(QString::fromUtf8(expected)))) << expected << "\n"
                                                                              << text.toStdString();
    }
    // Spaces must extract as spaces (some Korean fonts map them to U+0001).
    EXPECT_FALSE(text.contains(QChar(0x0001)));

    // Every font is embedded.
    const QStringList fontLines =
        pdfprobe::fonts(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // The first two lines of the listing were dropped by mid(2). An empty rest must stop the test,
    // or the loop below would pass without looking at a single font.
    ASSERT_FALSE(fontLines.isEmpty());
    for (const QString &line : fontLines) {
        // Matched from the end of the line, so font names with blanks do no harm. The first of the
        // three flags must be yes for embedding; the other two may be either.
        EXPECT_TRUE(line.contains(
            QRegularExpression(QStringLiteral(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"))))
            << line.toStdString();
    }

    const QString png = pdfprobe::renderFirstPage(path, QStringLiteral("payslip"));
    const QImage page(png);
    ASSERT_FALSE(page.isNull()) << png.toStdString();
    // These pixels fit A4 at 60 dots per inch: 595.28 / 72 * 60 is about 496 and 841.89 / 72 * 60
    // about 702.
    EXPECT_EQ(page.size(), QSize(496, 702));
}

TEST(PayslipPdf, EveryFactIsPrintedAndAnOddOneLeavesTheLastPairEmpty) {
    PayslipSources sources = docsamples::payslipSources();
    PayProfile profile = docsamples::payProfile();
    // Assigning the whole struct puts each field not named here back to its default, whatever the
    // sample profile had set.
    profile.taxFacts = {.hasSpouse = true,
                        .dependents = 3,
                        .childCount = 2,
                        .disabledSelf = true,
                        .elderlyDependents = 1,
                        .isSingleParent = true,
                        .taxWithhold80 = true};
    sources.payProfile = profile;
    sources.bankAccount = docsamples::bankAccount();
    // A long name takes more room in the head, and the payslip must still fit on one page.
    sources.company.name =
        QStringLiteral("아주 긴 이름을 가진 주식회사 펠모라 인사 노무 컨설팅 그룹");
    const PayslipExportData data = PayslipExportData::fromPayslip(sources);
    // Facts are laid out in pairs, so the half-empty last pair arises only with an odd count. This
    // guards the premise: should the sample gain or lose a fact, the test stops instead of
    // checking an even layout.
    ASSERT_EQ(data.facts.size() % 2, 1);

    const QString path =
        pdfprobe::save(PayslipExport::buildPdf(data), QStringLiteral("payslip-all-facts.pdf"));
    EXPECT_EQ(pdfprobe::pageCount(path), 1);
    const QString text = singleBlanks(pdfprobe::text(path));
    for (const PayslipKv &fact : data.facts) {
        EXPECT_TRUE(text.contains(singleBlanks(fact.label))) << fact.label.toStdString();
        EXPECT_TRUE(text.contains(singleBlanks(fact.value))) << fact.value.toStdString();
    }
    pdfprobe::renderFirstPage(path, QStringLiteral("payslip-all-facts"));
}

TEST(PayslipPdf, EmptyListsShowPlaceholdersAndNoEmployerTable) {
    PayslipExportData data = payslip();
    data.deductions.clear();
    data.employerLines.clear();
    // With the lines cleared, 1,234 cannot come from adding them up, so finding it in the text
    // shows that the total field was printed.
    data.totalDeduction = 1234;
    const QString path =
        pdfprobe::save(PayslipExport::buildPdf(data), QStringLiteral("payslip-empty-lists.pdf"));
    const QString text = pdfprobe::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("(없음)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0원")));
    // The deduction total is the record's own, not a sum of the (absent) lines.
    EXPECT_TRUE(text.contains(QStringLiteral("1,234원")));
    EXPECT_FALSE(text.contains(QStringLiteral("회사부담")));
    EXPECT_FALSE(text.contains(QStringLiteral("수령 확인")));
}

TEST(PayslipPdf, TheNumberStandsOnceInTheHeadAndAnEmptyTablesZeroAlignsWithItsTotal) {
    PayslipExportData data = payslip();
    data.deductions.clear();
    data.totalDeduction = 1234;
    const QString path =
        pdfprobe::save(PayslipExport::buildPdf(data), QStringLiteral("payslip-number-once.pdf"));
    const QString text = pdfprobe::text(path);
    EXPECT_EQ(text.count(QStringLiteral("PS-202501-E001-00042")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("고유번호")), 1);

    // The deduction table is the right half: its one "0원" ends where its total ends.
    const QList<pdfprobe::Word> words = pdfprobe::words(path);
    QList<pdfprobe::Word> zeros;
    double totalEnd = 0;
    for (const pdfprobe::Word &w : words) {
        // 595 / 2 = 297.5 points is the middle of the page. Words starting left of it are skipped
        // because the earnings table prints 0원 as well, for premiums without an amount.
        if (w.xMin < 595.0 / 2) continue;
        if (w.text == QStringLiteral("0원")) zeros.append(w);
        if (w.text == QStringLiteral("1,234원")) totalEnd = w.xMax;
    }
    // Exactly one zero must be found before front() is used. The check on totalEnd likewise rules
    // out its starting value of 0, which would mean that the total was not found.
    ASSERT_EQ(zeros.size(), 1);
    ASSERT_GT(totalEnd, 0);
    // Amounts are compared by their right edges, since words of different width share only that
    // edge when aligned right.
    EXPECT_NEAR(zeros.front().xMax, totalEnd, 0.5);
}

TEST(PayslipPdf, ManyPayslipsOnePageEach) {
    QList<PayslipExportData> list;
    for (qint64 id : {41, 42, 43}) {
        PayslipSources sources = docsamples::payslipSources();
        sources.payroll.id = id;
        list.append(PayslipExportData::fromPayslip(sources));
    }
    const QString path =
        pdfprobe::save(PayslipExport::buildPdfMany(list), QStringLiteral("payslips-month.pdf"));
    EXPECT_EQ(pdfprobe::pageCount(path), 3);
    const QString text = pdfprobe::text(path);
    const qsizetype first = text.indexOf(QStringLiteral("PS-202501-E001-00041"));
    const qsizetype last = text.indexOf(QStringLiteral("PS-202501-E001-00043"));
    EXPECT_GE(first, 0);
    // indexOf gives -1 for a missing text. As first is at least 0 here, a greater last also proves
    // that the last number was found.
    EXPECT_GT(last, first);
}

TEST(PayslipPdf, NoPayslipsIsAStateError) {
    try {
        PayslipExport::buildPdfMany({});
        // Reached only when the call did not throw. An exception of another type is not caught
        // below and fails the test through the framework.
        ADD_FAILURE() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("출력할 명세서가 없습니다."));
    }
}

}  // namespace
