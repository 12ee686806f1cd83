#include "document_samples.h"
#include "xlsx_page_probe.h"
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
    QStringList merged = merges(sheet);
    merged.sort();
    EXPECT_EQ(merged,
              (QStringList{"A1:E1", "A29:E29", "A2:B2", "A3:E3", "A4:B4", "A5:E5", "C4:E4"}));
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

    // Sizes from the autofit pass. Column A: the employer block's header "회사부담(산재 포함)",
    // 19.55 + 3 (the head's lines and the closing note are merged over the columns and widen
    // none); column B: the payslip number, 20 ASCII characters: 21 + 3; column D: the period
    // "2025-01-01 ~ 2025-01-31", 24.15 + 3.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("A")).toDouble(), fileWidth(22.55));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("B")).toDouble(), fileWidth(24));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("D")).toDouble(), fileWidth(27.15));
    const QJsonObject heights = sheet.value(QStringLiteral("heights")).toObject();
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("1")).toDouble(), 28.0);   // title, one line
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("13")).toDouble(), 16.0);  // a line row
    // The closing note: 82.45 units on one line of its five merged columns.
    EXPECT_DOUBLE_EQ(heights.value(QStringLiteral("29")).toDouble(), 16.0);
    EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);
}

// The head's long lines (the payslip number, the business number, the phone and the address)
// run over the columns below them: the columns of labels and amounts stay as narrow as those,
// and the form prints on a portrait page like its PDF.
TEST_F(WorkbookTest, APayslipWorkbookKeepsItsColumnsToTheirContentsAndPrintsPortrait) {
    PayslipSources sources = docsamples::payslipSources();
    sources.company.address =
        QStringLiteral("서울특별시 강남구 테헤란로 427, 위워크타워 10층 1001호 (삼성동)");
    sources.payProfile = docsamples::payProfile();
    sources.bankAccount = docsamples::bankAccount();
    const QByteArray bytes = PayslipExport::buildExcel(PayslipExportData::fromPayslip(sources));
    const QJsonObject sheet = xlsxprobe::firstSheet(bytes, QStringLiteral("payslip-widths.xlsx"));
    for (const char *range : {"A2:B2", "A4:B4", "C4:E4", "A5:E5"})
        EXPECT_TRUE(merges(sheet).contains(QString::fromLatin1(range))) << range;
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A5")), sources.company.address);
    // Column A: its widest own text is the employer block's header "회사부담(산재 포함)", 19.55
    // + 3; column B: the insurances "국민·건강·요양·고용", 21.2 + 3.
    const QJsonObject widths = sheet.value(QStringLiteral("widths")).toObject();
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("A")).toDouble(), fileWidth(22.55));
    EXPECT_DOUBLE_EQ(widths.value(QStringLiteral("B")).toDouble(), fileWidth(24.2));
    const QJsonArray pages = xlsxpage::sheets(bytes, QStringLiteral("payslip-widths-page.xlsx"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].toObject().value(QStringLiteral("orientation")).toString(),
              QStringLiteral("portrait"));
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
    r.hireDate = QStringLiteral("2021-04-01");
    r.workDays = 21;
    r.daysWorked = 21;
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
    QList<LaborCostEmployeeRow> rows{
        ledgerRow("E001", "홍길동", QStringLiteral("경영지원팀"),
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
    // Two days of annual leave among 21 paid days; the monthly wage over 209 hours.
    rows[0].jobTitle = QStringLiteral("급여 담당");
    rows[0].daysWorked = 19;
    rows[0].paidLeaveDays = 2;
    rows[0].wageBasis =
        WageBasis{.monthlyBase = 2800000, .ordinaryHourly = 13397, .weeklyHours = 40};
    rows[1].wageBasis = WageBasis{
        .hourly = true, .hourlyRate = 10030, .ordinaryHourly = 10030, .weeklyHours = 22.5};
    // No wage term: its basis stays empty. Half a day of leave.
    rows[2].daysWorked = 20.5;
    rows[2].paidLeaveDays = 0.5;
    return rows;
}

// Who the worker is and the wage basis lead, the days and hours follow, then one column per
// earning of the month, each employee's earnings in their own order, before 지급합계.
TEST_F(WorkbookTest, LedgerStatesTheWageBasisDaysAndHoursBeforeTheEarnings) {
    const QByteArray xlsx =
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), ledgerRows());
    const QJsonObject sheet = xlsxprobe::firstSheet(xlsx, QStringLiteral("ledger.xlsx"));
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("급여대장"));
    EXPECT_EQ(merges(sheet), (QStringList{QStringLiteral("A1:AM1"), QStringLiteral("A2:AM2"),
                                          QStringLiteral("A3:AM3")}));
    const QStringList headers{
        "사번",       "성명",       "부서",           "담당업무",   "입사일",       "월 기본급",
        "시급",       "통상시급",   "주소정근로시간", "근로일수",   "유급휴가일수", "근로시간",
        "연장시간",   "야간시간",   "휴일시간",       "기본급",     "주휴수당",     "식대",
        "연장수당",   "야간수당",   "휴일수당",       "특별상여",   "지급합계",     "공제합계",
        "실지급액",   "국민연금",   "건강보험",       "장기요양",   "고용보험",     "소득세",
        "지방소득세", "국민(회사)", "건강(회사)",     "요양(회사)", "고용(회사)",   "고용안정",
        "산재",       "회사부담합", "인건비"};
    const auto columnName = [](int index) {
        QString name;
        for (int n = index + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
        return name;
    };
    for (int i = 0; i < headers.size(); ++i) {
        EXPECT_EQ(xlsxprobe::text(sheet, columnName(i) + QStringLiteral("4")), headers[i])
            << columnName(i).toStdString();
    }
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("AN4")).isEmpty());

    expectCells(sheet,
                {
                    {"A3", QStringLiteral("근로자 부담 · 회사 부담 · 인건비 합계  3명"), "s",
                     "General", "FFC7E0F9", "center"},
                    {"D5", QStringLiteral("급여 담당"), "s", "General", "FFFFFFFF", "left"},
                    {"E5", QStringLiteral("2021-04-01"), "s", "General", "FFFFFFFF", "left"},
                    {"F5", 2800000, "n", "#,##0", "FFFFFFFF", "right"},
                    {"H5", 13397, "n", "#,##0", "FFFFFFFF", "right"},
                    {"I5", 40, "n", "General", "FFFFFFFF", "right"},
                    {"G6", 10030, "n", "#,##0", "FFEDEDF0", "right"},
                    {"I6", 22.5, "n", "General", "FFEDEDF0", "right"},
                    // Days worked leave the paid leave out; whole days print without decimals.
                    {"J5", 19, "n", "General", "FFFFFFFF", "right"},
                    {"K5", 2, "n", "General", "FFFFFFFF", "right"},
                    {"J7", 20.5, "n", "General", "FFFFFFFF", "right"},
                    // Hours as durations that sum, shown as hours and minutes.
                    {"L5", 10560, "d", "[h]:mm", "FFFFFFFF", "right"},
                    {"M5", 90, "d", "[h]:mm", "FFFFFFFF", "right"},
                    {"N6", 45, "d", "[h]:mm", "FFEDEDF0", "right"},
                    {"O7", 480, "d", "[h]:mm", "FFFFFFFF", "right"},
                    {"P5", 2800000, "n", "#,##0", "FFFFFFFF", "right"},
                    // An earning the employee does not have is 0, not empty.
                    {"Q5", 0, "n", "#,##0", "FFFFFFFF", "right"},
                    {"Q6", 150000, "n", "#,##0", "FFEDEDF0", "right"},
                    {"R5", 200000, "n", "#,##0", "FFFFFFFF", "right"},
                    {"V7", 300000, "n", "#,##0", "FFFFFFFF", "right"},
                    {"W5", 3021531, "n", "#,##0", "FFFFFFFF", "right"},
                    {"AL6", 1230, "n", "#,##0", "FFEDEDF0", "right"},
                    {"AM6", 2506230, "n", "#,##0", "FFEDEDF0", "right"},
                });
    // A wage the worker is not paid by, and the basis of one without a wage term, stay empty.
    for (const char *empty : {"G5", "F6", "F7", "G7", "H7", "I7", "D6"}) {
        const QJsonObject cell = xlsxprobe::cell(sheet, QString::fromLatin1(empty));
        EXPECT_TRUE(cell.value(QStringLiteral("value")).isNull()) << empty;
        EXPECT_FALSE(cell.isEmpty()) << empty;
    }

    // The total row sums the days, the hours, every money column and the premiums, not the wage
    // basis, and is styled across the whole row.
    const std::pair<const char *, QVariant> totals[] = {
        {"B8", QStringLiteral("합계")},
        {"J8", 60.5},
        {"K8", 2.5},
        {"L8", 28190},
        {"M8", 90},
        {"N8", 45},
        {"O8", 480},
        {"P8", 6800000},
        {"Q8", 150000},
        {"R8", 250000},
        {"S8", 21531},
        {"T8", 5000},
        {"U8", 80000},
        {"V8", 300000},
        {"W8", 7606531},
        {"X8", 60000},
        {"Y8", 7546531},
        {"Z8", 300},
        {"AD8", 45090},
        {"AF8", 3000},
        {"AG8", 600},
        {"AK8", 90},
        {"AL8", 3690},
        {"AM8", 7610221},
    };
    for (const auto &[cell, value] : totals) {
        EXPECT_EQ(xlsxprobe::cell(sheet, QString::fromLatin1(cell))
                      .value(QStringLiteral("value"))
                      .toVariant(),
                  value)
            << cell;
    }
    for (const char *basis : {"F8", "G8", "H8", "I8"}) {
        EXPECT_TRUE(xlsxprobe::cell(sheet, QString::fromLatin1(basis))
                        .value(QStringLiteral("value"))
                        .isNull())
            << basis;
    }
    EXPECT_EQ(xlsxprobe::cell(sheet, QStringLiteral("L8")).value(QStringLiteral("format")),
              QStringLiteral("[h]:mm"));
    EXPECT_EQ(xlsxprobe::cell(sheet, QStringLiteral("J8")).value(QStringLiteral("format")),
              QStringLiteral("General"));
    const QJsonObject label = xlsxprobe::cell(sheet, QStringLiteral("B8"));
    for (int i = 0; i < headers.size(); ++i) {
        const QJsonObject cell = xlsxprobe::cell(sheet, columnName(i) + QStringLiteral("8"));
        EXPECT_EQ(cell.value(QStringLiteral("fill")), label.value(QStringLiteral("fill")))
            << columnName(i).toStdString();
        EXPECT_EQ(cell.value(QStringLiteral("top")).toString(), QStringLiteral("medium"))
            << columnName(i).toStdString();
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
    // The hour columns are measured by their hours and minutes ("469:50"), not by the fraction of
    // a day they hold: as wide as their header, 근로시간.
    EXPECT_EQ(sheet.value(QStringLiteral("widths")).toObject().value(QStringLiteral("L")),
              fileWidth(11.2));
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
                           {"J5", 0, "n", "General", "FFBEDBF8", "right"},
                           {"L5", 0, "d", "[h]:mm", "FFBEDBF8", "right"},
                           {"P5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                           {"S5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                           {"AI5", 0, "n", "#,##0", "FFBEDBF8", "right"},
                       });
    // Without payrolls the earnings are the three premiums a payslip always shows.
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("P4")), QStringLiteral("연장수당"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("R4")), QStringLiteral("휴일수당"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("S4")), QStringLiteral("지급합계"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("AI4")), QStringLiteral("인건비"));
}

}  // namespace
