#include "document_samples.h"
#include "xlsx_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/excel_paint.h"
#include "services/documents/payslip_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The width the file holds for a column width typed in Excel (Calibri's 7-pixel digit and
// 5 pixels of padding, in 1/256 of a character), as the XLSX writer stores it.
double fileWidth(double width) {
    return std::floor((std::floor(width * 7 + 0.5) + 5) / 7 * 256) / 256;
}

class WorkbookTest : public ::testing::Test {
protected:
    void SetUp() override { ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit"))); }

    static QStringList merges(const QJsonObject &sheet) {
        QStringList out;
        for (const auto &m : sheet.value(QStringLiteral("merges")).toArray()) out << m.toString();
        return out;
    }
};

struct CellLook {
    const char *cell;
    QVariant value;
    const char *type;  // "s" string, "n" number
    const char *format;
    const char *fill;
    const char *horizontal;
};

void expectCells(const QJsonObject &sheet, std::initializer_list<CellLook> looks) {
    for (const CellLook &look : looks) {
        const QJsonObject c = xlsxprobe::cell(sheet, QString::fromLatin1(look.cell));
        EXPECT_EQ(c.value(QStringLiteral("value")).toVariant(), look.value) << look.cell;
        EXPECT_EQ(c.value(QStringLiteral("type")).toString(), QString::fromLatin1(look.type))
            << look.cell;
        EXPECT_EQ(c.value(QStringLiteral("format")).toString(), QString::fromLatin1(look.format))
            << look.cell;
        EXPECT_EQ(c.value(QStringLiteral("fill")).toString(), QString::fromLatin1(look.fill))
            << look.cell;
        EXPECT_EQ(c.value(QStringLiteral("horizontal")).toString(),
                  QString::fromLatin1(look.horizontal))
            << look.cell;
    }
}

// The sample payslip: 8 facts (rows 7 to 10), six earnings (the meal split at the cap and the
// three premiums at 0), four deductions, two employer lines.
TEST_F(WorkbookTest, PayslipWorkbookLayoutAndLook) {
    PayslipSources sources = docsamples::payslipSources();
    sources.rates.mealTaxFreeCap = 200000;
    const PayslipExportData data = PayslipExportData::fromPayslip(sources);
    const QJsonObject sheet =
        xlsxprobe::firstSheet(PayslipExport::buildExcel(data), QStringLiteral("payslip.xlsx"));

    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("급여명세서"));
    EXPECT_EQ(merges(sheet), (QStringList{QStringLiteral("A1:E1"), QStringLiteral("A29:E29"),
                                          QStringLiteral("A3:E3")}));
    expectCells(
        sheet,
        {
            {"A1", QStringLiteral("펠모라상사  급여명세서"), "s", "General", "FF0071E3", "left"},
            {"A2", QStringLiteral("고유번호 PS-202501-E001-00042"), "s", "General", "FFF5F5F7",
             "left"},
            {"A3", QStringLiteral("산정기간 2025-01-01 ~ 2025-01-31  ·  지급일 2025-02-10"), "s",
             "General", "FFF1F8FE", "left"},
            {"C4", QStringLiteral("02-1234-5678"), "s", "General", "FFFFFFFF", "left"},
            {"A7", QStringLiteral("고유번호"), "s", "General", "FFF5F5F7", "left"},
            {"D10", QStringLiteral("90분"), "s", "General", "FFFFFFFF", "left"},
            {"A12", QStringLiteral("지급내역"), "s", "General", "FFB1D4F7", "center"},
            {"C13", 3200000, "n", "#,##0", "FFFFFFFF", "right"},
            {"A14", QStringLiteral("식대"), "s", "General", "FFFFFFFF", "left"},
            {"B14", QStringLiteral("비과세"), "s", "General", "FFFFFFFF", "left"},
            {"C14", 200000, "n", "#,##0", "FFFFFFFF", "right"},
            {"B15", QStringLiteral("과세"), "s", "General", "FFFFFFFF", "left"},
            {"C15", 50000, "n", "#,##0", "FFFFFFFF", "right"},
            {"A18", QStringLiteral("휴일수당"), "s", "General", "FFFFFFFF", "left"},
            {"C18", 0, "n", "#,##0", "FFFFFFFF", "right"},
            {"E16", 15030, "n", "#,##0", "FFFFFFFF", "right"},
            {"A19", QStringLiteral("지급합계"), "s", "General", "FFBEDBF8", "left"},
            {"C19", 3450000, "n", "#,##0", "FFBEDBF8", "right"},
            {"E19", 412340, "n", "#,##0", "FFBEDBF8", "right"},
            {"C20", 3250000, "n", "#,##0", "FFFFFFFF", "right"},
            {"E20", 200000, "n", "#,##0", "FFFFFFFF", "right"},
            {"A22", QStringLiteral("실지급액"), "s", "General", "FFBEDBF8", "left"},
            {"C22", 3037660, "n", "#,##0", "FFBEDBF8", "right"},
            {"A24", QStringLiteral("회사부담(산재 포함)"), "s", "General", "FFB1D4F7", "center"},
            {"B26", 22400, "n", "#,##0", "FFFFFFFF", "right"},
            {"B27", 174400, "n", "#,##0", "FFBEDBF8", "right"},
            {"A29",
             QStringLiteral("고유번호 PS-202501-E001-00042  ·  본 명세서는 펠모라상사 "
                            "인사시스템에서 작성되었습니다."),
             "s", "General", "FFF1F8FE", "left"},
        });
    // Rows without an earnings line leave A to C empty.
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("D17")).isEmpty());

    // Totals stand under a medium rule in the accent colour; the title is white, bold 16.
    const QJsonObject gross = xlsxprobe::cell(sheet, QStringLiteral("C19"));
    EXPECT_EQ(gross.value(QStringLiteral("top")).toString(), QStringLiteral("medium"));
    EXPECT_EQ(gross.value(QStringLiteral("topColor")).toString(), QStringLiteral("FF0071E3"));
    EXPECT_EQ(gross.value(QStringLiteral("bottom")).toString(), QStringLiteral("thin"));
    EXPECT_TRUE(
        xlsxprobe::cell(sheet, QStringLiteral("A19")).value(QStringLiteral("wrap")).toBool());
    const QJsonObject title = xlsxprobe::cell(sheet, QStringLiteral("A1"));
    EXPECT_EQ(title.value(QStringLiteral("color")).toString(), QStringLiteral("FFFFFFFF"));
    EXPECT_TRUE(title.value(QStringLiteral("bold")).toBool());
    EXPECT_EQ(title.value(QStringLiteral("size")).toDouble(), 16.0);
    EXPECT_EQ(title.value(QStringLiteral("font")).toString(), QStringLiteral("맑은 고딕"));
    EXPECT_EQ(title.value(QStringLiteral("vertical")).toString(), QStringLiteral("center"));
    EXPECT_TRUE(
        xlsxprobe::cell(sheet, QStringLiteral("A3")).value(QStringLiteral("italic")).toBool());

    // Sizes from the autofit pass. Column A: "고유번호 PS-202501-E001-00042" in A2, 30.25 + 3 (the
    // closing note is merged over the five columns and widens none); column B: the payslip
    // number, 20 ASCII characters: 21 + 3; column D: the period "2025-01-01 ~ 2025-01-31",
    // 24.15 + 3.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("A")).toDouble(), fileWidth(33.25));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("B")).toDouble(), fileWidth(24));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("D")).toDouble(), fileWidth(27.15));
    const QJsonObject heights = sheet.value(QStringLiteral("heights")).toObject();
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("1")).toDouble(), 28.0);   // title, one line
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("13")).toDouble(), 16.0);  // a line row
    // The closing note: 82.45 units on one line of its five merged columns.
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("29")).toDouble(), 16.0);
    EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);
}

