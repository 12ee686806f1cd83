#include "document_samples.h"
#include "office_probe.h"
#include "pdf_probe.h"
#include "xlsx_page_probe.h"

#include "models/labor_cost_employee_row.h"
#include "services/documents/excel_paint.h"
#include "services/documents/payslip_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A month of 30 employees with the usual earnings, a fixed allowance and the premiums.
QList<LaborCostEmployeeRow> monthOf30() {
    QList<LaborCostEmployeeRow> rows;
    for (int i = 1; i <= 30; ++i) {
        LaborCostEmployeeRow r;
        r.employeeNo = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
        r.employeeName = QStringLiteral("직원%1").arg(i);
        r.departmentName = QStringLiteral("경영지원팀");
        r.workDays = 21;
        r.workMinutes = 10080 + i * 30;
        r.overtimeMinutes = i * 15;
        r.nightMinutes = i % 4 * 30;
        r.holidayMinutes = i % 5 == 0 ? 480 : 0;
        r.earnings = {docsamples::earning("BASE", "기본급", 3'000'000 + i * 10'000),
                      docsamples::earning("MEAL", "식대", 200'000),
                      docsamples::earning("FAMILY", "가족수당", 100'000),
                      docsamples::earning("OT", "연장수당", i * 5'382),
                      docsamples::earning("NIGHT", "야간수당", 0),
                      docsamples::earning("HOLIDAY", "휴일수당", 0)};
        for (const PayrollItem &line : r.earnings) r.grossPay += line.amount;
        r.np = 139'500;
        r.hi = 109'970;
        r.ltc = 14'240;
        r.ei = 27'900;
        r.it = 84'850;
        r.lit = 8'480;
        r.totalDeduction = r.np + r.hi + r.ltc + r.ei + r.it + r.lit;
        r.netPay = r.grossPay - r.totalDeduction;
        r.npEr = 139'500;
        r.hiEr = 109'970;
        r.ltcEr = 14'240;
        r.eiEr = 27'900;
        r.eiStab = 7'750;
        r.wc = 21'700;
        rows.append(r);
    }
    return rows;
}

// The ledger of 30 employees prints one page wide: LibreOffice puts the head row's first and last
// columns on one page, and every page it prints holds employee rows, none only a strip of
// further columns.
TEST(PayrollLedgerPrint, ThirtyEmployeesPrintOnePageWide) {
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")));
    const QByteArray bytes =
        PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"),
                                        QStringLiteral("2025.01"), monthOf30());
    const QString pdf =
        officeprobe::toPdf({officeprobe::saveWorkbook(bytes, QStringLiteral("ledger-30.xlsx"))})[0];
    ASSERT_FALSE(pdf.isEmpty());
    pdfprobe::renderFirstPage(pdf, QStringLiteral("ledger-30"));

    const QStringList pages = pdfprobe::layoutPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("E030")));
    // An absent fitToWidth is the format's default of one page.
    const QJsonArray sheets = xlsxpage::sheets(bytes, QStringLiteral("ledger-30.xlsx"));
    const QJsonObject first = sheets.isEmpty() ? QJsonObject() : sheets[0].toObject();
    ASSERT_TRUE(first.value(QStringLiteral("fitToPage")).toBool() &&
                first.value(QStringLiteral("fitWidth")).toInt() == 1)
        << pages.size() << " pages printed";
    EXPECT_TRUE(pages[0].contains(QStringLiteral("사번")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("인건비"))) << pages[0].toStdString();
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (pages[page].trimmed().isEmpty()) continue;
        EXPECT_TRUE(pages[page].contains(QStringLiteral("E0"))) << "page " << page + 1;
    }
    // Thirty rows and the total fit landscape A4 pages one page wide, two at the most.
    EXPECT_LE(pdfprobe::pageCount(pdf), 2);
}

}  // namespace
