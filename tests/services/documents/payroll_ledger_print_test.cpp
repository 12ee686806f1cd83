/*
 * Builds payroll ledgers for 30 and 150 made-up employees, prints them to PDF through LibreOffice
 * and checks the pages. The column breaks read from each workbook give the number of bands, and
 * that number then splits the PDF's pages into groups showing the same employees. Workbooks, band
 * counts and PDFs are matched by index, so the three lists must keep the order of the employee
 * counts.
 */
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
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// A month of n employees with the usual earnings, a fixed allowance and the premiums, every
// fourth one paid by the hour and every third one with two days of annual leave.
QList<LaborCostEmployeeRow> monthOf(int n) {
    QList<LaborCostEmployeeRow> rows;
    for (int i = 1; i <= n; ++i) {
        LaborCostEmployeeRow r;
        // Padded to three digits, so 7 becomes E007 and 150 becomes E150.
        r.employeeNo = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
        r.employeeName = QStringLiteral("직원%1").arg(i);
        r.departmentName = QStringLiteral("경영지원팀");
        r.jobTitle = QStringLiteral("생산관리 사무");
        // The month runs through 01 to 12: employee 1 gets 02, employee 11 gets 12 and employee 12
        // gets 01.
        r.hireDate = QStringLiteral("2019-%1-01").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
        r.workDays = 21;
        r.paidLeaveDays = i % 3 == 0 ? 2 : 0;
        r.daysWorked = r.workDays - r.paidLeaveDays;
        // Employee 4 is hourly at 10,070. Employee 1 is monthly at 3,010,000, and the whole-number
        // division by 209 gives an ordinary hourly wage of 14,401.
        r.wageBasis = i % 4 == 0 ? WageBasis{.hourly = true,
                                             .hourlyRate = 10'030 + i * 10,
                                             .ordinaryHourly = 10'030 + i * 10,
                                             .weeklyHours = 30}
                                 : WageBasis{.monthlyBase = 3'000'000 + i * 10'000,
                                             .ordinaryHourly = (3'000'000 + i * 10'000) / 209,
                                             .weeklyHours = 40};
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
        // Gross pay has to be summed before net pay is taken from it. For employee 1 the earnings
        // come to 3,315,382 and the deductions to 384,940, which leaves 2,930,442.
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

// Finds employees by the generated name stem and its number. The digits are matched greedily, so
// employee 12 is not taken for employee 1, and the set makes pages comparable whatever the order
// or repetition of names.
QSet<QString> employeesOn(const QString &page) {
    QSet<QString> names;
    static const QRegularExpression name(QStringLiteral("직원\\d+"));
    for (auto it = name.globalMatch(page); it.hasNext();) names.insert(it.next().captured(0));
    return names;
}

// The ledger of 30 and of 150 employees as LibreOffice prints it: A3 landscape in bands of
// columns, each band's page right after the one before over the same employees, whom the number
// and name repeated at the left of every band name; the header row and the title on every page;
// no word printed smaller than 7 points.
TEST(PayrollLedgerPrint, ThirtyAndAHundredFiftyEmployeesPrintInLegibleBands) {
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")));
    const int employees[] = {30, 150};
    QStringList workbooks;
    QList<int> bands;
    for (const int n : employees) {
        const QByteArray xlsx = PayslipExport::buildLedgerExcel(
            QStringLiteral("펠모라상사"), QStringLiteral("2025-02-10"), QStringLiteral("2025.01"),
            monthOf(n));
        const QString name = QStringLiteral("ledger-%1.xlsx").arg(n);
        const QJsonArray sheets = xlsxpage::sheets(xlsx, name);
        ASSERT_EQ(sheets.size(), 1);
        const QJsonObject sheet = sheets[0].toObject();
        EXPECT_EQ(sheet.value(QStringLiteral("titleCols")).toString(), QStringLiteral("$A:$B"));
        EXPECT_EQ(sheet.value(QStringLiteral("pageOrder")).toString(),
                  QStringLiteral("overThenDown"));
        // Breaks lie between bands, so two breaks mean three bands. The count is at least 1, which
        // keeps the modulo and the page loop below valid.
        bands << int(sheet.value(QStringLiteral("colBreaks")).toArray().size()) + 1;
        workbooks << officeprobe::saveWorkbook(xlsx, name);
    }
    const QStringList pdfs = officeprobe::toPdf(workbooks);
    ASSERT_EQ(pdfs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(employees[i]);
        const QString &pdf = pdfs[i];
        // An empty path marks a failed conversion, and nothing below can be read without the PDF.
        ASSERT_FALSE(pdf.isEmpty());
        pdfprobe::renderFirstPage(pdf, QStringLiteral("ledger-%1").arg(employees[i]));
        // A3 landscape in points: 420 mm / 25.4 × 72 = 1190.55 and 297 mm / 25.4 × 72 = 841.89.
        EXPECT_TRUE(pdfprobe::info(pdf).contains(QStringLiteral("1190.55 x 841.89")))
            << pdfprobe::info(pdf).toStdString();

        // As many bands as the sheet was cut into, and no further strip LibreOffice cut off.
        const int band = bands[i];
        EXPECT_GE(band, 2);
        EXPECT_LE(band, 3);
        const QStringList pages = pdfprobe::layoutPages(pdf);
        const int count = pdfprobe::pageCount(pdf);
        // A strip cut off by LibreOffice shifts the grouping. With two bands, three pages leave a
        // remainder; six pages divide evenly, but pages 3 and 4 would then hold different
        // employees and fail the name comparison below.
        EXPECT_EQ(count % band, 0) << count << " pages";
        QSet<QString> listed;
        // Steps over one set of employees at a time; an incomplete last group is left out, having
        // already failed the remainder check.
        for (int group = 0; group + band <= count; group += band) {
            SCOPED_TRACE(group + 1);
            // A page missing from the list reads as an empty string, so it fails the expectations
            // instead of indexing out of range.
            const QSet<QString> names = employeesOn(pages.value(group));
            EXPECT_FALSE(names.isEmpty());
            for (int page = group; page < group + band; ++page) {
                const QString &text = pages.value(page);
                EXPECT_TRUE(
                    pdfprobe::singleBlanks(text).contains(QStringLiteral("펠모라상사 급여대장")));
                EXPECT_TRUE(text.contains(QStringLiteral("사번")));
                EXPECT_TRUE(text.contains(QStringLiteral("성명")));
                EXPECT_EQ(employeesOn(text), names) << "page " << page + 1;
            }
            // The wage basis and the days lead; the employer's share and the cost close.
            const QString &first = pages.value(group);
            const QString &last = pages.value(group + band - 1);
            EXPECT_TRUE(first.contains(QStringLiteral("입사일")));
            EXPECT_TRUE(first.contains(QStringLiteral("통상시급")));
            EXPECT_FALSE(first.contains(QStringLiteral("회사부담합")));
            EXPECT_TRUE(last.contains(QStringLiteral("회사부담합")));
            EXPECT_FALSE(last.contains(QStringLiteral("입사일")));
            // Gathers the names across groups; as a set, it reaches the expected size only if that
            // many different employees were printed.
            listed += names;
        }
        EXPECT_EQ(listed.size(), employees[i]);
        // The totals row must be on the very last page, which closes the last group.
        EXPECT_TRUE(pages.value(count - 1).contains(QStringLiteral("합계")));

        const QList<pdfprobe::Word> words = pdfprobe::words(pdf);
        // With no words the search below would return the end iterator, which must not be
        // dereferenced.
        ASSERT_FALSE(words.isEmpty());
        const auto smallest =
            std::min_element(words.begin(), words.end(), [](const auto &a, const auto &b) {
                // A word's size is the height of its box, so the word with the lowest box decides
                // for the whole document.
                return a.yMax - a.yMin < b.yMax - b.yMin;
            });
        EXPECT_GE(smallest->yMax - smallest->yMin, 7.0) << smallest->text.toStdString();
    }
}

}  // namespace
