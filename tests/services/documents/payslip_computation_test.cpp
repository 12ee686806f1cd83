#include "document_samples.h"
#include "pdf_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/payslip_export.h"
#include "services/payroll/payroll_calculator.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using pdfprobe::singleBlanks;

// The payslip of one calculated month: the calculator's lines stored as the store stores them.
PayslipExportData payslipOf(const PayrollCalcInput &input, qint64 payrollId) {
    const PayrollCalcResult result = PayrollCalculator::calculate(input);
    PayslipSources s = docsamples::payslipSources();
    s.payroll.id = payrollId;
    s.payroll.workDays = result.workDays;
    s.payroll.absentDays = result.absentDays;
    s.payroll.unpaidLeaveDays = result.unpaidLeaveDays;
    s.payroll.overtimeMinutes = result.overtimeMinutes;
    s.payroll.grossPay = result.grossPay();
    s.payroll.totalDeduction = result.totalDeduction();
    s.payroll.netPay = result.netPay();
    s.items.clear();
    for (const PayrollLineDraft &line : result.lines) {
        PayrollItem item = docsamples::payrollItem("ALLOWANCE", line.code, line.name, line.amount);
        item.itemKind = line.kind;
        item.basis = line.basis;
        s.items.append(item);
    }
    return PayslipExportData::fromPayslip(s);
}

// 3,000,000 a month, 21 of 22 scheduled days worked (one absence), 6 hours of overtime, an hour
// and a half at night and ten hours on one holiday.
PayrollCalcInput monthlyWithAbsence() {
    PayrollCalcInput in;
    in.baseSalary = 3000000;
    in.calendarDaysInMonth = 31;
    in.employedCalendarDays = 31;
    in.scheduledDays = 22;
    in.workDays = 21;
    in.absentDays = 1;
    in.overtimeMinutes = 360;
    in.nightMinutes = 90;
    in.holidayWorkMinutes = 600;
    in.holidayWorkMinutesByDay = {600};
    return in;
}

// 10,030 an hour, 162 clocked hours of which 2 overtime, four full weeks.
PayrollCalcInput hourlyWithWeeklyHoliday() {
    PayrollCalcInput in;
    in.payCycle = QStringLiteral("HOURLY");
    in.hourlyRate = 10030;
    in.workMinutes = 162 * 60;
    in.overtimeMinutes = 120;
    in.workDays = 20;
    in.perfectWeeks = 4;
    return in;
}

struct ComputationCase {
    const char *name;
    PayrollCalcInput input;
    int pages;
    QStringList lines;  // each computation as the page shows it, in order
};

// Every earning that follows from hours or days is printed with its working, after the net
// pay, in the earnings' order; time reads as hours.
TEST(PayslipComputations, EachComputedEarningIsPrintedWithItsHoursAndAmount) {
    const ComputationCase cases[] = {
        {"monthly_absence_overtime_night_holiday",
         monthlyWithAbsence(),
         // Five computations beside twelve statutory lines: drawn a little smaller, on one page.
         1,
         {"기본급 월 3,000,000원 × 근무 21일 ÷ 소정 22일 (결근 1일) = 2,863,636원",
          "식대 월 200,000원 × 근무 21일 ÷ 소정 22일 (결근 1일) = 190,909원",
          "연장수당 3,000,000원 ÷ 209 × 1.5 × 6시간 = 129,187원",
          "야간수당 3,000,000원 ÷ 209 × 0.5 × 1시간 30분 = 10,766원",
          "휴일수당 3,000,000원 ÷ 209 × (1.5 × 8시간 + 2 × 2시간) = 229,665원"}},
        {"hourly_weekly_holiday",
         hourlyWithWeeklyHoliday(),
         1,
         {"기본급 근로 160시간 × 10,030원 = 1,604,800원",
          "주휴수당 주휴 8시간 × 4주 × 10,030원 = 320,960원",
          "연장수당 10,030원 × 1.5 × 2시간 = 30,090원"}},
    };
    for (const ComputationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PayslipExportData data = payslipOf(c.input, 42);
        const QString path = pdfprobe::save(
            PayslipExport::buildPdf(data),
            QStringLiteral("payslip-computation-%1.pdf").arg(QString::fromLatin1(c.name)));
        EXPECT_EQ(pdfprobe::pageCount(path), c.pages);
        const QStringList pages = pdfprobe::layoutPages(path);
        for (int page = 0; page < c.pages && page < pages.size(); ++page) {
            EXPECT_TRUE(singleBlanks(pages[page]).contains(QStringLiteral("PS-202501-E001-00042")))
                << "page " << page + 1;
        }
        const QString text = singleBlanks(pages.join(QLatin1Char('\n')));
        QStringList inOrder{QStringLiteral("실지급액"), QStringLiteral("계산 방법"),
                            QStringLiteral("산출식")};
        inOrder += c.lines;
        inOrder << QStringLiteral("본 명세서는");
        EXPECT_EQ(pdfprobe::missingInOrder(text, inOrder).toStdString(), "") << text.toStdString();
        // Each computation once; the amounts it names are the listed earnings.
        for (const QString &line : c.lines) EXPECT_EQ(text.count(line), 1) << line.toStdString();
        // Time is never a bare count of minutes.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(?<!\\d)(?<!시간 )\\d+분"))))
            << text.toStdString();
        pdfprobe::renderFirstPage(
            path, QStringLiteral("payslip-computation-%1").arg(QString::fromLatin1(c.name)));
    }
}

TEST(PayslipComputations, OvertimeFactReadsAsHoursAndAPayslipWithoutComputationsHasNoTable) {
    const QString computed =
        pdfprobe::save(PayslipExport::buildPdf(payslipOf(monthlyWithAbsence(), 42)),
                       QStringLiteral("payslip-overtime-hours.pdf"));
    const QString computedText = singleBlanks(pdfprobe::layoutPages(computed).join(QString()));
    EXPECT_TRUE(computedText.contains(QStringLiteral("연장 6시간"))) << computedText.toStdString();
    EXPECT_TRUE(computedText.contains(QStringLiteral("결근 1일"))) << computedText.toStdString();
    EXPECT_FALSE(computedText.contains(QStringLiteral("360분")));

    const QString plain = pdfprobe::save(
        PayslipExport::buildPdf(PayslipExportData::fromPayslip(docsamples::payslipSources())),
        QStringLiteral("payslip-no-computations.pdf"));
    const QString plainText = singleBlanks(pdfprobe::text(plain));
    EXPECT_TRUE(plainText.contains(QStringLiteral("연장 1시간 30분"))) << plainText.toStdString();
    EXPECT_FALSE(plainText.contains(QStringLiteral("계산 방법")));
}

}  // namespace
