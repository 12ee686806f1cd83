/*
 * Checks the list workbooks, from attendance to year-end settlement, by building them from made-up
 * records and reading them back through the xlsx probe. cases() pairs each export with the sheet
 * name, title, note, header and name column it should show, and one test walks that table with
 * zero and three records. The other tests take a single list and check its totals, chart, merged
 * ranges or empty cells. The records of the table begin with a name like a formula, which the
 * exports must store as text. The fixture binds the colours before each test.
 */
#include "document_samples.h"
#include "xlsx_probe.h"

#include "services/documents/excel_paint.h"
#include "services/documents/leave_allowance_export.h"
#include "services/documents/ops_export.h"
#include "services/documents/severance_export.h"
#include "services/documents/tax_roster_export.h"
#include "services/documents/transfer_export.h"
#include "services/documents/year_end_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A name that a spreadsheet would run as a formula if it were written as one; the lists must keep
// it as plain text, letter for letter.
const QString kName = QStringLiteral("=HYPERLINK(\"x\")");
// Plain fixed colours: the tests look at where the chart stands, not at how it looks.
const ExcelChartColours kColours{Qt::white, Qt::black, Qt::lightGray, Qt::darkGray};

// n records of each kind, the first named like a formula.
template <typename Record>
QList<Record> records(int n, const std::function<void(Record &, int)> &fill) {
    // Callers name the record type themselves, because it cannot be deduced from a lambda passed
    // as a std::function.
    QList<Record> list;
    for (int i = 0; i < n; ++i) {
        // The braces set plain numbers to zero, so a total holds just what `fill` puts in.
        Record r{};
        fill(r, i);
        list.append(r);
    }
    return list;
}

QString nameOf(int i) { return i == 0 ? kName : QStringLiteral("직원%1").arg(i); }

QList<LaborCostEmployeeRow> laborRows(int n) {
    return records<LaborCostEmployeeRow>(n, [](LaborCostEmployeeRow &r, int i) {
        r.employeeNo = QStringLiteral("E%1").arg(i + 1);
        r.employeeName = nameOf(i);
        // The index makes the rows differ: for three, gross is 9,000,000 + 0 + 1 + 2 = 9,000,003
        // and net 8,100,003. A total that repeats one row would miss it.
        r.grossPay = 3'000'000 + i;
        r.totalDeduction = 300'000;
        r.netPay = 2'700'000 + i;
        // Each employer part has its own size, so a missing one shows in the sum: 100 + 20 + 3 + 4
        // + 5 = 132, with wc kept apart.
        r.npEr = 100;
        r.hiEr = 20;
        r.ltcEr = 3;
        r.eiEr = 4;
        r.eiStab = 5;
        r.wc = 6;
    });
}

QList<RosterRow> rosterRows(int n) {
    return records<RosterRow>(n, [](RosterRow &r, int i) {
        // Each row is the same sample employee apart from the name, so a test changes just the
        // fields it looks at.
        r.employee = docsamples::employee();
        r.employee.name = nameOf(i);
    });
}

// One row of the table test: how to build the workbook, and what its fixed cells must say.
struct Case {
    const char *label;
    // Makes the workbook with the given number of records, the first of which must carry kName.
    std::function<QByteArray(int)> build;
    const char *sheet;
    const char *title;
    const char *note;      // nullptr when the sheet has none
    // 3 when there is no note, 4 below a note, and 5 for the roster, whose row 3 holds the head
    // count.
    int headerRow;         // 1-based
    const char *header;    // first header
    const char *nameCell;  // column letter of the name in a data row
};

// At namespace scope, so the lambdas below can use it without capturing it.
const CompanyProfile kCompany = docsamples::company();

