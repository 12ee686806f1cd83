/*
 * Builds each workbook with a few sample rows and checks how it would come out on paper.
 * workbooks() pairs a build function with the expected page setup of every sheet, and the first
 * three tests walk that table: one for paper, titles and breaks, one for light colours and the
 * font, one for the charts' proportions. The xlsx probes give the saved file back as JSON. The
 * last two tests build their own workbooks, to compare column widths and to have LibreOffice make
 * PDFs that pdfprobe reads. Each test starts with a dark theme bound, so a screen colour that
 * leaks into a sheet shows up.
 */
#include "document_samples.h"
#include "office_probe.h"
#include "pdf_probe.h"
#include "xlsx_page_probe.h"
#include "xlsx_probe.h"

#include "models/certificate_export_data.h"
#include "models/contract_export_data.h"
#include "services/documents/document_colours.h"
#include "services/documents/excel_paint.h"
#include "services/documents/hr_document_export.h"
#include "services/documents/hr_statistics_excel.h"
#include "services/documents/hr_stats_builder.h"
#include "services/documents/leave_allowance_export.h"
#include "services/documents/ops_export.h"
#include "services/documents/payslip_export.h"
#include "services/documents/severance_export.h"
#include "services/documents/tax_roster_export.h"
#include "services/documents/transfer_export.h"
#include "services/documents/year_end_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kCompany = QStringLiteral("펠모라상사");

// What one sheet's printed pages should be.
struct Page {
    // Entries are paired with the workbook's sheets by position, so they must stand in sheet
    // order; the name is then compared as well.
    const char *sheet;
    bool landscape;
    int pagesTall;          // 0: as many as needed
    const char *titleRows;  // the repeated header row, nullptr when none
    const char *header;     // the title in the page head
    bool a3 = false;        // A3 rather than A4: too wide for A4 at 7-point type
    bool bands = false;     // in bands of columns, the first two repeated
};

// The build is a function and not finished bytes, so it runs inside the test, after SetUp has
// bound the dark theme. The label also goes into the names of the files the tests save.
struct Workbook {
    const char *label;
    std::function<QByteArray()> build;
    std::vector<Page> pages;
};

// Rows take these names in turn. The width test counts on the five syllables of 경영지원팀 being the
// longest, so another name here can move its 13.25.
const QStringList kDepartments{QStringLiteral("경영지원팀"), QStringLiteral("개발팀"),
                               QStringLiteral("생산팀")};

// Makes n employees whose base and gross pay rise by 10,000 a row; the other amounts are fixed.
// The six deductions add up to the total of 389,550, so the figures agree with each other: row 30
// has a gross of 3,440,000 and a net of 3,050,450.
QList<LaborCostEmployeeRow> laborRows(int n) {
    QList<LaborCostEmployeeRow> rows;
    for (int i = 0; i < n; ++i) {
        LaborCostEmployeeRow r;
        r.employeeNo = QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        r.employeeName = QStringLiteral("직원%1").arg(i + 1);
        r.departmentName = kDepartments[i % 3];
        r.workDays = 21;
        r.basePay = 2'800'000 + 10'000 * i;
        r.grossPay = 3'150'000 + 10'000 * i;
        r.np = 141'750;
        r.hi = 111'660;
        r.ltc = 14'460;
        r.ei = 28'350;
        r.it = 84'850;
        r.lit = 8'480;
        r.totalDeduction = 389'550;
        r.netPay = r.grossPay - r.totalDeduction;
        r.npEr = 141'750;
        r.hiEr = 111'660;
        r.ltcEr = 14'460;
        r.eiEr = 28'350;
        r.eiStab = 7'870;
        r.wc = 22'050;
        rows.append(r);
    }
    return rows;
}

// The fixed sums are thirty times the amounts in laborRows: 30 x 389,550 is 11,686,500 in
// deductions, and 30 x 326,140 is 9,784,200 for the employer, which already contains the 661,500
// of wc. Gross grows by 500,000 a month, from 95,000,000 in January to 100,500,000 in December, so
// the months differ.
QList<LaborCostPeriod> monthTotals() {
    QList<LaborCostPeriod> months;
    for (int m = 1; m <= 12; ++m) {
        LaborCostPeriod p;
        p.year = 2025;
        p.month = m;
        p.employeeCount = 30;
        p.grossPay = 94'500'000 + 500'000 * m;
        p.fourInsurance = 8'886'600;
        p.totalDeduction = 11'686'500;
        p.netPay = p.grossPay - p.totalDeduction;
        p.employerInsurance = 9'784'200;
        p.wc = 661'500;
        months.append(p);
    }
    return months;
}

