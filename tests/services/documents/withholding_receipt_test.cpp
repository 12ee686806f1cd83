/*
 * Checks the withholding receipt from payslip data to printed page. month() makes payslips from
 * the shared sample, mergeYear folds a year of them into one record per employee, and buildPdfMany
 * prints each record on its own page or pages. The merge cases compare sums and labels in memory;
 * the PDF cases save the bytes and read the text back through pdfprobe. Expected amounts come from
 * the sample's own figures, so a change to that sample moves them.
 */
#include "document_samples.h"
#include "pdf_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/withholding_receipt.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// One month of an employee: the sample payslip with its number, month and meal allowance.
PayslipExportData month(const char *employeeNo, const char *name, int m, qint64 meal,
                        const char *company = "펠모라상사") {
    PayslipSources s = docsamples::payslipSources();
    s.employee.employeeNo = QString::fromLatin1(employeeNo);
    s.employee.name = QString::fromUtf8(name);
    s.company.name = QString::fromUtf8(company);
    s.period.month = m;
    // The id ends the slip number: January gets 101 and so "PS-202501-E001-00101".
    s.payroll.id = 100 + m;
    // With this cap a meal allowance of 250,000 splits into 200,000 exempt (MEAL) and 50,000 taxed
    // (MEAL_TAX), while 150,000 stays exempt as a whole.
    s.rates.mealTaxFreeCap = 200000;
    for (PayrollItem &item : s.items) {
        if (item.typeCode == QLatin1String("MEAL")) item.amount = meal;
    }
    return PayslipExportData::fromPayslip(s);
}

// Gives the first line with this code, or nullptr when there is none. The pointer leads into the
// caller's list and is valid only as long as that list is left unchanged.
const PayslipLine *lineOf(const QList<PayslipLine> &lines, const char *code) {
    for (const PayslipLine &line : lines) {
        if (line.code == QLatin1String(code)) return &line;
    }
    return nullptr;
}

TEST(WithholdingReceiptMerge, OneRecordPerEmployeeInFirstSeenOrder) {
    // As the store gives them: latest month first, then by employee number.
    const QList<PayslipExportData> year{
        month("E002", "김철수", 3, 150000), month("E001", "홍길동", 3, 250000, "펠모라(신)"),
        month("E001", "홍길동", 2, 150000), month("E001", "홍길동", 1, 250000)};
    const QList<PayslipExportData> merged = WithholdingReceipt::mergeYear(year, 2025);
    ASSERT_EQ(merged.size(), 2);
    // E002 leads because its payslip comes first in the input, not because of its number.
    EXPECT_EQ(merged[0].employeeNo, QStringLiteral("E002"));
    const PayslipExportData &hong = merged[1];
    EXPECT_EQ(hong.companyName,
              QStringLiteral("펠모라(신)"));  // from the first payslip of the group
    EXPECT_EQ(hong.periodLabel, QStringLiteral("2025년"));
    EXPECT_EQ(hong.periodStart, QStringLiteral("2025-01-01"));
    EXPECT_EQ(hong.periodEnd, QStringLiteral("2025-12-31"));
    // A merged record has no single pay date, so the field carries the number of months instead,
    // and the slip number is made anew from the year and the employee number.
    EXPECT_EQ(hong.payDate, QStringLiteral("3개월 합산"));
    EXPECT_EQ(hong.slipNo, QStringLiteral("WH-2025-E001"));
    ASSERT_EQ(hong.facts.size(), 4);
    EXPECT_EQ(hong.facts[2].label, QStringLiteral("귀속연도"));
    EXPECT_EQ(hong.facts[3].value, QStringLiteral("3개월"));
    // month() changes the meal item but not the payroll totals, so gross stays 3,450,000 in every
    // month, even in the one with the smaller meal. Three months give 10,350,000.
    EXPECT_EQ(hong.grossPay, 3 * 3450000);
    EXPECT_EQ(hong.netPay, 3 * 3037660);
    EXPECT_EQ(hong.employerTotal, 3 * 174400);
    EXPECT_FALSE(hong.signature.has_value());

    // Two months above the cap: both meal lines, each summed over the year.
    ASSERT_NE(lineOf(hong.earnings, "MEAL"), nullptr);
    EXPECT_EQ(lineOf(hong.earnings, "MEAL")->amount, 200000 + 150000 + 200000);
    EXPECT_EQ(lineOf(hong.earnings, "MEAL")->taxClass, QStringLiteral("비과세"));
    ASSERT_NE(lineOf(hong.earnings, "MEAL_TAX"), nullptr);
    EXPECT_EQ(lineOf(hong.earnings, "MEAL_TAX")->amount, 50000 + 50000);
    EXPECT_EQ(lineOf(hong.earnings, "OT")->amount, 0);
    EXPECT_EQ(hong.nonTaxableTotal, 550000);
    // Base pay of 3 x 3,200,000 plus the taxed 100,000 of the meals is 9,700,000. With the exempt
    // 550,000 that makes 10,250,000, which is 100,000 below gross: February's meal is 150,000, but
    // its payroll total was left alone.
    EXPECT_EQ(hong.taxableTotal, 3 * 3200000 + 100000);
    EXPECT_EQ(lineOf(hong.deductions, "IT")->amount, 3 * 130270);
    EXPECT_EQ(hong.earnings.size(), 6);  // BASE, MEAL, MEAL_TAX, OT, NIGHT, HOLIDAY
}

