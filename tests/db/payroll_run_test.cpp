#include "payroll_run_fixture.h"

#include "db/payroll_run.h"
#include "utils/app_error.h"

#include <QStringList>

namespace {

const QString kStart = QStringLiteral("2025-03-01");
const QString kEnd = QStringLiteral("2025-03-31");

qint64 amountOf(const PayrollCalcResult &result, const QString &code) {
    for (const PayrollLineDraft &line : result.lines) {
        if (line.code == code) return line.amount;
    }
    return -1;
}

const PayrollLineDraft *lineOf(const PayrollCalcResult &result, const QString &code) {
    for (const PayrollLineDraft &line : result.lines) {
        if (line.code == code) return &line;
    }
    return nullptr;
}

QStringList codesOf(const PayrollCalcResult &result) {
    QStringList codes;
    for (const PayrollLineDraft &line : result.lines) codes << line.code;
    return codes;
}

// March 2025: the 1st is a Saturday; the 3rd is a substitute public holiday.
class PayrollRunMonthTest : public PayrollRunTest {
protected:
    PayrollRunContext march() { return PayrollRun::monthContext(*ops, kStart, kEnd); }
    PayrollCalcInput inputOf(const Employee &employee, const SalaryTerm &salary) {
        const auto input = PayrollRun::employeeMonthInput(employee, *ops, march(), salary);
        EXPECT_TRUE(input.has_value());
        return input.value_or(PayrollCalcInput{});
    }
};

TEST_F(PayrollRunMonthTest, HireInMidMonthCountsOnlyTheEmployedDays) {
    addHoliday("2025-03-03");
    addHoliday("2025-03-20");
    const Employee e = addEmployee("E1", "2025-03-17");
    addAttendance(e.id, "2025-03-10", "NORMAL", 480, 100);  // before the hire
    addAttendance(e.id, "2025-03-17", "NORMAL", 480);
    addAttendance(e.id, "2025-03-18", "NORMAL", 540, 60);
    addAttendance(e.id, "2025-03-19", "LATE", 470);
    addAttendance(e.id, "2025-03-20", "NORMAL", 300, 60);  // on a holiday
    addAttendance(e.id, "2025-03-21", "EARLY_LEAVE", 400);
    addAttendance(e.id, "2025-03-22", "ABSENT");  // a Saturday: not scheduled
    addAttendance(e.id, "2025-03-24", "NORMAL", 480, 0, 120);
    addAttendance(e.id, "2025-03-25", "ABSENT");
    addAttendance(e.id, "2025-03-29", "NORMAL", 240);
    addAttendance(e.id, "2025-03-31", "NORMAL", 480);
    addLeave(e.id, false, "2025-03-12", "2025-03-14", 3);  // inside the month, before the hire
    addLeave(e.id, false, "2025-03-26", "2025-03-27", 2);
    addLeave(e.id, true, "2025-03-28", "2025-03-28", 0.5, "APPROVED", "AM");
    addLeave(e.id, false, "2025-03-31", "2025-03-31", 1, "PENDING");

    const PayrollCalcInput input = inputOf(e, monthly(3100000));
    EXPECT_EQ(input.calendarDaysInMonth, 31);
    EXPECT_EQ(input.employedCalendarDays, 15);
    EXPECT_DOUBLE_EQ(input.scheduledDays, 10);
    EXPECT_DOUBLE_EQ(input.unpaidLeaveDays, 2);
    EXPECT_DOUBLE_EQ(input.paidLeaveDays, 0.5);
    EXPECT_DOUBLE_EQ(input.workDays, 10 - 2 - 1);
    EXPECT_EQ(input.overtimeMinutes, 60);
    EXPECT_EQ(input.workMinutes, 480 + 540 + 470 + 300 + 400 + 480 + 240 + 480);
    EXPECT_EQ(input.nightMinutes, 120);
    EXPECT_EQ(input.holidayWorkMinutes, 300);
    EXPECT_EQ(input.holidayWorkMinutesByDay, QList<int>{300});
    EXPECT_EQ(input.perfectWeeks, std::nullopt);  // 40 weekly hours hold the weekly holiday
    EXPECT_EQ(input.baseSalary, 3100000);
    EXPECT_EQ(input.payCycle, "MONTHLY");

    // The entry that reads the month by itself gives the same lines.
    const PayrollCalcResult result =
        PayrollRun::forEmployee(e, *ops, kStart, kEnd, monthly(3100000));
    EXPECT_EQ(result, PayrollRun::forEmployee(e, *ops, march(), monthly(3100000)));
    EXPECT_DOUBLE_EQ(result.workDays, 7);
    EXPECT_DOUBLE_EQ(result.paidLeaveDays, 0.5);
    EXPECT_DOUBLE_EQ(result.unpaidLeaveDays, 2);
    EXPECT_EQ(result.overtimeMinutes, 60);
    // 3,100,000 x 15/31 x 7/10.
    EXPECT_EQ(amountOf(result, "BASE"), 1050000);
    // 200,000 x 15/31 x 7/10 = 67,741.9.
    EXPECT_EQ(amountOf(result, "MEAL"), 67742);
}

TEST_F(PayrollRunMonthTest, ResignationInMidMonthEndsTheWindow) {
    addHoliday("2025-03-03");
    const Employee e = addEmployee("E1", "2020-01-01", QStringLiteral("2025-03-14"));
    for (const char *day : {"2025-03-05", "2025-03-06", "2025-03-07", "2025-03-10", "2025-03-11",
                            "2025-03-12", "2025-03-13", "2025-03-14"}) {
        addAttendance(e.id, day, "NORMAL", 480);
    }
    addAttendance(e.id, "2025-03-04", "LEAVE");
    addAttendance(e.id, "2025-03-17", "NORMAL", 480, 60);  // after leaving
    // From February: only the 4th is a scheduled day of March.
    addLeave(e.id, true, "2025-02-26", "2025-03-04", 5);

    const PayrollCalcInput input = inputOf(e, monthly(3100000));
    EXPECT_EQ(input.employedCalendarDays, 14);
    EXPECT_DOUBLE_EQ(input.scheduledDays, 9);
    EXPECT_DOUBLE_EQ(input.paidLeaveDays, 1);
    EXPECT_DOUBLE_EQ(input.workDays, 9);
    EXPECT_EQ(input.workMinutes, 8 * 480);
    EXPECT_EQ(input.overtimeMinutes, 0);

    const PayrollCalcResult result = PayrollRun::forEmployee(e, *ops, march(), monthly(3100000));
    EXPECT_EQ(amountOf(result, "BASE"), 1400000);  // 3,100,000 x 14/31
}

TEST_F(PayrollRunMonthTest, WithoutAnEmploymentWindowOnlyZeroLines) {
    const Employee later = addEmployee("E1", "2025-04-02");
    const Employee gone = addEmployee("E2", "2019-01-01", QStringLiteral("2025-02-27"));
    addAttendance(gone.id, "2025-03-04", "NORMAL", 480, 60);
    const QList<FixedAllowanceInput> fixed{{"POS", "직책수당", 100000, true}};
    const QStringList expected{"BASE",   "OT",    "NIGHT",   "HOLIDAY", "NP",    "HI",
                               "LTC",    "EI",    "IT",      "LIT",     "NP_ER", "HI_ER",
                               "LTC_ER", "EI_ER", "EI_STAB", "WC"};

    for (const Employee &e : {later, gone}) {
        EXPECT_EQ(PayrollRun::employeeMonthInput(e, *ops, march(), monthly(3000000)), std::nullopt);
        for (const SalaryTerm &salary : {monthly(3000000), hourly(12000)}) {
            SCOPED_TRACE(e.employeeNo.toStdString() + " " + salary.payCycle.toStdString());
            const PayrollCalcResult result =
                PayrollRun::forEmployee(e, *ops, march(), salary, fixed);
            EXPECT_EQ(codesOf(result), expected);
            for (const PayrollLineDraft &line : result.lines) EXPECT_EQ(line.amount, 0);
            EXPECT_EQ(result.workDays, 0);
            EXPECT_EQ(result.paidLeaveDays, 0);
            EXPECT_EQ(result.unpaidLeaveDays, 0);
            EXPECT_EQ(result.overtimeMinutes, 0);
        }
    }
}

TEST_F(PayrollRunMonthTest, PaidByTheHourCountsAttendedRowsAndIsNotProrated) {
    addHoliday("2025-03-03");
    const Employee e = addEmployee("E1", "2020-01-01");
    addContract(e.id, "2024-01-01", "1,3,5");
    setProfile(e.id, 24, 3);
    // Scheduled: Mondays, Wednesdays and Fridays but the 3rd. The 8th and 11th are extra days.
    const QStringList worked{"2025-03-05", "2025-03-07", "2025-03-08", "2025-03-10",
                             "2025-03-11", "2025-03-12", "2025-03-14", "2025-03-17",
                             "2025-03-19", "2025-03-24", "2025-03-26"};
    for (const QString &day : worked) addAttendance(e.id, day, "NORMAL", 240);
    addAttendance(e.id, "2025-03-31", "LATE", 300, 60);
    addAttendance(e.id, "2025-03-21", "ABSENT");  // breaks the week of the 17th
    addAttendance(e.id, "2025-03-28", "LEAVE");
    addLeave(e.id, true, "2025-03-28", "2025-03-28", 1);  // keeps the week of the 24th whole
    // The week ending on Sunday 2 March is March's and is judged on its February days; the week
    // of Monday the 31st ends in April and is left to it.
    for (const char *day : {"2025-02-24", "2025-02-26", "2025-02-28"})
        addAttendance(e.id, day, "NORMAL", 240);

    for (SalaryTerm salary : {hourly(10000), monthly(0)}) {
        salary.hourlyRate = 10000;  // a monthly term without salary is paid by the hour too
        SCOPED_TRACE(salary.payCycle.toStdString());
        const PayrollCalcInput input = inputOf(e, salary);
        EXPECT_DOUBLE_EQ(input.workDays, 12);  // the schedule would give 12 - 1
        EXPECT_DOUBLE_EQ(input.paidLeaveDays, 1);
        EXPECT_EQ(input.calendarDaysInMonth, 0);
        EXPECT_EQ(input.employedCalendarDays, 0);
        EXPECT_EQ(input.scheduledDays, 0);
        EXPECT_EQ(input.perfectWeeks, 4);
        EXPECT_EQ(input.workMinutes, 11 * 240 + 300);
        EXPECT_EQ(input.overtimeMinutes, 60);
        EXPECT_EQ(input.weeklyHours, 24);
        EXPECT_EQ(input.weeklyDays, 3);

        const PayrollCalcResult result = PayrollRun::forEmployee(e, *ops, march(), salary);
        EXPECT_EQ(amountOf(result, "BASE"), 480000);  // 10,000 x (2,940 - 60) / 60
        // A day's hours are 24 / 5 = 4.8 over 3 working days (were 24 / 3 = 8): 10,000 x 4.8 x 4
        EXPECT_EQ(amountOf(result, "WH"), 192000);
        EXPECT_EQ(amountOf(result, "OT"), 15000);
        EXPECT_EQ(amountOf(result, "MEAL"), -1);
    }
}

TEST_F(PayrollRunMonthTest, PartTimeMonthlyPayCountsPerfectWeeksWithPaidHalfDays) {
    addHoliday("2025-03-03");
    const Employee e = addEmployee("E1", "2020-01-01");
    setProfile(e.id, 20, 5);
    conn->exec("UPDATE pay_profiles SET deduct_np = 0, tax_type = 'NONE', dependents = 2, "
               "child_count = 1 WHERE employee_id = ?",
               {e.id});
    for (QDate day(2025, 3, 4); day <= QDate(2025, 3, 31); day = day.addDays(1)) {
        const QString text = day.toString(Qt::ISODate);
        if (day.dayOfWeek() > 5 || text == "2025-03-12") continue;
        addAttendance(e.id, text, text == "2025-03-19" ? "ABSENT" : "NORMAL", 240);
    }
    // No attendance row on the 12th: the paid half day stands for the whole date.
    addLeave(e.id, true, "2025-03-12", "2025-03-12", 0.5, "APPROVED", "AM");

    const PayrollCalcInput input = inputOf(e, monthly(1045000));
    EXPECT_DOUBLE_EQ(input.scheduledDays, 20);
    EXPECT_DOUBLE_EQ(input.workDays, 19);
    EXPECT_DOUBLE_EQ(input.paidLeaveDays, 0.5);
    // The weeks ending on 9, 16 and 30 March: the one ending on the 2nd has its February days
    // unworked, that of the 19th an absence; the week of the 31st ends in April.
    EXPECT_EQ(input.perfectWeeks, 3);
    EXPECT_FALSE(input.deductNp);
    EXPECT_TRUE(input.deductHi);
    EXPECT_EQ(input.taxType, "NONE");
    EXPECT_EQ(input.taxFacts.dependents, 2);
    EXPECT_EQ(input.taxFacts.childCount, 1);

    const PayrollCalcResult result = PayrollRun::forEmployee(e, *ops, march(), monthly(1045000));
    // The salary is paid over (20 + 4) x 365 / 84 = 104 hours, the weekly holiday hours in them,
    // so there is no WH line (was 10,048.08 x 4 hours x 4 weeks = 160,769 on top of it).
    EXPECT_EQ(amountOf(result, "BASE"), 992750);  // 1,045,000 x 19 / 20 work days
    EXPECT_EQ(amountOf(result, "WH"), -1);
    EXPECT_EQ(amountOf(result, "NP"), 0);
}

TEST_F(PayrollRunMonthTest, MalformedDatesRaiseTheFormatError) {
    const Employee e = addEmployee("E1", "2020-01-01");
    EXPECT_THROW(PayrollRun::forEmployee(e, *ops, "2025-03", kEnd, monthly(1)), FormatError);
    Employee blank = e;
    blank.hireDate.clear();
    EXPECT_THROW(PayrollRun::forEmployee(blank, *ops, march(), monthly(1)), FormatError);
}

// The vault's salary term and fixed allowances, read per employee.
class PayrollRunVaultTest : public PayrollRunMonthTest {
protected:
    void SetUp() override {
        PayrollRunMonthTest::SetUp();
        const QString type = QStringLiteral(
            "INSERT INTO allowance_types (code, name, is_taxable, is_fixed, is_active) "
            "VALUES (?, ?, ?, ?, ?)");
        conn->exec(type, {"POS", "직책수당", 1, 1, 1});
        conn->exec(type, {"CAR", "차량유지비", 0, 1, 1});
        conn->exec(type, {"OLD", "폐지수당", 1, 1, 0});
        conn->exec(type, {"BONUS", "성과수당", 1, 0, 1});
        conn->exec(type, {"ZERO", "무금액수당", 1, 1, 1});
    }

