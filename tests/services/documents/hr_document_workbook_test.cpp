/*
 * Builds the certificate, the contract and the contract register as Excel workbooks and checks
 * their cells. Sample sources are converted to export data, HrDocumentExport writes the workbook,
 * and xlsxprobe returns its first sheet as JSON with title, merges, formula count and cells by
 * address. Most addresses are fixed, so adding or moving a row in a sheet shows up here; the
 * contract test computes its lower rows from the sizes of the data. The fixture binds a theme to
 * ExcelPaint before a workbook is built.
 */
#include "document_samples.h"
#include "xlsx_probe.h"

#include "models/certificate_export_data.h"
#include "models/contract_export_data.h"
#include "services/documents/excel_paint.h"
#include "services/documents/hr_document_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

class HrWorkbookTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so no test depends on a theme bound by another one.
    void SetUp() override { ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit"))); }
};

// Checks the same certificate with and without a career entry, to show that the blocks below move
// down by exactly the size of the career block.
TEST_F(HrWorkbookTest, CertificateBlocksStartOneEmptyRowBelowWhatPrecedesThem) {
    struct Case {
        bool careers;
        const char *companyRow;  // the "상호" row
        const char *noteRow;
    };
    // One career takes a heading in row 12, its line in row 13 and an empty row 14. The company
    // block therefore moves by three rows, from 12 to 15, and the closing note from 18 to 21.
    for (const Case &c : {Case{false, "A12", "A18"}, Case{true, "A15", "A21"}}) {
        SCOPED_TRACE(c.careers);
        CertificateSources s;
        s.typeCode = QStringLiteral("CAREER");
        s.company = docsamples::company();
        s.company.nameEn = QStringLiteral("PELMORA");
        s.employee = docsamples::employee();
        s.issueDate = QStringLiteral("2025-03-04");
        s.purpose = QStringLiteral("제출용");
        if (c.careers) {
            CareerEntry career;
            career.startDate = QStringLiteral("2015-01-01");
            career.endDate = QStringLiteral("2019-12-31");
            career.orgName = QStringLiteral("이전회사");
            s.careers = {career};
        }
        const QJsonObject sheet = xlsxprobe::firstSheet(
            HrDocumentExport::buildCertificateExcel(CertificateExportData::fromSources(s)),
            QStringLiteral("certificate-%1.xlsx").arg(c.careers));
        EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("증명서"));
        EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A1")),
                  QStringLiteral("펠모라상사  경력증명서"));
        EXPECT_TRUE(
            sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("A1:B1")));
        // The first block has its heading in row 3 and its rows from 4 to 10, ending with the
        // employment period; row 11 stays empty before the next block.
        EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A3")), QStringLiteral("경력정보"));
        EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A4")), QStringLiteral("성명"));
        EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("B10")),
                  QStringLiteral("2020-03-02 ~ 현재"));
        if (c.careers) {
            EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A12")), QStringLiteral("경력사항"));
            EXPECT_TRUE(xlsxprobe::text(sheet, QStringLiteral("A13"))
                            .startsWith(QStringLiteral("2015-01-01 ~ 2019-12-31  이전회사")));
        }
        EXPECT_EQ(xlsxprobe::text(sheet, QString::fromLatin1(c.companyRow)),
                  QStringLiteral("상호"));
        // Turns the label's address into that of the value beside it, for example A12 into B12.
        EXPECT_EQ(xlsxprobe::text(sheet, QString::fromLatin1(c.companyRow)
                                             .replace(QLatin1Char('A'), QLatin1Char('B'))),
                  QStringLiteral("펠모라상사 | PELMORA"));
        EXPECT_EQ(xlsxprobe::text(sheet, QString::fromLatin1(c.noteRow)),
                  QStringLiteral("위와 같이 증명합니다.  펠모라상사"));
    }
}