QList<RosterRow> rosterRows() {
    QList<RosterRow> rows;
    for (int i = 0; i < 3; ++i) {
        RosterRow r;
        r.employee = docsamples::employee();
        // The rows are the same sample employee apart from the number.
        r.employee.employeeNo = QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        rows.append(r);
    }
    return rows;
}

CertificateExportData certificate() {
    CertificateSources s;
    // This type is what makes the expected page head read 재직증명서.
    s.typeCode = QStringLiteral("EMPLOYMENT");
    s.company = docsamples::company();
    s.employee = docsamples::employee();
    s.issueDate = QStringLiteral("2025-03-04");
    s.purpose = QStringLiteral("은행 제출");
    return CertificateExportData::fromSources(s);
}

ContractExportData contract() {
    ContractSources s;
    s.company = docsamples::company();
    s.contract = docsamples::contract();
    s.employee = docsamples::employee();
    return ContractExportData::fromSources(s);
}

// A fixed day keeps the snapshot from changing with the date the test is run on.
HrStatsSnapshot statistics() { return HrStatsBuilder::sampleSnapshot(QDate(2026, 3, 5)); }

// Every workbook the program writes, with a few realistic rows.
std::vector<Workbook> workbooks() {
    // The lambdas below run after this function has returned, so they capture the company name by
    // value; a reference to this local would dangle.
    const QString c = kCompany;
    return {
        {"payslip",
         [] {
             return PayslipExport::buildExcel(
                 PayslipExportData::fromPayslip(docsamples::payslipSources()));
         },
         {{"급여명세서", false, 1, nullptr, "펠모라상사  급여명세서"}}},
        {"ledger",
         [c] {
             return PayslipExport::buildLedgerExcel(c, QStringLiteral("2025-02-10"),
                                                    QStringLiteral("2025.01"), laborRows(3));
         },
         {{"급여대장", true, 0, "$4:$4", "펠모라상사  급여대장", true, true}}},
        {"certificate",
         [] { return HrDocumentExport::buildCertificateExcel(certificate()); },
         {{"증명서", false, 1, nullptr, "펠모라상사  재직증명서"}}},
        {"contract",
         [] { return HrDocumentExport::buildContractExcel(contract()); },
         {{"근로계약서", false, 1, nullptr, nullptr}}},
        {"contract register",
         [c] {
             return HrDocumentExport::buildContractListExcel(c, {contract(), contract()});
         },
         {{"근로계약대장", true, 0, "$3:$3", "펠모라상사  근로계약대장", true}}},
        {"labour cost",
         [c] {
             // The chart colours are parameters here and are given as light ones, so the chart
             // does not depend on the bound theme.
             const ExcelChartColours paper{Qt::white, Qt::black, Qt::lightGray, Qt::darkGray};
             return OpsExport::laborCostExcel(c, 2025, 12, laborRows(3), monthTotals(), paper,
                                              QColor(0x1D4ED8), QColor(0x15803D));
         },
         {{"인건비", true, 0, "$4:$4", "펠모라상사  2025년 12월 인건비", true},
          // Eight columns and a chart under them: one portrait page, the chart uncut.
          {"월별합계", false, 1, nullptr, "펠모라상사  2025년 인건비 월별"}}},
        {"attendance",
         [c] {
             AttendanceRecord r;
             r.workDate = QStringLiteral("2025-03-04");
             r.employeeNo = QStringLiteral("E001");
             r.employeeName = QStringLiteral("홍길동");
             r.departmentName = QStringLiteral("경영지원팀");
             r.status = QStringLiteral("NORMAL");
             r.clockIn = QStringLiteral("09:00");
             r.clockOut = QStringLiteral("18:00");
             r.workMinutes = 480;
             return OpsExport::attendanceExcel(c, 2025, 3, {r, r, r});
         },
         {{"월근태", true, 0, "$3:$3", "펠모라상사  2025년 3월 근태"}}},
        {"audit",
         [] {
             // auditExcel takes no company, so the expected page head is the bare title "감사 로그".
             AuditLog e;
             e.createdAt = QStringLiteral("2025-03-04 10:00:00");
             e.actorUsername = QStringLiteral("admin");
             e.action = QStringLiteral("UPDATE");
             e.entityType = QStringLiteral("employee");
             e.entityId = 12;
             e.detail = QStringLiteral("부서를 개발팀에서 경영지원팀으로 바꿨습니다.");
             return OpsExport::auditExcel({e, e});
         },
         {{"감사로그", true, 0, "$4:$4", "감사 로그"}}},
        {"roster",
         [] { return OpsExport::rosterExcel(docsamples::company(), false, rosterRows()); },
         {{"근로자명부", true, 0, "$5:$5", "펠모라상사  근로자 명부"}}},
        {"roster with personal data",
         [] { return OpsExport::rosterExcel(docsamples::company(), true, rosterRows()); },
         {{"근로자명부", true, 0, "$5:$5", "펠모라상사  근로자 명부"}}},
        {"insurance roster",
         [c] {
             InsuranceRosterRow r;
             r.event = QStringLiteral("취득");
             r.employeeNo = QStringLiteral("E001");
             r.employeeName = QStringLiteral("홍길동");
             r.eventDate = QStringLiteral("2025-03-02");
             return TaxRosterExport::insuranceExcel(c, QStringLiteral("2025-03-01"),
                                                    QStringLiteral("2025-03-31"), {r, r});
         },
         {{"취득상실", true, 0, "$4:$4", "펠모라상사  4대보험 취득·상실 명부"}}},
        {"withholding",
         [c] {
             return TaxRosterExport::withholdingExcel(c, 2025, 3, QStringLiteral("CONFIRMED"),
                                                      laborRows(3));
         },
         {{"원천징수부", true, 0, "$4:$4", "펠모라상사  2025년 3월 갑종근로소득 원천징수부"}}},
        {"transfer",
         [c] {
             const TransferRow r{QStringLiteral("E001"),
                                 QStringLiteral("홍길동"),
                                 QStringLiteral("국민은행"),
                                 QStringLiteral("004"),
                                 QStringLiteral("123-456"),
                                 QStringLiteral("홍길동"),
                                 2'700'000};
             return TransferExport::buildExcel(c, QStringLiteral("2025-04-10"),
                                               QStringLiteral("2025.03"), {r, r});
         },
         {{"이체목록", false, 0, "$4:$4", "펠모라상사  이체 목록"}}},
        {"severance",
         [c] {
             // The fields not set here keep their defaults; the page setup is what counts, not the
             // figures.
             SeveranceSettlement s;
             s.employeeNo = QStringLiteral("E001");
             s.employeeName = QStringLiteral("홍길동");
             s.kind = QStringLiteral("FINAL");
             s.asOfDate = QStringLiteral("2025-03-31");
             s.result.amount = 12'345'678;
             return SeveranceExport::buildExcel(c, {s});
         },
         {{"퇴직금", true, 0, "$4:$4", "펠모라상사  퇴직금 산정"}}},
        {"leave allowance",
         [c] {
             LeaveAllowanceSettlement s;
             s.employeeName = QStringLiteral("홍길동");
             s.year = 2025;
             s.result.amount = 1'234'560;
             return LeaveAllowanceExport::buildExcel(c, {s});
         },
         {{"연차수당", true, 0, "$4:$4", "펠모라상사  연차수당 산정"}}},
        {"year end",
         [c] {
             YearEndSettlement s;
             s.employeeName = QStringLiteral("홍길동");
             return YearEndExport::buildExcel(c, 2024, {s});
         },
         {{"연말정산", true, 0, "$4:$4", "펠모라상사  2024년 연말정산", true}}},
        {"statistics",
         [c] {
             // The black preset goes in on purpose: the charts on these sheets must still get a
             // light background, which the picture check in the second test looks at.
             return HrStatisticsExcel::build(AppTheme::presetById(QStringLiteral("black")), c,
                                             statistics(), true);
         },
         {{"요약", false, 0, nullptr, "펠모라상사  인사·급여 통계"},
          // A chart wider than a portrait page at 7-point type turns the page.
          {"월별", true, 1, nullptr, "월별 인건비"},
          {"부서", false, 1, nullptr, "부서별 인원"},
          {"고용형태", true, 1, nullptr, "고용형태별 인원"},
          {"근태", true, 1, nullptr, "최근 90일 근태"},
          {"부서급여", true, 1, nullptr, "최근 급여월 부서별 총지급"}}},
    };
}

