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
            {"D10", QStringLiteral("1시간 30분"), "s", "General", "FFFFFFFF", "left"},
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

// The working of the computed earnings stands under the money block, each line over the five
// columns, and the closing note moves down below it.
TEST_F(WorkbookTest, PayslipWorkbookListsTheWorkingOfComputedEarnings) {
    PayslipSources sources = docsamples::payslipSources();
    sources.items[0].basis = QStringLiteral("월 3,520,000원 × 근무 20일 ÷ 소정 22일");
    PayrollItem overtime = docsamples::payrollItem("ALLOWANCE", QStringLiteral("OT"),
                                                   QStringLiteral("연장수당"), 129187);
    overtime.basis = QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간");
    sources.items.insert(2, overtime);
    const QJsonObject sheet =
        xlsxprobe::firstSheet(PayslipExport::buildExcel(PayslipExportData::fromPayslip(sources)),
                              QStringLiteral("payslip-computations.xlsx"));
    // The employer block ends in row 27; the working follows one row below it.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A27")), QStringLiteral("회사부담합"));
    expectCells(
        sheet,
        {
            {"A29", QStringLiteral("계산 방법"), "s", "General", "FFB1D4F7", "center"},
            {"A30", QStringLiteral("기본급  월 3,520,000원 × 근무 20일 ÷ 소정 22일 = 3,200,000원"),
             "s", "General", "FFFFFFFF", "left"},
            {"A31", QStringLiteral("연장수당  3,000,000원 ÷ 209 × 1.5 × 6시간 = 129,187원"), "s",
             "General", "FFFFFFFF", "left"},
        });
    const QStringList merged = merges(sheet);
    for (const char *range : {"A29:E29", "A30:E30", "A31:E31", "A33:E33"})
        EXPECT_TRUE(merged.contains(QString::fromLatin1(range))) << range;
    EXPECT_TRUE(
        xlsxprobe::text(sheet, QStringLiteral("A33")).contains(QStringLiteral("본 명세서는")));
    // The working widens none of the other columns: they are as wide as without it.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    const QJsonObject plain =
        xlsxprobe::firstSheet(
            PayslipExport::buildExcel(PayslipExportData::fromPayslip(docsamples::payslipSources())),
            QStringLiteral("payslip-no-computations.xlsx"))
            .value(QStringLiteral("widths"))
            .toObject();
    for (const char *column : {"B", "C", "D", "E"}) {
        EXPECT_EQ(widths.value(QString::fromLatin1(column)),
                  plain.value(QString::fromLatin1(column)))
            << column;
    }
}

LaborCostEmployeeRow ledgerRow(const char *no, const char *name, std::optional<QString> department,
                               QList<PayrollItem> earnings, QList<qint64> minutes) {
    LaborCostEmployeeRow r;
    r.employeeNo = QString::fromLatin1(no);
    r.employeeName = QString::fromUtf8(name);
    r.departmentName = department;
    r.workDays = 21;
    r.workMinutes = minutes[0];
    r.overtimeMinutes = minutes[1];
    r.nightMinutes = minutes[2];
    r.holidayMinutes = minutes[3];
    r.earnings = earnings;
    for (const PayrollItem &line : earnings) r.grossPay += line.amount;
    r.np = 100;
    r.it = 15030;
    r.totalDeduction = 20000;
    r.netPay = r.grossPay - 20000;
    r.npEr = 1000;
    r.hiEr = 200;
    r.wc = 30;
    return r;
}

QList<LaborCostEmployeeRow> ledgerRows() {
    return {ledgerRow("E001", "홍길동", QStringLiteral("경영지원팀"),
                      {docsamples::earning("BASE", "기본급", 2800000),
                       docsamples::earning("MEAL", "식대", 200000),
                       docsamples::earning("OT", "연장수당", 21531),
                       docsamples::earning("NIGHT", "야간수당", 0),
                       docsamples::earning("HOLIDAY", "휴일수당", 0)},
                      {10560, 90, 0, 0}),
            // Paid by the hour: the weekly holiday comes right after the base.
            ledgerRow("E002", "=김철수", std::nullopt,
                      {docsamples::earning("BASE", "기본급", 2300000),
                       docsamples::earning("WH", "주휴수당", 150000),
                       docsamples::earning("MEAL", "식대", 50000),
                       docsamples::earning("OT", "연장수당", 0),
                       docsamples::earning("NIGHT", "야간수당", 5000),
                       docsamples::earning("HOLIDAY", "휴일수당", 0)},
                      {9630, 0, 45, 0}),
            // A line added by hand after the premiums.
            ledgerRow("E003", "이영희", QStringLiteral("개발팀"),
                      {docsamples::earning("BASE", "기본급", 1700000),
                       docsamples::earning("OT", "연장수당", 0),
                       docsamples::earning("NIGHT", "야간수당", 0),
                       docsamples::earning("HOLIDAY", "휴일수당", 80000),
                       docsamples::earning("ADJ", "특별상여", 300000)},
                      {8000, 0, 0, 480})};
}

