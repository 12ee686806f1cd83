#include "payroll_month_fixture.h"

#include "db/hr_store.h"
#include "models/payslip_export_data.h"

#include <QStringList>

namespace {

// A month whose pay follows from hours and days: a monthly employee with overtime, night work,
// a holiday worked and one absence, and one paid by the hour for a week of clocked days.
class PayrollBasisTest : public PayrollMonthTest {
protected:
    void SetUp() override {
        PayrollMonthTest::SetUp();
        monthly = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
        hourly = addEmployee(QStringLiteral("E002"), QStringLiteral("이나래"));
        giveSalary(hourly, 0, 10030);
        giveAccount(hourly);
        attend(monthly, "2025-03-04", 540, 120, 90, "NORMAL");
        attend(monthly, "2025-03-05", 600, 240, 0, "NORMAL");
        attend(monthly, "2025-03-06", 0, 0, 0, "ABSENT");
        attend(monthly, "2025-03-09", 600, 0, 0, "HOLIDAY");  // a Sunday
        for (const char *day :
             {"2025-03-10", "2025-03-11", "2025-03-12", "2025-03-13", "2025-03-14"}) {
            attend(hourly, day, 480, 0, 0, "NORMAL");
        }
        closeMonth(2025, 3);
        periodId = store->generatePayroll(2025, 3).id;
        monthlyPayroll = payrollIdOf(periodId, monthly);
        hourlyPayroll = payrollIdOf(periodId, hourly);
    }

    void attend(qint64 employeeId, const char *date, int work, int overtime, int night,
                const char *status) {
        db().exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                 "clock_in, clock_out, work_minutes, overtime_minutes, "
                                 "night_minutes, status) VALUES (?, ?, '09:00', '18:00', ?, ?, "
                                 "?, ?)"),
                  {employeeId, date, work, overtime, night, status});
    }

    // The stored working of the payroll's earning of that code.
    QString basisOf(qint64 payrollId, const char *code) {
        for (const PayrollItem &item : ops().payrollItems(payrollId)) {
            if (item.itemKind == QLatin1String("ALLOWANCE") && item.typeCode == QLatin1String(code))
                return item.basis;
        }
        return QStringLiteral("<no line>");
    }

    QStringList computationLabels(qint64 employeeId) {
        const std::optional<PayslipExportData> payslip = store->payslipOf(periodId, employeeId);
        QStringList labels;
        if (!payslip) return labels;
        for (const PayslipKv &line : payslip->computations) labels << line.label;
        return labels;
    }

    qint64 monthly = 0;
    qint64 hourly = 0;
    qint64 periodId = 0;
    qint64 monthlyPayroll = 0;
    qint64 hourlyPayroll = 0;
};

TEST_F(PayrollBasisTest, AGeneratedMonthKeepsItsHoursAndTheWorkingOfEachLine) {
    const Payroll payroll = *ops().payrollById(monthlyPayroll);
    EXPECT_EQ(payroll.workMinutes, 1740);
    EXPECT_EQ(payroll.overtimeMinutes, 360);
    EXPECT_EQ(payroll.nightMinutes, 90);
    EXPECT_EQ(payroll.holidayMinutes, 600);

    // One absence of the scheduled days cuts the base; the premiums name their hours.
    const QString days = QString::number(payroll.workDays);
    const QString scheduled = QString::number(payroll.workDays + 1);
    EXPECT_EQ(payroll.absentDays, 1);
    EXPECT_EQ(basisOf(monthlyPayroll, "BASE"), QStringLiteral("월 3,000,000원 × 근무 ") + days +
                                                   QStringLiteral("일 ÷ 소정 ") + scheduled +
                                                   QStringLiteral("일 (결근 1일)"));
    // The hourly wage as the premiums use it, so each working multiplies out to its amount.
    EXPECT_EQ(basisOf(monthlyPayroll, "OT"), QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간"));
    EXPECT_EQ(basisOf(monthlyPayroll, "NIGHT"),
              QStringLiteral("3,000,000원 ÷ 209 × 0.5 × 1시간 30분"));
    EXPECT_EQ(basisOf(monthlyPayroll, "HOLIDAY"),
              QStringLiteral("3,000,000원 ÷ 209 × (1.5 × 8시간 + 2 × 2시간)"));
    for (const PayrollItem &item : ops().payrollItems(monthlyPayroll)) {
        if (item.itemKind != QLatin1String("ALLOWANCE"))
            EXPECT_TRUE(item.basis.isEmpty()) << item.typeCode.toStdString();
    }
    EXPECT_EQ(amounts(monthlyPayroll, QStringLiteral("ALLOWANCE")).value(QStringLiteral("OT")),
              129187);

    EXPECT_EQ(ops().payrollById(hourlyPayroll)->workMinutes, 2400);
    EXPECT_EQ(basisOf(hourlyPayroll, "BASE"), QStringLiteral("근로 40시간 × 10,030원"));
    EXPECT_EQ(amounts(hourlyPayroll, QStringLiteral("ALLOWANCE")).value(QStringLiteral("BASE")),
              401200);

    // The payslip of the month shows each of them, with the amount it gave.
    EXPECT_EQ(computationLabels(monthly),
              (QStringList{"기본급", "식대", "연장수당", "야간수당", "휴일수당"}));
    const PayslipExportData payslip = *store->payslipOf(periodId, monthly);
    EXPECT_EQ(payslip.computations[2].value,
              QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간 = 129,187원"));
    // Its facts name the absence the base was cut for, and the overtime in hours.
    QStringList facts;
    for (const PayslipKv &fact : payslip.facts) facts << fact.label + QLatin1Char(' ') + fact.value;
    EXPECT_TRUE(facts.contains(QStringLiteral("결근 1일"))) << facts.join(", ").toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("연장 6시간"))) << facts.join(", ").toStdString();
    const std::optional<PayslipExportData> hourlySlip = store->payslipOf(periodId, hourly);
    ASSERT_TRUE(hourlySlip.has_value());
    QStringList hourlyFacts;
    for (const PayslipKv &fact : hourlySlip->facts) hourlyFacts << fact.label;
    EXPECT_FALSE(hourlyFacts.contains(QStringLiteral("결근")));
}