std::vector<Case> cases() {
    // Captured by value in the lambdas, which run after this function has returned.
    const QString c = kCompany.name;
    return {
        {"attendance",
         [c](int n) {
             return OpsExport::attendanceExcel(
                 c, 2025, 3, records<AttendanceRecord>(n, [](AttendanceRecord &r, int i) {
                     // The day is one digit after a fixed zero, so this builder serves up to seven
                     // records: i = 6 gives 2025-03-09.
                     r.workDate = QStringLiteral("2025-03-0%1").arg(i + 3);
                     r.employeeName = nameOf(i);
                     r.status = QStringLiteral("NORMAL");
                 }));
         },
         "월근태", "펠모라상사  2025년 3월 근태", nullptr, 3, "근무일", "C"},
        {"audit",
         [](int n) {
             return OpsExport::auditExcel(records<AuditLog>(n, [](AuditLog &r, int i) {
                 r.createdAt = QStringLiteral("2025-03-04 10:00:00");
                 // The actor carries the formula-like name, since column B of this list shows who
                 // acted.
                 r.actorUsername = nameOf(i);
                 r.action = QStringLiteral("UPDATE");
                 r.entityType = QStringLiteral("employee");
             }));
         },
         "감사로그", "감사 로그", "%1건 · 민감값은 포함하지 않습니다.", 4, "시각", "B"},
        {"labour cost",
         [c](int n) {
             // No month totals are passed: this case looks at the staff sheet alone, and the
             // monthly sheet has its own test.
             return OpsExport::laborCostExcel(c, 2025, 3, laborRows(n), {}, kColours, Qt::blue,
                                              Qt::green);
         },
         "인건비", "펠모라상사  2025년 3월 인건비",
         "사원별 지급·공제·회사부담 · 월별 합계·그래프는 「월별합계」 시트", 4, "사번", "B"},
        {"roster", [](int n) { return OpsExport::rosterExcel(kCompany, false, rosterRows(n)); },
         "근로자명부", "펠모라상사  근로자 명부",
         "사업자 123-45-67890  ·  서울특별시 중구 세종대로 110  ·  02-1234-5678  ·  대표 김대표", 5,
         "연번", "C"},
        {"insurance",
         [c](int n) {
             return TaxRosterExport::insuranceExcel(
                 c, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"),
                 records<InsuranceRosterRow>(n, [](InsuranceRosterRow &r, int i) {
                     r.event = QStringLiteral("취득");
                     r.employeeName = nameOf(i);
                 }));
         },
         "취득상실", "펠모라상사  4대보험 취득·상실 명부",
         "기간 2025-03-01 ~ 2025-03-31. 신고용 EDI 파일이 아닙니다.", 4, "구분", "C"},
        {"withholding",
         [c](int n) {
             // The stored code CONFIRMED has to come out in the note as 확정.
             return TaxRosterExport::withholdingExcel(c, 2025, 3, QStringLiteral("CONFIRMED"),
                                                      laborRows(n));
         },
         "원천징수부", "펠모라상사  2025년 3월 갑종근로소득 원천징수부",
         "사내 집계입니다. 국세청 신고 파일·법정 원천징수부가 아닙니다. 급여월 상태: 확정", 4,
         "사번", "B"},
        {"transfer",
         [c](int n) {
             return TransferExport::buildExcel(c, QStringLiteral("2025-04-10"),
                                               QStringLiteral("2025.03"),
                                               records<TransferRow>(n, [](TransferRow &r, int i) {
                                                   r.employeeName = nameOf(i);
                                                   r.netPay = 2'700'000;
                                               }));
         },
         "이체목록", "펠모라상사  이체 목록", "2025.03  ·  지급일 2025-04-10", 4, "사번", "B"},
        {"severance",
         [c](int n) {
             return SeveranceExport::buildExcel(
                 c, records<SeveranceSettlement>(n, [](SeveranceSettlement &r, int i) {
                     r.employeeName = nameOf(i);
                     r.kind = QStringLiteral("FINAL");
                 }));
         },
         "퇴직금", "펠모라상사  퇴직금 산정",
         "사내 산정. 법정 자문이 아니며, DB/DC 이전·IRP 파일이 아닙니다.", 4, "사번", "B"},
        {"leave allowance",
         [c](int n) {
             return LeaveAllowanceExport::buildExcel(
                 c, records<LeaveAllowanceSettlement>(n, [](LeaveAllowanceSettlement &r, int i) {
                     r.employeeName = nameOf(i);
                     r.year = 2025;
                 }));
         },
         "연차수당", "펠모라상사  연차수당 산정",
         "사내 산정. 법정 자문이 아니며, 급여대장에 자동으로 넣지 않습니다. 확정 후 급여월을 골라 "
         "넣을 수 있습니다.",
         4, "사번", "B"},
        {"year end",
         [c](int n) {
             return YearEndExport::buildExcel(
                 c, 2024, records<YearEndSettlement>(n, [](YearEndSettlement &r, int i) {
                     r.employeeName = nameOf(i);
                 }));
         },
         "연말정산", "펠모라상사  2024년 연말정산",
         "간이 추계. 국세청 신고 파일·법정 원천징수영수증이 아닙니다.", 4, "사번", "B"},
    };
}