// A cell inside a merged range other than its first ("B1" in "A1:E1"); merges span one row.
bool coveredByMerge(const QJsonObject &sheet, const QString &name) {
    static const QRegularExpression a1(QStringLiteral(R"(^([A-Z]+)(\d+)$)"));
    // Reads column letters as a number in base 26 with A as 1, so "Z" is 26 and "AB" is 1 x 26 + 2
    // = 28.
    const auto column = [](const QString &letters) {
        int n = 0;
        for (const QChar c : letters) n = n * 26 + (c.unicode() - 'A' + 1);
        return n;
    };
    const auto at = a1.match(name);
    for (const QJsonValue &merge : sheet.value(QStringLiteral("merges")).toArray()) {
        const QStringList ends = merge.toString().split(QLatin1Char(':'));
        const auto first = a1.match(ends.value(0));
        const auto last = a1.match(ends.value(1));
        // Rows are compared as text, and a merge in another row cannot cover this cell.
        if (at.captured(2) != first.captured(2)) continue;
        const int c = column(at.captured(1));
        // The first cell is left out because it carries the style of the merge. For "B4:D4", C4
        // (3) and D4 (4) are covered, while B4 (2) is not.
        if (c > column(first.captured(1)) && c <= column(last.captured(1))) return true;
    }
    return false;
}