TEST_F(WorkbookTest, NamesThatLookLikeFormulasStayText) {
    const char *names[] = {"=HYPERLINK(\"http://x\",\"y\")", "+82-10", "-1+2", "@SUM(A1)"};
    for (const char *name : names) {
        PayslipSources sources = docsamples::payslipSources();
        sources.employee.name = QString::fromLatin1(name);
        sources.company.name = QString::fromLatin1(name);
        const QJsonObject sheet = xlsxprobe::firstSheet(
            PayslipExport::buildExcel(PayslipExportData::fromPayslip(sources)),
            QStringLiteral("formula-name.xlsx"));
        // 성명 is the third fact: row 8, column B.
        const QJsonObject cell = xlsxprobe::cell(sheet, QStringLiteral("B8"));
        EXPECT_EQ(cell.value(QStringLiteral("value")).toString(), QString::fromLatin1(name));
        EXPECT_EQ(cell.value(QStringLiteral("type")).toString(), QStringLiteral("s")) << name;
        EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0) << name;
    }
}

TEST_F(WorkbookTest, AnOddFactStandsAloneAndNoEmployerLinesMovesTheNoteUp) {
    PayslipSources sources = docsamples::payslipSources();
    PayslipExportData data = PayslipExportData::fromPayslip(sources);
    data.facts.removeLast();  // seven facts
    data.employerLines.clear();
    const QJsonObject sheet =
        xlsxprobe::firstSheet(PayslipExport::buildExcel(data), QStringLiteral("payslip-7.xlsx"));
    EXPECT_EQ(
        xlsxprobe::cell(sheet, QStringLiteral("A10")).value(QStringLiteral("value")).toString(),
        QStringLiteral("근무일수"));
    EXPECT_EQ(
        xlsxprobe::cell(sheet, QStringLiteral("B10")).value(QStringLiteral("value")).toString(),
        QStringLiteral("21일"));
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("C10")).isEmpty());
    // Header row 12, six line rows, totals 19, net pay 22, the note two rows below: 24.
    EXPECT_EQ(
        xlsxprobe::cell(sheet, QStringLiteral("A22")).value(QStringLiteral("value")).toString(),
        QStringLiteral("실지급액"));
    EXPECT_TRUE(merges(sheet).contains(QStringLiteral("A24:E24")));
    EXPECT_FALSE(xlsxprobe::cell(sheet, QStringLiteral("A24"))
                     .value(QStringLiteral("value"))
                     .toString()
                     .contains(QStringLiteral("회사부담")));
}