TEST_F(PayrollBasisTest, TheLedgerRowsCarryTheHoursAndEveryEarningLine) {
    const std::vector<LaborCostEmployeeRow> rows = ops().laborCostEmployees(2025, 3);
    ASSERT_EQ(rows.size(), 2u);
    const LaborCostEmployeeRow &first = rows[0];
    EXPECT_EQ(first.employeeNo, QStringLiteral("E001"));
    EXPECT_EQ(first.workMinutes, 1740);
    EXPECT_EQ(first.overtimeMinutes, 360);
    EXPECT_EQ(first.nightMinutes, 90);
    EXPECT_EQ(first.holidayMinutes, 600);
    QStringList codes;
    qint64 sum = 0;
    for (const PayrollItem &line : first.earnings) {
        codes << line.typeCode;
        sum += line.amount;
    }
    EXPECT_EQ(codes, (QStringList{"BASE", "MEAL", "OT", "NIGHT", "HOLIDAY"}));
    EXPECT_EQ(sum, first.grossPay);
    EXPECT_EQ(rows[1].workMinutes, 2400);
    EXPECT_EQ(rows[1].earnings.front().typeCode, QStringLiteral("BASE"));
}

// A line set by hand no longer follows from the hours: it loses its working, and keeps losing it
// through a recalculation that writes every other working anew from the changed hours.
TEST_F(PayrollBasisTest, AHandSetLineLosesItsWorkingARecalculationRenewsTheOthers) {
    store->savePayrollItemAmount(
        lineId(monthlyPayroll, QStringLiteral("ALLOWANCE"), QStringLiteral("OT")), 100000);
    EXPECT_TRUE(basisOf(monthlyPayroll, "OT").isEmpty());
    EXPECT_FALSE(computationLabels(monthly).contains(QStringLiteral("연장수당")));

    db().exec(QStringLiteral("UPDATE attendance_records SET night_minutes = 150 "
                             "WHERE employee_id = ? AND work_date = '2025-03-04'"),
              {monthly});
    store->recalculateEmployeePayroll(monthlyPayroll);
    EXPECT_EQ(ops().payrollById(monthlyPayroll)->nightMinutes, 150);
    EXPECT_EQ(basisOf(monthlyPayroll, "NIGHT"),
              QStringLiteral("3,000,000원 ÷ 209 × 0.5 × 2시간 30분"));
    EXPECT_TRUE(basisOf(monthlyPayroll, "OT").isEmpty());
    EXPECT_EQ(amounts(monthlyPayroll, QStringLiteral("ALLOWANCE")).value(QStringLiteral("OT")),
              100000);
    EXPECT_EQ(computationLabels(monthly), (QStringList{"기본급", "식대", "야간수당", "휴일수당"}));
}

}  // namespace