// Workbooks are saved from a dark screen here: paper must come out light all the same.
class WorkbookPrintTest : public ::testing::Test {
protected:
    // The binding is static, so each test sets it again and does not rely on what an earlier test
    // left.
    void SetUp() override { ExcelPaint::bind(AppTheme::presetById(QStringLiteral("black"))); }
};

// A4 one page wide while the smallest type stays at 7 points; wider on A3, and wider still in
// bands of columns at a set scale.
TEST_F(WorkbookPrintTest, EveryWorkbookPrintsOnItsPaperUnderItsTitle) {
    for (const Workbook &w : workbooks()) {
        SCOPED_TRACE(w.label);
        const QJsonArray sheets =
            xlsxpage::sheets(w.build(), QStringLiteral("print-%1.xlsx").arg(w.label));
        // The loop uses the same index for the sheets and for w.pages, so unequal lengths must end
        // the test before it starts.
        ASSERT_EQ(sheets.size(), qsizetype(w.pages.size()));
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            const QJsonObject s = sheets[i].toObject();
            const Page &p = w.pages[i];
            SCOPED_TRACE(p.sheet);
            EXPECT_EQ(s.value(QStringLiteral("title")).toString(), QString::fromUtf8(p.sheet));
            // Spreadsheet files number their paper sizes: 8 is A3 and 9 is A4. Going through
            // QVariant accepts the number whether the JSON holds it as a number or as text.
            EXPECT_EQ(s.value(QStringLiteral("paper")).toVariant().toInt(), p.a3 ? 8 : 9);
            EXPECT_EQ(s.value(QStringLiteral("orientation")).toString(),
                      p.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
            // The two ways of scaling exclude each other. Fitting to one page width leaves no use
            // for column breaks, so a sheet in bands has a fixed scale and breaks of its own, and
            // every other sheet has the fit and no breaks.
            if (p.bands) {
                EXPECT_FALSE(s.value(QStringLiteral("fitToPage")).toBool());
                // 7 points over the 9-point note.
                EXPECT_GE(s.value(QStringLiteral("scale")).toInt(), 78);
                // 7 / 9 is 77.8 %, so 78 is the smallest whole scale that keeps the note at 7
                // points. Above 100 the sheet would be enlarged, which bands never need.
                EXPECT_LE(s.value(QStringLiteral("scale")).toInt(), 100);
                EXPECT_FALSE(s.value(QStringLiteral("colBreaks")).toArray().isEmpty());
                // The first two columns hold the employee number and name, so every band still
                // tells whose row it is.
                EXPECT_EQ(s.value(QStringLiteral("titleCols")).toString(), QStringLiteral("$A:$B"));
            } else {
                EXPECT_TRUE(s.value(QStringLiteral("fitToPage")).toBool());
                EXPECT_EQ(s.value(QStringLiteral("fitWidth")).toInt(), 1);
                EXPECT_EQ(s.value(QStringLiteral("fitHeight")).toInt(), p.pagesTall);
                EXPECT_TRUE(s.value(QStringLiteral("colBreaks")).toArray().isEmpty());
            }
            // A sheet without a repeated header must have no title rows set at all, hence the
            // empty text for nullptr.
            EXPECT_EQ(s.value(QStringLiteral("titleRows")).toString(),
                      p.titleRows ? QString::fromLatin1(p.titleRows) : QString());
            EXPECT_TRUE(s.value(QStringLiteral("centred")).toBool());
            if (p.header) {
                EXPECT_EQ(s.value(QStringLiteral("header")).toString(),
                          QString::fromUtf8(p.header));
                EXPECT_EQ(s.value(QStringLiteral("headerFont")).toString(),
                          QStringLiteral("맑은 고딕,Bold"));
            } else {
                // The contract's title names the contract: it leads the head too.
                EXPECT_TRUE(s.value(QStringLiteral("header"))
                                .toString()
                                .startsWith(QStringLiteral("펠모라상사  ")));
            }
        }
    }
}