class ListWorkbookTest : public ::testing::Test {
protected:
    // The exports paint with bound colours, so the binding has to come before a build.
    void SetUp() override { ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit"))); }
};

TEST_F(ListWorkbookTest, TitleNoteHeaderAndFirstDataRowWhereEachListPutsThem) {
    for (const Case &c : cases()) {
        // Zero records show the fixed rows alone; three are enough for a plain row and a striped
        // one.
        for (int n : {0, 3}) {
            SCOPED_TRACE(std::string(c.label) + " / " + std::to_string(n));
            // Label and count go into the file name, so no workbook of the loop overwrites
            // another.
            const QJsonObject sheet = xlsxprobe::firstSheet(
                c.build(n),
                QStringLiteral("list-%1-%2.xlsx").arg(QString::fromLatin1(c.label)).arg(n));
            EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QString::fromUtf8(c.sheet));
            EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A1")), QString::fromUtf8(c.title));
            if (c.note) {
                // Just the audit note has a place for the count; the other notes contain no %1 and
                // pass through unchanged.
                EXPECT_EQ(
                    xlsxprobe::text(sheet, QStringLiteral("A2")),
                    QString::fromUtf8(c.note).replace(QStringLiteral("%1"), QString::number(n)));
            } else {
                EXPECT_TRUE(xlsxprobe::text(sheet, QStringLiteral("A2")).isEmpty());
            }
            EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("A%1").arg(c.headerRow)),
                      QString::fromUtf8(c.header));
            const QString name = QString::fromLatin1(c.nameCell) + QString::number(c.headerRow + 1);
            if (n == 0) {
                // Only the labour cost and the transfer list have a row below their headers
                // without records: the total row.
                if (QString::fromUtf8(c.sheet) != QStringLiteral("인건비") &&
                    QString::fromUtf8(c.sheet) != QStringLiteral("이체목록")) {
                    // An empty object means the cell is absent, not that it is merely blank.
                    EXPECT_TRUE(xlsxprobe::cell(sheet, name).isEmpty()) << name.toStdString();
                }
                continue;
            }
            EXPECT_EQ(xlsxprobe::text(sheet, name), kName);
            // The string type here and the formula count of 0 below together show that the name
            // was not taken as a formula.
            EXPECT_EQ(xlsxprobe::cell(sheet, name).value(QStringLiteral("type")).toString(),
                      QStringLiteral("s"));
            EXPECT_EQ(sheet.value(QStringLiteral("formulas")).toInt(), 0);
            // The second data row is striped, the first plain.
            const QString first =
                QString::fromLatin1(c.nameCell) + QString::number(c.headerRow + 1);
            const QString second =
                QString::fromLatin1(c.nameCell) + QString::number(c.headerRow + 2);
            EXPECT_NE(xlsxprobe::cell(sheet, first).value(QStringLiteral("fill")),
                      xlsxprobe::cell(sheet, second).value(QStringLiteral("fill")));
        }
    }
}