// The 21 columns stay in their order; the hours follow 근무일, then one column per earning of
// the month, each employee's earnings in their own order, before 지급합계.
TEST_F(WorkbookTest, LedgerItemisesHoursAndEarningsBetweenWorkDaysAndGrossPay) {
    const QJsonObject sheet = xlsxprobe::firstSheet(
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), ledgerRows()),
        QStringLiteral("ledger.xlsx"));
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("급여대장"));
    EXPECT_EQ(merges(sheet), (QStringList{QStringLiteral("A1:AF1"), QStringLiteral("A2:AF2"),
                                          QStringLiteral("A3:AF3")}));
    const QStringList columns{"A", "B", "C", "D", "E",  "F",  "G",  "H",  "I",  "J", "K",
                              "L", "M", "N", "O", "P",  "Q",  "R",  "S",  "T",  "U", "V",
                              "W", "X", "Y", "Z", "AA", "AB", "AC", "AD", "AE", "AF"};
    const QStringList headers{"사번",       "성명",       "부서",       "근무일",     "근로시간",
                              "연장시간",   "야간시간",   "휴일시간",   "기본급",     "주휴수당",
                              "식대",       "연장수당",   "야간수당",   "휴일수당",   "특별상여",
                              "지급합계",   "공제합계",   "실지급액",   "국민연금",   "건강보험",
                              "장기요양",   "고용보험",   "소득세",     "지방소득세", "국민(회사)",
                              "건강(회사)", "요양(회사)", "고용(회사)", "고용안정",   "산재",
                              "회사부담합", "인건비"};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(xlsxprobe::text(sheet, columns[i] + QStringLiteral("4")), headers[i])
            << columns[i].toStdString();
    }
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("AG4")).isEmpty());

    expectCells(sheet,
                {
                    {"A3", QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  3명"), "s",
                     "General", "FFC7E0F9", "center"},
                    {"D5", 21, "n", "#,##0.00", "FFFFFFFF", "right"},
                    {"E5", QStringLiteral("176시간"), "s", "General", "FFFFFFFF", "right"},
                    {"F5", QStringLiteral("1시간 30분"), "s", "General", "FFFFFFFF", "right"},
                    {"G6", QStringLiteral("45분"), "s", "General", "FFEDEDF0", "right"},
                    {"H7", QStringLiteral("8시간"), "s", "General", "FFFFFFFF", "right"},
                    {"I5", 2800000, "n", "#,##0", "FFFFFFFF", "right"},
                    // An earning the employee does not have is 0, not empty.
                    {"J5", 0, "n", "#,##0", "FFFFFFFF", "right"},
                    {"J6", 150000, "n", "#,##0", "FFEDEDF0", "right"},
                    {"K5", 200000, "n", "#,##0", "FFFFFFFF", "right"},
                    {"O7", 300000, "n", "#,##0", "FFFFFFFF", "right"},
                    {"P5", 3021531, "n", "#,##0", "FFFFFFFF", "right"},
                    {"AE6", 1230, "n", "#,##0", "FFEDEDF0", "right"},
                    {"AF6", 2506230, "n", "#,##0", "FFEDEDF0", "right"},
                });

    // The total row sums every money column, the premiums and the hours too, and is styled across
    // the whole row.
    const std::pair<const char *, QVariant> totals[] = {
        {"B8", QStringLiteral("합계")},
        {"E8", QStringLiteral("469시간 50분")},
        {"F8", QStringLiteral("1시간 30분")},
        {"G8", QStringLiteral("45분")},
        {"H8", QStringLiteral("8시간")},
        {"I8", 6800000},
        {"J8", 150000},
        {"K8", 250000},
        {"L8", 21531},
        {"M8", 5000},
        {"N8", 80000},
        {"O8", 300000},
        {"P8", 7606531},
        {"Q8", 60000},
        {"R8", 7546531},
        {"S8", 300},
        {"W8", 45090},
        {"Y8", 3000},
        {"Z8", 600},
        {"AD8", 90},
        {"AE8", 3690},
        {"AF8", 7610221},
    };
    for (const auto &[cell, value] : totals) {
        EXPECT_EQ(xlsxprobe::cell(sheet, QString::fromLatin1(cell))
                      .value(QStringLiteral("value"))
                      .toVariant(),
                  value)
            << cell;
    }
    const QJsonObject label = xlsxprobe::cell(sheet, QStringLiteral("B8"));
    for (const QString &column : columns) {
        const QJsonObject cell = xlsxprobe::cell(sheet, column + QStringLiteral("8"));
        EXPECT_EQ(cell.value(QStringLiteral("fill")), label.value(QStringLiteral("fill")))
            << column.toStdString();
        EXPECT_EQ(cell.value(QStringLiteral("top")).toString(), QStringLiteral("medium"))
            << column.toStdString();
    }
    EXPECT_NE(label.value(QStringLiteral("fill")),
              xlsxprobe::cell(sheet, QStringLiteral("B7")).value(QStringLiteral("fill")));
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("A9")).isEmpty());
    // No department: an empty, striped text cell.
    const QJsonObject department = xlsxprobe::cell(sheet, QStringLiteral("C6"));
    EXPECT_TRUE(department.value(QStringLiteral("value")).isNull());
    EXPECT_EQ(department.value(QStringLiteral("fill")).toString(), QStringLiteral("FFEDEDF0"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("B6")), QStringLiteral("=김철수"));
    EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);
}

TEST_F(WorkbookTest, EmptyLedgerHasItsHeadThePremiumColumnsAndAZeroTotalRow) {
    const QJsonObject sheet = xlsxprobe::firstSheet(
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), {}),
        QStringLiteral("ledger-empty.xlsx"));
    expectCells(sheet, {
                           {"A3", QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  0명"), "s",
                            "General", "FFC7E0F9", "center"},
                           {"B5", QStringLiteral("합계"), "s", "General", "FFBEDBF8", "left"},
                           {"E5", QStringLiteral("0시간"), "s", "General", "FFBEDBF8", "right"},
                           {"I5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                           {"L5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                           {"AB5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                       });
    // Without payrolls the earnings are the three premiums a payslip always shows.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("I4")), QStringLiteral("연장수당"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("K4")), QStringLiteral("휴일수당"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("L4")), QStringLiteral("지급합계"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("AB4")), QStringLiteral("인건비"));
}

}  // namespace