TEST_F(WorkbookPrintTest, EveryWorkbookIsLightPaperInTheKoreanFaceOnADarkScreen) {
    for (const Workbook &w : workbooks()) {
        SCOPED_TRACE(w.label);
        // Built once and read twice: xlsxprobe gives the cells with their styles, xlsxpage the
        // pictures.
        const QByteArray xlsx = w.build();
        for (const QJsonValue &value : xlsxprobe::sheets(xlsx, QStringLiteral("paper.xlsx"))) {
            const QJsonObject cells = value.toObject().value(QStringLiteral("cells")).toObject();
            // Cells are keyed by their name, such as "A1", and the checks below use that key to
            // find merged cells and the title band.
            for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
                const QJsonObject look = cell.value().toObject();
                SCOPED_TRACE(cell.key().toStdString());
                // The reader gives the covered cells of a merge no style of their own.
                if (coveredByMerge(value.toObject(), cell.key())) continue;
                EXPECT_EQ(look.value(QStringLiteral("font")).toString(),
                          QStringLiteral("맑은 고딕"));
                // The title band is the accent; every other fill is paper-light.
                const QString fill = look.value(QStringLiteral("fill")).toString();
                if (cell.key() == QStringLiteral("A1") || fill.isEmpty()) continue;
                // The fill comes as alpha, red, green, blue in hex, and QColor wants "#RRGGBB":
                // "FFF3F4F6" loses its first two digits and becomes "#F3F4F6". Luminance runs from
                // 0 for black to 1 for white, so a dark theme's fill falls below the limit.
                EXPECT_GT(AppTheme::relativeLuminance(QColor(QLatin1Char('#') + fill.mid(2))), 0.5)
                    << fill.toStdString();
            }
        }
        for (const QJsonValue &sheet : xlsxpage::sheets(xlsx, QStringLiteral("paper.xlsx"))) {
            for (const QJsonValue &picture :
                 sheet.toObject().value(QStringLiteral("pictures")).toArray()) {
                const QColor background(
                    picture.toObject().value(QStringLiteral("background")).toString());
                // Stricter than for cells, since a chart's background covers a large area of the
                // page.
                EXPECT_GT(AppTheme::relativeLuminance(background), 0.8)
                    << background.name().toStdString();
            }
        }
    }
}