TEST_F(ListWorkbookTest, LabourCostTotalRowAndItsChartUnderTheMonthTable) {
    // Twelve months fill rows 5 to 16 below the headers in row 4.
    const QList<LaborCostPeriod> months =
        records<LaborCostPeriod>(12, [](LaborCostPeriod &p, int i) {
            p.year = 2025;
            p.month = i + 1;
            p.grossPay = 9'000'000 + i * 100'000;
            p.netPay = 8'000'000;
            p.employerInsurance = 700;
            p.wc = 6;
        });
    for (int n : {0, 3}) {
        SCOPED_TRACE(n);
        const QJsonArray sheets =
            xlsxprobe::sheets(OpsExport::laborCostExcel(kCompany.name, 2025, 3, laborRows(n),
                                                        months, kColours, Qt::blue, Qt::green),
                              QStringLiteral("labour-cost-%1.xlsx").arg(n));
        ASSERT_EQ(sheets.size(), 2);
        const QJsonObject staff = sheets[0].toObject();
        // The headers are in row 4, so the data starts in row 5 and the total follows it: row 8
        // for three people, row 5 for none.
        const int total = 5 + n;
        EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("B%1").arg(total)), QStringLiteral("합계"));
        EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("I%1").arg(total)).toLongLong(),
                  n == 0 ? 0 : 9'000'003);
        EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("P%1").arg(total)).toLongLong(),
                  n * 300'000);
        EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("Q%1").arg(total)).toLongLong(),
                  n == 0 ? 0 : 8'100'003);
        if (n > 0) {
            EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("R5")).toLongLong(),
                      132);  // employer share without accident insurance
            EXPECT_EQ(xlsxprobe::text(staff, QStringLiteral("S5")).toLongLong(), 6);
        }
        const QJsonObject monthly = sheets[1].toObject();
        EXPECT_EQ(monthly.value(QStringLiteral("title")).toString(), QStringLiteral("월별합계"));
        EXPECT_EQ(xlsxprobe::text(monthly, QStringLiteral("A1")),
                  QStringLiteral("펠모라상사  2025년 인건비 월별"));
        EXPECT_EQ(xlsxprobe::text(monthly, QStringLiteral("A4")), QStringLiteral("월"));
        EXPECT_EQ(xlsxprobe::text(monthly, QStringLiteral("A16")), QStringLiteral("12"));
        // Adding wc to the share would give 706.
        EXPECT_EQ(xlsxprobe::text(monthly, QStringLiteral("G5")).toLongLong(),
                  700);  // the month's share holds it
        const QJsonArray pictures = monthly.value(QStringLiteral("pictures")).toArray();
        ASSERT_EQ(pictures.size(), 1);
        // Column and row count from zero: the table ends in row 16, rows 17 and 18 stay blank and
        // the chart starts in row 19.
        EXPECT_EQ(pictures[0].toObject().value(QStringLiteral("from")).toArray().toVariantList(),
                  QVariantList({0, 18}));
        EXPECT_TRUE(staff.value(QStringLiteral("pictures")).toArray().isEmpty());
    }
    // Without months the sheet keeps its headers but gets no chart, as there is nothing to draw.
    const QJsonArray none =
        xlsxprobe::sheets(OpsExport::laborCostExcel(kCompany.name, 2025, 3, laborRows(1), {},
                                                    kColours, Qt::blue, Qt::green),
                          QStringLiteral("labour-cost-no-months.xlsx"));
    EXPECT_TRUE(none[1].toObject().value(QStringLiteral("pictures")).toArray().isEmpty());
    EXPECT_EQ(xlsxprobe::text(none[1].toObject(), QStringLiteral("A4")), QStringLiteral("월"));
}