TEST(WithholdingReceiptMerge, LinesWithoutACodeMergeByLabel) {
    const QList<PayslipLine> lines{
        {QStringLiteral("상여"), 100, QStringLiteral("과세"), QString()},
        {QStringLiteral("기본급"), 1000, QStringLiteral("과세"), QStringLiteral("BASE")},
        {QStringLiteral("상여"), 50, QStringLiteral("비과세"), QString()},
        {QStringLiteral("기본급(정정)"), 7, QString(), QStringLiteral("BASE")}};
    // Lines are grouped by code, or by label when the code is empty. The first line of a group
    // supplies label and tax class: 100 taxed and 50 exempt become 150 under "과세", and 1,000 and 7
    // become 1,007 under "기본급" although the second label differs. A group without a code gets its
    // label as code.
    const QList<PayslipLine> sums = WithholdingReceipt::sumLines(lines);
    ASSERT_EQ(sums.size(), 2);
    EXPECT_EQ(sums[0].label, QStringLiteral("상여"));
    EXPECT_EQ(sums[0].amount, 150);
    EXPECT_EQ(sums[0].taxClass, QStringLiteral("과세"));
    EXPECT_EQ(sums[0].code, QStringLiteral("상여"));
    EXPECT_EQ(sums[1].label, QStringLiteral("기본급"));
    EXPECT_EQ(sums[1].amount, 1007);
    EXPECT_TRUE(WithholdingReceipt::mergeYear({}, 2025).isEmpty());
}