    void addAmount(qint64 employeeId, const QString &code, qint64 amount) {
        vaultConn->exec("INSERT INTO pii_fixed_allowances (employee_id, type_code, "
                        "monthly_amount, updated_at) VALUES (?, ?, ?, '2025-01-01')",
                        {employeeId, code, amount});
    }

    void addTerm(qint64 employeeId, const QString &from, const std::optional<QString> &to,
                 qint64 base, qint64 hourlyRate = 0) {
        vaultConn->exec("INSERT INTO pii_salary_terms (employee_id, effective_from, "
                        "effective_to, pay_cycle, base_salary, hourly_rate, created_at) "
                        "VALUES (?, ?, ?, 'MONTHLY', ?, ?, '2025-01-01')",
                        {employeeId, from, to, base, hourlyRate});
    }
};

TEST_F(PayrollRunVaultTest, FixedAllowancesComeThroughProratedWithTheirTaxFlag) {
    const Employee e = addEmployee("E1", "2025-03-22");  // 10 of 31 days
    addTerm(e.id, "2025-03-22", std::nullopt, 3100000);
    for (const auto &[code, amount] :
         std::initializer_list<std::pair<const char *, qint64>>{{"POS", 100000},
                                                                {"CAR", 200000},
                                                                {"OLD", 50000},
                                                                {"BONUS", 30000},
                                                                {"ZERO", 0},
                                                                {"GONE", 10000}}) {
        addAmount(e.id, code, amount);
    }

    const QList<FixedAllowanceInput> expected{{"CAR", "차량유지비", 200000, false},
                                              {"POS", "직책수당", 100000, true}};
    EXPECT_EQ(PayrollRun::fixedAllowanceInputs(*vault, march(), e.id), expected);

    const PayrollCalcResult result = PayrollRun::forEmployee(e, *ops, *vault, march());
    EXPECT_EQ(amountOf(result, "BASE"), 1000000);
    EXPECT_EQ(amountOf(result, "POS"), 32258);
    EXPECT_EQ(amountOf(result, "CAR"), 64516);
    ASSERT_NE(lineOf(result, "CAR"), nullptr);
    EXPECT_FALSE(lineOf(result, "CAR")->taxable);
    EXPECT_EQ(amountOf(result, "OLD"), -1);
    EXPECT_EQ(amountOf(result, "BONUS"), -1);
    // The insurable base holds the taxable allowance only: 1,000,000 + 32,258.
    EXPECT_EQ(amountOf(result, "HI"), 37100);  // 37,109.68 cut below 10 won
}

TEST_F(PayrollRunVaultTest, AnEmployeeWithoutASalaryTermIsRefusedByName) {
    const Employee none = addEmployee("E1", "2020-01-01");
    const Employee empty = addEmployee("E2", "2020-01-01");
    addTerm(empty.id, "2020-01-01", std::nullopt, 0, 0);
    const Employee ended = addEmployee("E3", "2020-01-01");
    addTerm(ended.id, "2020-01-01", QStringLiteral("2025-03-15"), 3000000);

    // Each cause is told apart, with what to do about it.
    const std::pair<Employee, QString> refusals[] = {
        {none, "임금 계약이 없는 사원이 있어 계산할 수 없습니다: 직원E1(E1). 사원 정보에서 "
               "기본급·시급과 계약 시작일을 넣으세요."},
        {empty, "기본급·시급이 없는 사원이 있어 계산할 수 없습니다: 직원E2(E2). 사원 정보에서 "
                "기본급이나 시급을 넣으세요."},
        {ended, "2025-03-31에 적용되는 임금 계약이 없는 사원이 있어 계산할 수 없습니다: "
                "직원E3(E3, 계약 종료 2025-03-15). 사원 정보에서 계약 시작일을 고치세요."},
    };
    for (const auto &[e, sentence] : refusals) {
        try {
            PayrollRun::forEmployee(e, *ops, *vault, march());
            ADD_FAILURE() << "no refusal for " << e.employeeNo.toStdString();
        } catch (const StateError &error) {
            EXPECT_EQ(error.message(), sentence);
        }
    }

    // The term in force on the period end counts, not an earlier one.
    addTerm(ended.id, "2025-03-16", std::nullopt, 0, 11000);
    const PayrollCalcResult result = PayrollRun::forEmployee(ended, *ops, *vault, march());
    EXPECT_EQ(amountOf(result, "MEAL"), -1);  // paid by the hour now
}

}  // namespace