TEST_F(ListWorkbookTest, RosterColumnsAddressesAndTheNoteWithoutARepresentative) {
    CompanyProfile company = kCompany;
    // An empty representative must take its label and separator with it; otherwise the note would
    // end in a bare "대표".
    company.representative.clear();
    QList<RosterRow> rows = rosterRows(3);
    // Three contacts: an address without zip code, the same with one, and an entirely empty one.
    // The brackets may appear only with a zip code, and the empty contact must leave the cell
    // without text.
    PiiContact zipless;
    zipless.address1 = QStringLiteral("서울시");
    zipless.address2 = QStringLiteral("101호");
    rows[0].contact = zipless;
    PiiContact full = zipless;
    full.zipCode = QStringLiteral("04524");
    rows[1].contact = full;
    rows[2].contact = PiiContact{};
    // Just this row is on leave; the first keeps the status of the sample employee, which reads
    // 재직.
    rows[2].employee.employmentStatus = QStringLiteral("LEAVE");
    // `true` asks for the personal columns, which widen the sheet from J to M; the merged title
    // has to reach the last one.
    const QJsonObject personal = xlsxprobe::sheets(OpsExport::rosterExcel(company, true, rows),
                                                   QStringLiteral("roster-personal.xlsx"))[0]
                                     .toObject();
    EXPECT_EQ(
        xlsxprobe::text(personal, QStringLiteral("A2")),
        QStringLiteral("사업자 123-45-67890  ·  서울특별시 중구 세종대로 110  ·  02-1234-5678"));
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("A3")), QStringLiteral("명부 3명"));
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("M5")), QStringLiteral("주소"));
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("M6")), QStringLiteral("서울시 101호"));
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("M7")),
              QStringLiteral("(04524) 서울시 101호"));
    EXPECT_TRUE(xlsxprobe::text(personal, QStringLiteral("M8")).isEmpty());
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("G6")), QStringLiteral("재직"));
    EXPECT_EQ(xlsxprobe::text(personal, QStringLiteral("G8")), QStringLiteral("휴직"));
    EXPECT_TRUE(
        personal.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("A1:M1")));

    // The same rows, contacts included, but without the personal columns: the sheet must end at
    // column J although the addresses are there.
    const QJsonObject plain = xlsxprobe::sheets(OpsExport::rosterExcel(company, false, rows),
                                                QStringLiteral("roster-plain.xlsx"))[0]
                                  .toObject();
    // The three lines above the headers each span the ten columns A to J.
    for (const char *range : {"A1:J1", "A2:J2", "A3:J3"}) {
        EXPECT_TRUE(
            plain.value(QStringLiteral("merges")).toArray().contains(QString::fromLatin1(range)))
            << range;
    }
    EXPECT_EQ(xlsxprobe::text(plain, QStringLiteral("J5")), QStringLiteral("담당업무"));
    EXPECT_TRUE(xlsxprobe::cell(plain, QStringLiteral("K5")).isEmpty());
}

TEST_F(ListWorkbookTest, TransferRowWithoutAnAccountKeepsItsEmptyCellsAndBankCodeFirst) {
    // Filled by position: number, name, bank name, bank code, account, holder, amount. The sheet
    // turns the two bank fields round, so C5 shows the code and D5 the name.
    TransferRow paid{QStringLiteral("E1"),
                     QStringLiteral("홍길동"),
                     QStringLiteral("국민은행"),
                     QStringLiteral("004"),
                     QStringLiteral("123-456"),
                     QStringLiteral("홍길동"),
                     2'700'000};
    TransferRow none{QStringLiteral("E2"), QStringLiteral("김철수"), {}, {}, {}, {}, 1'000'000};
    const QJsonObject sheet =
        xlsxprobe::sheets(TransferExport::buildExcel(QStringLiteral("펠모라상사"),
                                                     QStringLiteral("2025-04-10"),
                                                     QStringLiteral("2025.03"), {paid, none}),
                          QStringLiteral("transfer.xlsx"))[0]
            .toObject();
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("C5")), QStringLiteral("004"));
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("D5")), QStringLiteral("국민은행"));
    // The empty cells exist, styled like their row, with no value.
    for (const char *cell : {"C6", "D6", "E6", "F6"}) {
        // A present cell without text differs from an absent one: an absent cell would leave a gap
        // in the row's fill.
        const QJsonObject found = xlsxprobe::cell(sheet, QString::fromLatin1(cell));
        EXPECT_FALSE(found.isEmpty()) << cell;
        EXPECT_TRUE(xlsxprobe::text(sheet, QString::fromLatin1(cell)).isEmpty()) << cell;
        EXPECT_EQ(found.value(QStringLiteral("fill")),
                  xlsxprobe::cell(sheet, QStringLiteral("G6")).value(QStringLiteral("fill")));
    }
    EXPECT_EQ(xlsxprobe::text(sheet, QStringLiteral("G6")).toLongLong(), 1'000'000);
}