// Pictures keep the 960 x 420 of their drawing: as large as their anchor allows, never stretched.
TEST_F(WorkbookPrintTest, ChartsKeepTheirProportions) {
    // The labour cost and the statistics carry charts: a read that finds none checks nothing.
    int pictures = 0;
    for (const Workbook &w : workbooks()) {
        for (const QJsonValue &sheet :
             xlsxpage::sheets(w.build(), QStringLiteral("charts-%1.xlsx").arg(w.label))) {
            for (const QJsonValue &value :
                 sheet.toObject().value(QStringLiteral("pictures")).toArray()) {
                const QJsonObject picture = value.toObject();
                ++pictures;
                SCOPED_TRACE(
                    std::string(w.label) + " / " +
                    sheet.toObject().value(QStringLiteral("title")).toString().toStdString());
                EXPECT_EQ(picture.value(QStringLiteral("size")).toArray().toVariantList(),
                          QVariantList({960, 420}));
                // The extent is the size on the sheet in EMU, 9,525 to a pixel. Full width is 960
                // x 9,525 = 9,144,000, so the two-thirds limit below comes to 6,096,000.
                const QJsonArray extent = picture.value(QStringLiteral("extent")).toArray();
                ASSERT_EQ(extent.size(), 2);
                const double ratio = extent[0].toDouble() / extent[1].toDouble();
                // 960 / 420 is about 2.286. The tolerance leaves room for rounding to whole units
                // but not for a visible stretch.
                EXPECT_NEAR(ratio, 960.0 / 420.0, 0.01);
                // Shown at least at two thirds of its size: readable on the sheet.
                EXPECT_GT(extent[0].toDouble(), 960 * 9525 * 2 / 3);
                EXPECT_EQ(picture.value(QStringLiteral("from")).toArray().at(0).toInt(), 0);
            }
        }
    }
    EXPECT_GT(pictures, 0);
}

// Columns are as wide as what they hold: the title merged over the table widens none of them.
TEST_F(WorkbookPrintTest, ColumnWidthsFollowTheirOwnCellsNotTheTitleAboveThem) {
    const auto widthsOf = [](const QByteArray &xlsx, int sheet) {
        return xlsxpage::sheets(xlsx, QStringLiteral("widths.xlsx"))
            .at(sheet)
            .toObject()
            .value(QStringLiteral("widths"))
            .toObject();
    };
    // `sheet` counts from 0 in workbook order and `column` is the letter under which the probe
    // lists the width.
    struct Width {
        const char *label;
        QByteArray xlsx;
        int sheet;
        const char *column;
        double width;  // as typed in a spreadsheet
    };
    // Thirty rows are needed here: the two-digit name 직원30 sets the width of the name column, and
    // with three rows it would be narrower.
    const QByteArray ledger = PayslipExport::buildLedgerExcel(
        kCompany, QStringLiteral("2025-02-10"), QStringLiteral("2025.01"), laborRows(30));
    const QByteArray labour =
        OpsExport::laborCostExcel(kCompany, 2025, 12, laborRows(3), monthTotals(),
                                  {Qt::white, Qt::black, Qt::gray, Qt::gray}, Qt::blue, Qt::green);
    const QByteArray stats = HrStatisticsExcel::build(AppTheme::presetById(QStringLiteral("white")),
                                                      kCompany, statistics(), true);
    // The expected widths follow from 2.05 for a syllable, 1.05 for a digit and 3 as a margin: 2 x
    // 2.05 + 2 x 1.05 + 3 = 9.2, and 5 x 2.05 + 3 = 13.25. No column goes below 8.
    const Width widths[] = {
        // 사번 "E001": the shortest width, no longer 42 for the title and section above.
        {"ledger 사번", ledger, 0, "A", 8},
        // 직원30: 2 syllables and 2 digits, 6.2 + 3.
        {"ledger 성명", ledger, 0, "B", 9.2},
        // 경영지원팀: 5 syllables, 10.25 + 3.
        {"ledger 부서", ledger, 0, "C", 13.25},
        {"labour cost 사번", labour, 0, "A", 8},
        {"labour cost 월", labour, 1, "A", 8},
        // 부서 sheet: 고객지원팀 fits its title "부서별 인원" over two columns without widening.
        {"statistics 부서", stats, 2, "A", 13.25},
    };
    for (const Width &w : widths) {
        SCOPED_TRACE(w.label);
        // Turns a typed width into the one stored in the file, which counts 7 pixels to a digit,
        // adds 5 pixels of padding and is cut to 1/256 steps. For 8 that is 56 + 5 = 61 pixels, 61
        // / 7 x 256 = 2230.86, cut to 2230, so 8.7109375; for 13.25 it is 93 + 5 = 98 pixels,
        // exactly 14.
        const double typed = std::floor((std::floor(w.width * 7 + 0.5) + 5) / 7 * 256) / 256;
        EXPECT_NEAR(widthsOf(w.xlsx, w.sheet).value(QString::fromLatin1(w.column)).toDouble(),
                    typed, 1e-9);
    }
}