TEST_F(HrWorkbookTest, ContractSheetKeepsTheStatusRowAndTheSignTextsWithoutImages) {
    ContractSources s;
    s.company = docsamples::company();
    s.contract = docsamples::contract();
    s.employee = docsamples::employee();
    ElectronicSignature worker;
    worker.signerRole = QStringLiteral("EMPLOYEE");
    worker.signerName = QStringLiteral("홍길동");
    worker.signedAt = QStringLiteral("2025-01-15 10:00:00");
    worker.imagePng = docsamples::signaturePng();
    // Only the employee has signed, so the row looked at below must show the signing date in place
    // of the request for a signature.
    s.signatures = {worker};
    const ContractExportData data = ContractExportData::fromSources(s);
    const QJsonObject sheet = xlsxprobe::firstSheet(HrDocumentExport::buildContractExcel(data),
                                                    QStringLiteral("contract.xlsx"));
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("근로계약서"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A2")),
              QStringLiteral("사업자번호 123-45-67890  ·  02-1234-5678"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A3")),
              QStringLiteral("서울특별시 중구 세종대로 110"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A5")), QStringLiteral("계약번호"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A7")), QStringLiteral("상태"));
    // The party rows start at row 5 and one empty row follows them. With six party rows the first
    // article would stand in row 5 + 6 + 1 = 12.
    const int articles = 5 + static_cast<int>(data.partyRows.size()) + 1;
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A%1").arg(articles)),
              QStringLiteral("제1조 (계약기간)"));
    // Each article takes one row, and two more rows lie before the sign table. Seven articles from
    // row 12 end in row 18, which puts the table head in row 21.
    const int head = articles + static_cast<int>(data.articles.size()) + 2;
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A%1").arg(head)), QStringLiteral("구분"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("B%1").arg(head)), QStringLiteral("서명란"));
    // The company's row comes directly below the head and the employee's second, hence head + 2;
    // the contract date follows in the row after. Only the date of the signing time is printed.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("B%1").arg(head + 2)),
              QStringLiteral("성명: 홍길동 (전자서명 2025-01-15)"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A%1").arg(head + 3)),
              QStringLiteral("계약일"));
}

TEST_F(HrWorkbookTest, RegisterRowsWithOpenEndsUnknownStatusesAndStripes) {
    QList<ContractExportData> contracts;
    // One status with a Korean name and one without: ACTIVE is expected as 유효 in row 4, while
    // ON_HOLD must come through unchanged in row 5.
    for (const char *status : {"ACTIVE", "ON_HOLD"}) {
        ContractSources s;
        s.company = docsamples::company();
        s.contract = docsamples::contract();
        s.contract.status = QString::fromLatin1(status);
        // A fraction shows that the weekly hours are neither rounded nor written as text.
        s.contract.weeklyHours = 37.5;
        s.employee = docsamples::employee();
        s.employee.name = QStringLiteral("=SUM(A1)");
        contracts.append(ContractExportData::fromSources(s));
    }
    const QJsonObject sheet = xlsxprobe::firstSheet(
        HrDocumentExport::buildContractListExcel(QStringLiteral("펠모라상사"), contracts),
        QStringLiteral("register.xlsx"));
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("근로계약대장"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A1")),
              QStringLiteral("펠모라상사  근로계약대장"));
    // The title spans all sixteen columns, A to P, whose heads stand in row 3; the contracts
    // follow from row 4.
    EXPECT_TRUE(sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("A1:P1")));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A3")), QStringLiteral("계약번호"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("P3")), QStringLiteral("임금"));
    // A contract without an end date shows this word in the end column instead of an empty cell.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("F4")), QStringLiteral("무기"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("O4")), QStringLiteral("유효"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("O5")), QStringLiteral("ON_HOLD"));
    // The wage clause as the contract's wage article states it, pay day and method included.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("P4")), contracts[0].wageText);
    EXPECT_TRUE(xlsxprobe::text(sheet, QStringLiteral("P4"))
                    .startsWith(QStringLiteral("임금은 별도 임금계약에 따른다.\n지급일: ")));
    // The cell type has to be numeric, so that the hours can be summed and sorted in the sheet.
    const QJsonObject hours = xlsxprobe::cell(sheet, QStringLiteral("H4"));
    EXPECT_EQ(hours.value(QStringLiteral("type")).toString(), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(hours.value(QStringLiteral("value")).toDouble(), 37.5);
    // A name that looks like a formula stays text.
    EXPECT_EQ(xlsxprobe::cell(sheet, QStringLiteral("B4")).value(QStringLiteral("type")).toString(),
              QStringLiteral("s"));
    // Counts formulas over the sheet, so the name starting with "=" must not have become one in
    // any cell.
    EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);
    // Rows 4 and 5 are neighbouring contracts, and their fills must differ for the stripes to
    // show.
    EXPECT_NE(xlsxprobe::cell(sheet, QStringLiteral("A4")).value(QStringLiteral("fill")),
              xlsxprobe::cell(sheet, QStringLiteral("A5")).value(QStringLiteral("fill")));
}

}  // namespace