// The list ends with the count of transfers and their sum, a total row across all seven columns,
// so the bank's batch can be checked against it.
TEST_F(ListWorkbookTest, TransferListEndsWithACountAndAmountTotalRow) {
    const QList<TransferRow> rows = records<TransferRow>(3, [](TransferRow &r, int i) {
        r.employeeNo = QStringLiteral("E%1").arg(i + 1);
        r.employeeName = nameOf(i);
        // The uneven step makes the sum distinctive: 2,000,000 + 2,150,005 + 2,300,010 =
        // 6,450,015.
        r.netPay = 2'000'000 + i * 150'005;
    });
    // With no transfers the total row stays, and shows 0 people and an amount of 0 in row 5,
    // directly below the headers.
    for (int n : {3, 0}) {
        SCOPED_TRACE(n);
        const QJsonObject sheet =
            xlsxprobe::sheets(TransferExport::buildExcel(QStringLiteral("펠모라상사"),
                                                         QStringLiteral("2025-04-10"),
                                                         QStringLiteral("2025.03"), rows.mid(0, n)),
                              QStringLiteral("transfer-total-%1.xlsx").arg(n))[0]
                .toObject();
        const int total = 5 + n;
        const auto at = [&](const char *column) {
            return QString::fromLatin1(column) + QString::number(total);
        };
        EXPECT_EQ(xlsxprobe::text(sheet, at("A")), QStringLiteral("합계"));
        EXPECT_EQ(xlsxprobe::text(sheet, at("B")), QStringLiteral("%1명").arg(n));
        const QJsonObject amount = xlsxprobe::cell(sheet, at("G"));
        // Read as a value and not as shown text, because the amount must be a number with a
        // format, which a spreadsheet can add up.
        EXPECT_EQ(amount.value(QStringLiteral("value")).toVariant().toLongLong(),
                  n == 0 ? 0 : 6'450'015);
        EXPECT_EQ(amount.value(QStringLiteral("type")).toString(), QStringLiteral("n"));
        EXPECT_EQ(amount.value(QStringLiteral("format")).toString(), QStringLiteral("#,##0"));
        // One look across the row, a rule above it, nothing below it.
        for (const char *column : {"A", "B", "C", "D", "E", "F", "G"}) {
            const QJsonObject cell = xlsxprobe::cell(sheet, at(column));
            // Columns without a figure must exist as well, or the band and its rule would break
            // off.
            EXPECT_EQ(cell.value(QStringLiteral("fill")), amount.value(QStringLiteral("fill")))
                << column;
            EXPECT_EQ(cell.value(QStringLiteral("top")).toString(), QStringLiteral("medium"))
                << column;
        }
        // Nothing may follow the total, not even a blank styled cell in column A.
        EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("A%1").arg(total + 1)).isEmpty());
        // With no transfers the row above is the header, so the fills are compared only when there
        // is data.
        if (n > 0) {
            EXPECT_NE(xlsxprobe::cell(sheet, QStringLiteral("G%1").arg(total - 1))
                          .value(QStringLiteral("fill")),
                      amount.value(QStringLiteral("fill")));
        }
    }
}

}  // namespace