LaborCostEmployeeRow ledgerRow(const char *no, const char *name, std::optional<QString> department,
                               qint64 gross) {
    LaborCostEmployeeRow r;
    r.employeeNo = QString::fromLatin1(no);
    r.employeeName = QString::fromUtf8(name);
    r.departmentName = department;
    r.workDays = 21;
    r.grossPay = gross;
    r.np = 100;
    r.it = 15030;
    r.totalDeduction = 20000;
    r.netPay = gross - 20000;
    r.npEr = 1000;
    r.hiEr = 200;
    r.wc = 30;
    return r;
}

TEST_F(WorkbookTest, LedgerRowsStripesAndTotals) {
    const QList<LaborCostEmployeeRow> rows{
        ledgerRow("E001", "홍길동", QStringLiteral("경영지원팀"), 3000000),
        ledgerRow("E002", "=김철수", std::nullopt, 2500000),
        ledgerRow("E003", "이영희", QStringLiteral("개발팀"), 2000000)};
    const QJsonObject sheet = xlsxprobe::firstSheet(
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), rows),
        QStringLiteral("ledger.xlsx"));
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("급여대장"));
    EXPECT_EQ(merges(sheet), (QStringList{QStringLiteral("A1:U1"), QStringLiteral("A2:U2"),
                                          QStringLiteral("A3:U3")}));
    expectCells(
        sheet,
        {
            {"A1", QStringLiteral("펠모라상사  급여대장"), "s", "General", "FF0071E3", "left"},
            {"A2", QStringLiteral("2025.01  ·  지급일 2025-02-10"), "s", "General", "FFF1F8FE",
             "left"},
            {"A3", QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  3명"), "s", "General",
             "FFC7E0F9", "center"},
            {"M4", QStringLiteral("지방소득세"), "s", "General", "FFB1D4F7", "center"},
            {"U4", QStringLiteral("인건비"), "s", "General", "FFB1D4F7", "center"},
            // First data row plain, second striped, third plain.
            {"A5", QStringLiteral("E001"), "s", "General", "FFFFFFFF", "left"},
            {"D5", 21, "n", "#,##0.00", "FFFFFFFF", "right"},
            {"E5", 3000000, "n", "#,##0", "FFFFFFFF", "right"},
            {"B6", QStringLiteral("=김철수"), "s", "General", "FFEDEDF0", "left"},
            {"T6", 1230, "n", "#,##0", "FFEDEDF0", "right"},
            {"U6", 2501230, "n", "#,##0", "FFEDEDF0", "right"},
            {"L7", 15030, "n", "#,##0", "FFFFFFFF", "right"},
            // The total row is never striped.
            {"B8", QStringLiteral("합계"), "s", "General", "FFBEDBF8", "left"},
            {"E8", 7500000, "n", "#,##0", "FFBEDBF8", "right"},
            {"F8", 60000, "n", "#,##0", "FFBEDBF8", "right"},
            {"G8", 7440000, "n", "#,##0", "FFBEDBF8", "right"},
            {"T8", 3690, "n", "#,##0", "FFBEDBF8", "right"},
            {"U8", 7503690, "n", "#,##0", "FFBEDBF8", "right"},
        });
    EXPECT_EQ(xlsxprobe::cell(sheet, QStringLiteral("E8")).value(QStringLiteral("top")).toString(),
              QStringLiteral("medium"));
    // Between the figures the total row runs on as a band: styled cells without a value.
    for (const char *name : {"A8", "C8", "H8", "S8"}) {
        const QJsonObject band = xlsxprobe::cell(sheet, QString::fromLatin1(name));
        EXPECT_TRUE(band.value(QStringLiteral("value")).isNull()) << name;
        EXPECT_EQ(band.value(QStringLiteral("fill")).toString(), QStringLiteral("FFBEDBF8"))
            << name;
        EXPECT_EQ(band.value(QStringLiteral("top")).toString(), QStringLiteral("medium")) << name;
    }
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("V8")).isEmpty());
    // No department: an empty, striped text cell.
    const QJsonObject department = xlsxprobe::cell(sheet, QStringLiteral("C6"));
    EXPECT_TRUE(department.value(QStringLiteral("value")).isNull());
    EXPECT_EQ(department.value(QStringLiteral("fill")).toString(), QStringLiteral("FFEDEDF0"));
    EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);

    // Column A holds 사번 and E001: 8, the title, note and section merged above it widen nothing.
    // 지방소득세: 5 syllables, 13.25; 근무일 (9.15) is wider than "21.00" (8.25); the total
    // 7,500,000 as shown: 9.45 + 3.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("A")).toDouble(), fileWidth(8));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("E")).toDouble(), fileWidth(12.45));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("M")).toDouble(), fileWidth(13.25));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("D")).toDouble(), fileWidth(9.15));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("R")).toDouble(), fileWidth(11.2));  // 고용안정
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("S")).toDouble(), fileWidth(8));     // 산재
    const QJsonObject heights = sheet.value(QStringLiteral("heights")).toObject();
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("1")).toDouble(), 28.0);
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("2")).toDouble(), 16.0);
    // The section line at 11 points fits one line of its 21 merged columns.
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("3")).toDouble(), 16.0);
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("5")).toDouble(), 16.0);
}

TEST_F(WorkbookTest, EmptyLedgerHasItsHeadAndAZeroTotalRow) {
    const QJsonObject sheet = xlsxprobe::firstSheet(
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), {}),
        QStringLiteral("ledger-empty.xlsx"));
    expectCells(sheet, {
                           {"A3", QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  0명"), "s",
                            "General", "FFC7E0F9", "center"},
                           {"B5", QStringLiteral("합계"), "s", "General", "FFBEDBF8", "left"},
                           {"E5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                           {"U5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                       });
}

}  // namespace