TEST(WithholdingReceiptPdf, TheYearlyReceiptOfTwoEmployees) {
    const QList<PayslipExportData> year{
        month("E001", "홍길동", 3, 250000), month("E002", "김철수", 3, 150000),
        month("E001", "홍길동", 2, 150000), month("E001", "홍길동", 1, 250000)};
    const QString path = pdfprobe::save(
        WithholdingReceipt::buildPdfMany(WithholdingReceipt::mergeYear(year, 2025),
                                         QStringLiteral("원천징수영수증 (간이·연간)")),
        QStringLiteral("receipt-year.pdf"));
    EXPECT_TRUE(pdfprobe::isA4(path));
    // The checks below index both pages, so a wrong count has to stop the test here.
    ASSERT_EQ(pdfprobe::pageCount(path), 2);
    const QStringList pages = pdfprobe::layoutPages(path);
    // missingInOrder gives an empty text when all is found; otherwise it names the first fragment
    // that is absent or out of order. The deductions of 1,237,020 are 3 x (3,450,000 - 3,037,660),
    // and 10,350,000 less that leaves the 9,112,980 paid out.
    EXPECT_EQ(pdfprobe::missingInOrder(
                  pages[0], {"펠모라상사 원천징수영수증 (간이·연간)",
                             "국세청 제출용·법정 원천징수영수증이 아닙니다.",
                             "귀속 2025년 · 산정 2025-01-01 ~ 2025-12-31 · 지급 3개월 합산",
                             "사업자번호 123-45-67890",
                             "소득자",
                             "홍길동",
                             "사번",
                             "E001",
                             "지급합계",
                             "10,350,000원",
                             "공제합계",
                             "1,237,020원",
                             "과세",
                             "9,700,000원",
                             "비과세",
                             "550,000원",
                             "실지급액",
                             "9,112,980원",
                             "고유번호",
                             "WH-2025-E001",
                             "지급",
                             "원천징수·공제",
                             "기본급 (과세)",
                             "9,600,000원",
                             "국민연금",
                             "456,000원",
                             "식대 (비과세)",
                             "550,000원",
                             "식대 (과세)",
                             "100,000원",
                             "연장수당 (과세)",
                             "0원",
                             "이 문서는 사내 급여 계산 결과를 정리한 간이 영수증입니다."})
                  .toStdString(),
              "")
        << pages[0].toStdString();
    // The second page belongs to E002, who has a single payslip in the list.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("1개월 합산")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("WH-2025-E002")));
    // Employer lines, facts and signatures are not on the receipt.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("국민연금(회사)")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("귀속연도")));
    for (const QString &line : pdfprobe::fontLines(path))
        EXPECT_TRUE(line.contains(QStringLiteral("CID TrueType")));
}

TEST(WithholdingReceiptPdf, AMonthlyReceiptShowsThePayMonthAndPayDate) {
    // The payslip goes in without mergeYear, so it keeps its own month, period, pay date and slip
    // number, and the title is the default one.
    const QString path =
        pdfprobe::save(WithholdingReceipt::buildPdfMany({month("E001", "홍길동", 1, 250000)}),
                       QStringLiteral("receipt-month.pdf"));
    EXPECT_EQ(pdfprobe::pageCount(path), 1);
    EXPECT_EQ(
        pdfprobe::missingInOrder(pdfprobe::layoutPages(path).value(0),
                                 {"원천징수영수증 (간이)",
                                  "귀속 2025.01 · 산정 2025-01-01 ~ 2025-01-31 · 지급 2025-02-10",
                                  "PS-202501-E001-00101"})
            .toStdString(),
        "");
}

TEST(WithholdingReceiptPdf, ALongReceiptContinuesUnderItsHead) {
    PayslipExportData record = month("E001", "홍길동", 1, 250000);
    // Thirty-five more deductions overflow the first page. Each has its own code and an amount of
    // 100 x i, so the last one, "공제35", reads 3,500 and shows that the table ran on to its end.
    for (int i = 1; i <= 35; ++i) {
        record.deductions.append(
            {QStringLiteral("공제%1").arg(i), 100 * i, QString(), QStringLiteral("D%1").arg(i)});
    }
    const QString path = pdfprobe::save(WithholdingReceipt::buildPdfMany({record}),
                                        QStringLiteral("receipt-long.pdf"));
    ASSERT_EQ(pdfprobe::pageCount(path), 2);
    const QStringList pages = pdfprobe::layoutPages(path);
    EXPECT_EQ(pdfprobe::missingInOrder(
                  pages[1], {"원천징수영수증 (간이)", "귀속 2025.01", "공제35", "3,500원",
                             "이 문서는 사내 급여 계산 결과를 정리한 간이 영수증입니다."})
                  .toStdString(),
              "")
        << pages[1].toStdString();
    // The closing note stands at the foot of the first page as well as on the last.
    EXPECT_TRUE(pages[0].trimmed().endsWith(QStringLiteral("간이 영수증입니다.")));
}

TEST(WithholdingReceiptPdf, NoRecordsIsAStateError) {
    try {
        // mergeYear gives an empty list for an empty year, and it is buildPdfMany that refuses it.
        WithholdingReceipt::buildPdfMany(WithholdingReceipt::mergeYear({}, 2025));
        ADD_FAILURE() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("출력할 원천징수 내역이 없습니다."));
    }
}

}  // namespace