// LibreOffice prints what a clerk files: the labour cost on a page per sheet, its employees on
// A3 with no word smaller than 7 points and its chart unstretched, the payslip on one portrait
// page. The ledger's own prints are in payroll_ledger_print_test.cpp.
TEST_F(WorkbookPrintTest, LibreOfficePrintsTheLabourCostAndPayslipAsSetUp) {
    const auto save = [](const QByteArray &xlsx, const char *name) {
        return officeprobe::saveWorkbook(xlsx, QString::fromLatin1(name));
    };
    // Both files are converted in one call, and the PDFs are used in the order of the list:
    // pdfs[0] is the labour cost, pdfs[1] the payslip.
    const QStringList pdfs = officeprobe::toPdf({
        save(OpsExport::laborCostExcel(kCompany, 2025, 12, laborRows(30), monthTotals(),
                                       {Qt::white, Qt::black, Qt::gray, Qt::gray}, Qt::blue,
                                       Qt::green),
             "print-labour-cost.xlsx"),
        save(
            PayslipExport::buildExcel(PayslipExportData::fromPayslip(docsamples::payslipSources())),
            "print-payslip.xlsx"),
    });
    ASSERT_EQ(pdfs.size(), 2);
    // The probes below need a file to read, so an empty path ends the test here instead of causing
    // a row of misleading failures.
    for (const QString &pdf : pdfs) ASSERT_FALSE(pdf.isEmpty());

    // One page per sheet: the employees on A3 landscape, the months and chart on A4 portrait.
    EXPECT_EQ(pdfprobe::pageCount(pdfs[0]), 2);
    // pdfinfo gives the size of the first page, here the employee sheet. A3 on its side is 420 x
    // 297 mm, which is 1190.55 x 841.89 points.
    const QString info = pdfprobe::info(pdfs[0]);
    EXPECT_TRUE(info.contains(QStringLiteral("1190.55 x 841.89"))) << info.toStdString();
    // Finding the last of the thirty employees and the last column on the same page shows that the
    // table was cut in neither direction.
    const QString labour = pdfprobe::layoutPages(pdfs[0]).value(0);
    EXPECT_TRUE(labour.contains(QStringLiteral("직원30")));
    EXPECT_TRUE(labour.contains(QStringLiteral("산재")));  // the last column is on the page
    const QList<pdfprobe::Word> words = pdfprobe::words(pdfs[0]);
    ASSERT_FALSE(words.isEmpty());
    for (const pdfprobe::Word &word : words) {
        // The height of the word's box, in points, serves as the measure of its type size, after
        // the page scaling has been applied.
        EXPECT_GE(word.yMax - word.yMin, 7.0)
            << "page " << word.page << ": " << word.text.toStdString();
    }
    // The chart drawn with the same density both ways.
    const QStringList images = pdfprobe::imageLines(pdfs[0]);
    ASSERT_FALSE(images.isEmpty());
    for (const QString &line : images) {
        // In a pdfimages line field 0 is the page, and fields 12 and 13 are the horizontal and
        // vertical resolution, which is why at least 14 fields are needed. Equal resolutions mean
        // the picture was scaled by the same factor both ways; a difference of up to 2 allows for
        // rounding. Page 2 is the monthly sheet that carries the chart.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 14) << line.toStdString();
        EXPECT_EQ(fields[0], QStringLiteral("2")) << line.toStdString();
        EXPECT_NEAR(fields[12].toDouble(), fields[13].toDouble(), 2) << line.toStdString();
    }

    EXPECT_EQ(pdfprobe::pageCount(pdfs[1]), 1);
    EXPECT_TRUE(pdfprobe::isA4(pdfs[1]));
    // Nothing is checked on these pictures; they stay in the output folder for a look at the pages
    // by eye.
    pdfprobe::renderFirstPage(pdfs[0], QStringLiteral("print-labour-cost"));
    pdfprobe::renderFirstPage(pdfs[1], QStringLiteral("print-payslip"));
}

}  // namespace
