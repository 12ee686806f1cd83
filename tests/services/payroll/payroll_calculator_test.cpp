/*
 * Checks the pay calculator against amounts in whole won worked out by hand. Builder helpers make
 * an input, the calculator turns it and a set of rates into an ordered list of lines, and lookup
 * helpers read amounts or codes back from that list. The tests run from single earnings to whole
 * months with totals, then to the printed working behind an amount, and last to premiums and taxes
 * computed straight from hand-made earnings lines. A small expression reader evaluates the printed
 * workings, so the text and the amount have to agree. No state passes from one test to another.
 */
#include "services/payroll/payroll_calculator.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// Gives the first line with this code, or null if there is none. The pointer refers into the
// caller's list, so it can be used as long as that list lives and is not changed.
const PayrollLineDraft *lineOf(const QList<PayrollLineDraft> &lines, const char *code) {
    for (const PayrollLineDraft &l : lines) {
        if (l.code == QLatin1String(code)) return &l;
    }
    return nullptr;
}

// Keeps a line of amount 0 apart from a missing line: the first gives 0, the second nullopt. The
// earnings tests depend on this, since BASE stays in the list at 0 while a MEAL of 0 is dropped.
std::optional<qint64> amountOf(const QList<PayrollLineDraft> &lines, const char *code) {
    const PayrollLineDraft *line = lineOf(lines, code);
    return line ? std::optional(line->amount) : std::nullopt;
}

// Keeps list order and duplicates, so comparing the result checks the sequence of lines as well as
// their presence.
QStringList codesOf(const QList<PayrollLineDraft> &lines) {
    QStringList codes;
    for (const PayrollLineDraft &l : lines) {
        codes << l.code;
    }
    return codes;
}

// Leaves the pay cycle, weekly hours and month data at their defaults. The cases count on those
// defaults meaning a monthly cycle, a 40-hour week and no proration.
PayrollCalcInput monthly(qint64 baseSalary) {
    PayrollCalcInput in;
    in.baseSalary = baseSalary;
    return in;
}

// Sets no salary, so the hourly wage can come from the rate alone. Weekly hours and days also keep
// their defaults, which several expected amounts depend on.
PayrollCalcInput hourly(qint64 rate) {
    PayrollCalcInput in;
    in.payCycle = QStringLiteral("HOURLY");
    in.hourlyRate = rate;
    return in;
}

// Fills the draft by position: kind, code, name, amount, taxable. Reordering those fields in the
// struct would change what this helper builds. The name and the working stay empty because the
// tests that use it look at neither.
PayrollLineDraft earning(const char *code, qint64 amount, bool taxable = true) {
    return PayrollLineDraft{QStringLiteral("ALLOWANCE"), QString::fromLatin1(code), QString(),
                            amount, taxable};
}

// One row of the earnings table. The input and the rates are functions, so a row can start from
// the defaults and change just the fields it is about.
struct EarningsCase {
    const char *name;
    std::function<PayrollCalcInput()> input;
    // Edits a default set of rates in place; a row with nothing to change passes a function that
    // does nothing.
    std::function<void(PayrollRates &)> rates;
    // Codes that must be present with exactly this amount. Codes in neither list go unchecked, so
    // a row does not have to name every line the calculator returns.
    std::vector<std::pair<const char *, qint64>> expected;
    // Codes that must have no line at all. A line at 0 would fail here.
    std::vector<const char *> absent;
};

}  // namespace

// Covers how the hourly wage is found, how a month is prorated, when weekly holiday pay is due and
// who gets a meal or transport line. Every row goes through the full calculation, so a row about
// one rule also runs the others at their default settings.
TEST(PayrollCalculatorEarnings, LinesFollowTheRules) {
    const auto noRates = [](PayrollRates &) {};
    const std::vector<EarningsCase> cases = {
        {"monthly 2,090,000 gives an hourly wage of 10,000 for overtime and night",
         [] {
             // Overtime is 1.5 x 10,000 x 2 hours = 30,000 and the night supplement 0.5 x 10,000 x
             // 1 hour = 5,000. HOLIDAY is expected at 0 although no holiday was worked, because
             // the premium lines stay in the list without minutes.
             auto in = monthly(2090000);
             in.overtimeMinutes = 120;
             in.nightMinutes = 60;
             return in;
         },
         noRates,
         {{"BASE", 2090000}, {"OT", 30000}, {"NIGHT", 5000}, {"HOLIDAY", 0}},
         {"WH"}},
        {"an hourly rate wins over the salary for the hourly wage",
         [] {
             // The overtime amount shows which wage was used: 1.5 x 12,000 = 18,000, where
             // 3,000,000 / 209 would give 21,531. BASE still pays the full salary.
             auto in = monthly(3000000);
             in.hourlyRate = 12000;
             in.overtimeMinutes = 60;
             return in;
         },
         noRates,
         {{"BASE", 3000000}, {"OT", 18000}},
         {}},
        {"salary / 209 is kept unrounded: 2,000,000 and 60 overtime minutes",
         [] {
             auto in = monthly(2000000);
             in.overtimeMinutes = 60;
             in.nightMinutes = 61;
             return in;
         },
         // 1.5 x 9569.3779 = 14354.07; 0.5 x 9569.3779 x 61/60 = 4864.43
         noRates,
         {{"OT", 14354}, {"NIGHT", 4864}},
         {}},
        {"no salary and no rate gives zero earnings but every fixed line",
         [] { return PayrollCalcInput(); },
         noRates,
         {{"BASE", 0}, {"OT", 0}, {"NIGHT", 0}, {"HOLIDAY", 0}, {"MEAL", 200000}},
         {"WH"}},
        {"one holiday of 600 minutes at 10,000",
         [] {
             // The first 480 minutes pay 1.5 x 10,000 x 8 = 120,000 and the 120 beyond them 2 x
             // 10,000 x 2 = 40,000, together 160,000.
             auto in = hourly(10000);
             in.holidayWorkMinutes = 600;
             in.holidayWorkMinutesByDay = {600};
             return in;
         },
         noRates,
         {{"HOLIDAY", 160000}},
         {}},
        {"hired on the 16th of a 30-day month with full attendance",
         [] {
             // Half the month employed gives 15/30, and 10 of 10 scheduled days gives 1. The
             // scheduled days cover the employed part of the month, so the late start is not
             // deducted twice.
             auto in = monthly(3000000);
             in.calendarDaysInMonth = 30;
             in.employedCalendarDays = 15;
             in.scheduledDays = 10;
             in.workDays = 10;
             return in;
         },
         noRates,
         {{"BASE", 1500000}, {"MEAL", 100000}},
         {}},
        {"hired on the 16th and working 8 of 10 scheduled days",
         [] {
             // The two factors multiply: 15/30 x 8/10 = 0.4, so 3,000,000 becomes 1,200,000 and
             // the meal of 200,000 becomes 80,000.
             auto in = monthly(3000000);
             in.calendarDaysInMonth = 30;
             in.employedCalendarDays = 15;
             in.scheduledDays = 10;
             in.workDays = 8;
             return in;
         },
         noRates,
         {{"BASE", 1200000}, {"MEAL", 80000}},
         {}},
        {"half a won of proration rounds up: 2,000,005 x 7/10",
         [] {
             // The exact product is 1,400,003.5, so cutting the fraction off would give 1,400,003
             // and fail.
             auto in = monthly(2000005);
             in.scheduledDays = 10;
             in.workDays = 7;
             return in;
         },
         noRates,
         {{"BASE", 1400004}, {"MEAL", 140000}},
         {}},
        {"half days count: 9.5 of 19 scheduled days",
         [] {
             // The odd salary puts the half share on 1,000,000.5, which tests the fractional day
             // count and rounding up at the half together.
             auto in = monthly(2000001);
             in.scheduledDays = 19;
             in.workDays = 9.5;
             return in;
         },
         noRates,
         {{"BASE", 1000001}},
         {}},
        {"more work days than scheduled pays the full month",
         [] {
             // The work-day factor stops at 1. Left open, 23/20 would pay 2,875,000.
             auto in = monthly(2500000);
             in.scheduledDays = 20;
             in.workDays = 23;
             return in;
         },
         noRates,
         {{"BASE", 2500000}},
         {}},
        {"no work days pays no base and no meal",
         [] {
             // A factor of 0 treats the two lines differently: BASE stays in the list at 0, while
             // the meal line goes because its amount is 0.
             auto in = monthly(2500000);
             in.scheduledDays = 20;
             in.workDays = 0;
             return in;
         },
         noRates,
         {{"BASE", 0}},
         {"MEAL"}},
        {"no employed calendar days pays nothing prorated",
         [] {
             // Zero employed days out of 31 is a real count and gives a factor of 0. It must not
             // be read as a value left unset, which would pay the full salary.
             auto in = monthly(2500000);
             in.calendarDaysInMonth = 31;
             in.employedCalendarDays = 0;
             return in;
         },
         noRates,
         {{"BASE", 0}},
         {"MEAL"}},
        {"the work-day factor does not touch an hourly worker",
         [] {
             // 600 minutes are 10 hours, so the base is 100,000. Applying 1 of 20 scheduled days
             // as well would bring it down to 5,000, though the clocked minutes already measure
             // the work done.
             auto in = hourly(10000);
             in.workMinutes = 600;
             in.scheduledDays = 20;
             in.workDays = 1;
             return in;
         },
         noRates,
         {{"BASE", 100000}},
         {}},
        {"monthly 40 hours: no weekly holiday pay",
         [] {
             // Four perfect weeks are set so that a missing WH line can be put down to the monthly
             // salary and not to a lack of qualifying weeks.
             auto in = monthly(2090000);
             in.workDays = 20;
             in.perfectWeeks = 4;
             return in;
         },
         noRates,
         {{"BASE", 2090000}},
         {"WH"}},
        {"a monthly part-timer's salary holds the weekly holiday: no line of its own",
         [] {
             // The rate is given next to the salary to show that it does not turn the employee
             // into an hourly one: BASE remains the salary. MEAL is missing because 20 weekly
             // hours are below the 30 needed.
             auto in = monthly(1000000);
             in.hourlyRate = 10000;
             in.weeklyHours = 20;
             in.workDays = 20;
             in.perfectWeeks = 4;
             return in;
         },
         // Was a WH line of 10,000 x 4 hours x 4 weeks = 160,000 on top of the salary, which
         // already pays (20 + 4) x 365 / 84 hours a month.
         noRates,
         {{"BASE", 1000000}},
         {"WH", "MEAL"}},
        {"without perfect weeks the weeks follow from the work days",
         [] {
             // Perfect weeks are left unset, and 18 work days over 5 weekly days then stand in as
             // 3.6 weeks. With no clocked minutes, the base also follows from the work days.
             auto in = hourly(10000);
             in.weeklyHours = 20;
             in.workDays = 18;
             return in;
         },
         // 10,000 x 4 hours x 18/5 weeks; base 10,000 x 4 x 18
         noRates,
         {{"WH", 144000}, {"BASE", 720000}},
         {}},
        {"an hourly worker at 40 hours earns weekly holiday pay",
         [] {
             // The weekly holiday is 40 / 5 = 8 hours, paid for 4 weeks: 10,000 x 8 x 4 = 320,000.
             // It comes on top of the base of 160 clocked hours.
             auto in = hourly(10000);
             in.workMinutes = 160 * 60;
             in.perfectWeeks = 4;
             return in;
         },
         noRates,
         {{"WH", 320000}, {"BASE", 1600000}},
         {}},
        {"fewer than 15 weekly hours: no weekly holiday pay",
         [] {
             auto in = hourly(10000);
             // Just under the limit of 15. The limit itself qualifies: the row further down with
             // exactly 15 weekly hours does expect a WH line.
             in.weeklyHours = 14.5;
             in.perfectWeeks = 4;
             return in;
         },
         noRates,
         {},
         {"WH"}},
        {"zero perfect weeks: no weekly holiday pay",
         [] {
             auto in = hourly(10000);
             in.weeklyHours = 20;
             in.workDays = 10;
             // An explicit 0 differs from an unset value. If it fell back to the work days, 10/5 =
             // 2 weeks would pay 10,000 x 4 x 2 = 80,000.
             in.perfectWeeks = 0;
             return in;
         },
         noRates,
         {},
         {"WH"}},
        {"a rate without a salary is paid by the hour although the cycle is monthly",
         [] {
             // The zero salary together with a rate is what switches to hourly pay: 10,000 x 10
             // hours. The meal line goes too, as for any hourly worker.
             auto in = monthly(0);
             in.hourlyRate = 10000;
             in.workMinutes = 600;
             return in;
         },
         noRates,
         {{"BASE", 100000}},
         {"MEAL"}},
        {"hourly base leaves the overtime minutes out of the worked minutes",
         [] {
             auto in = hourly(9860);
             in.workMinutes = 10000;
             // These minutes are part of the 10,000 worked. The OT line pays them in full at 1.5,
             // so leaving them in the base as well would pay them twice.
             in.overtimeMinutes = 400;
             return in;
         },
         // 9,860 x 9,600/60 and 1.5 x 9,860 x 400/60
         noRates,
         {{"BASE", 1577600}, {"OT", 98600}},
         {}},
        {"hourly base without minutes: daily hours times work days",
         [] {
             // Two different day lengths are in play: a worked day is weekly hours over weekly
             // days, 15/4, while the weekly holiday is weekly hours over 5. Both results end in .5
             // and round up.
             auto in = hourly(10030);
             in.weeklyHours = 15;
             in.weeklyDays = 4;
             in.workDays = 3;
             return in;
         },
         // 10,030 x 3.75 x 3 = 112,837.5; weekly holiday of 15 / 5 = 3 hours (not 3.75) over
         // 3/4 of a week: 22,567.5 (was 28,209 at 3.75 hours)
         noRates,
         {{"BASE", 112838}, {"WH", 22568}},
         {}},
        {"24 hours over 4 days: a weekly holiday of 4.8 hours, not 6",
         [] {
             auto in = hourly(10030);
             in.weeklyHours = 24;
             in.weeklyDays = 4;
             in.perfectWeeks = 4;
             // 16 days of 6 hours, in minutes. The clocked time sets the base here, so the 4-day
             // week affects neither BASE nor the length of the weekly holiday.
             in.workMinutes = 16 * 6 * 60;
             return in;
         },
         // 10,030 x 4.8 x 4 = 192,576; base 10,030 x 96 hours
         noRates,
         {{"WH", 192576}, {"BASE", 962880}},
         {}},
        {"a weekly holiday day is at most 8 hours",
         [] {
             // 44 / 5 would be 8.8 hours; the cap makes it 8, so one week pays 10,030 x 8 =
             // 80,240.
             auto in = hourly(10030);
             in.weeklyHours = 44;
             in.perfectWeeks = 1;
             return in;
         },
         noRates,
         {{"WH", 80240}},
         {}},
        {"a monthly part-timer of 30 hours: hourly wage over 156 hours, not 209",
         [] {
             // The monthly hours are rounded to a whole number before dividing, while the wage
             // that results keeps its fraction until the line amount is rounded.
             auto in = monthly(1876540);
             in.weeklyHours = 30;
             in.overtimeMinutes = 90;
             in.nightMinutes = 45;
             return in;
         },
         // (30 + 6) x 365 / 7 / 12 = 156.43, 156 hours; 1,876,540 / 156 = 12,029.10;
         // OT 1.5 x 12,029.10 x 1.5 = 27,065.48; NIGHT 0.5 x 12,029.10 x 0.75 = 4,510.91
         noRates,
         {{"BASE", 1876540}, {"OT", 27065}, {"NIGHT", 4511}},
         {"WH"}},
        {"a monthly employee of 20 hours: over 104 hours",
         [] {
             auto in = monthly(1043210);
             in.weeklyHours = 20;
             in.overtimeMinutes = 60;
             return in;
         },
         // (20 + 4) x 365 / 84 = 104.29, 104 hours; 1.5 x 1,043,210 / 104 = 15,046.30
         noRates,
         {{"OT", 15046}},
         {}},
        {"hourly base without weekly days is 0",
         [] {
             // With no clocked minutes the day length has to come from weekly hours over weekly
             // days, and zero days leave none. The expected outcome is a base of 0 and no weekly
             // holiday, even with three days worked.
             auto in = hourly(10000);
             in.weeklyDays = 0;
             in.workDays = 3;
             return in;
         },
         noRates,
         {{"BASE", 0}},
         {"WH"}},
        {"an hourly worker gets no meal or transport",
         [] { return hourly(10000); },
         [](PayrollRates &r) { r.transportAllowance = 100000; },
         {},
         {"MEAL", "TRANSPORT"}},
        {"29.5 weekly hours: no meal or transport",
         [] {
             auto in = monthly(2000000);
             // Transport is switched on in the rates of this row, so its absence is due to the
             // hours and not to an allowance of 0.
             in.weeklyHours = 29.5;
             return in;
         },
         [](PayrollRates &r) { r.transportAllowance = 100000; },
         {},
         {"MEAL", "TRANSPORT"}},
        {"30 weekly hours: meal and transport, prorated alike",
         [] {
             auto in = monthly(2000000);
             // The limit of 30 hours is inclusive. The calendar factor 10/31 then turns 200,000
             // into 64,516 and 100,000 into 32,258, both rounded down from small fractions.
             in.weeklyHours = 30;
             in.calendarDaysInMonth = 31;
             in.employedCalendarDays = 10;
             return in;
         },
         [](PayrollRates &r) { r.transportAllowance = 100000; },
         {{"MEAL", 64516}, {"TRANSPORT", 32258}},
         {}},
        {"a zero meal allowance gives no meal line",
         [] { return monthly(2000000); },
         [](PayrollRates &r) { r.mealAllowance = 0; },
         {},
         {"MEAL", "TRANSPORT"}},
    };
    // The trace puts the row's name on any failure inside the loop, which is needed because the
    // rows share the same assertions.
    for (const EarningsCase &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollRates rates;
        // Starts from default rates on every pass, so a change made by one row cannot reach the
        // next.
        c.rates(rates);
        const PayrollCalcResult result = PayrollCalculator::calculate(c.input(), rates);
        for (const auto &[code, amount] : c.expected) {
            EXPECT_EQ(amountOf(result.lines, code), std::optional<qint64>(amount)) << code;
        }
        // Checked apart from the expected amounts, as a missing line and a line of 0 mean
        // different things.
        for (const char *code : c.absent) {
            EXPECT_EQ(amountOf(result.lines, code), std::nullopt) << code;
        }
    }
}

// Calls the holiday formula directly, with a wage and minutes and no input around them. This makes
// the point of rounding visible: one minute at 10,010 an hour pays 250.25 at 1.5, so three
// separate minutes give 3 x 250, but three minutes of one day give 751.
TEST(PayrollCalculatorEarnings, HolidayPayRoundsEachDay) {
    const struct {
        const char *name;
        int total;
        // Decides how many times the 8-hour step and the rounding apply. 480 and 600 minutes on
        // two days pay 120,000 + 160,000 = 280,000; the same 1,080 minutes as one day would pay
        // 120,000 + 200,000 = 320,000.
        QList<int> byDay;
        double wage;
        qint64 pay;
    } cases[] = {
        {"one day of 600 minutes", 600, {600}, 10000, 160000},
        {"an empty list treats the total as one day", 600, {}, 10000, 160000},
        {"eight hours exactly at 150 %", 480, {480}, 10000, 120000},
        {"days summed, zero and negative days pay 0", 1080, {480, 600, 0, -30}, 10000, 280000},
        {"each day rounded on its own: 3 x 250.25", 3, {1, 1, 1}, 10010, 750},
        {"the same minutes as one day: 750.75", 3, {}, 10010, 751},
        {"no minutes", 0, {}, 10000, 0},
        {"no wage", 600, {600}, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PayrollCalculator::holidayPayOf(c.total, c.byDay, c.wage), c.pay) << c.name;
    }
}

// Of six fixed allowances two survive. MEAL and ANNUAL_LEAVE are codes a fixed allowance may not
// use, and ZERO and TINY end up at 0 won. The rest keep the order they were given in, between the
// meal and the overtime line.
TEST(PayrollCalculatorEarnings, FixedAllowancesKeepOrderAndSkipReservedCodes) {
    auto in = monthly(2000000);
    in.calendarDaysInMonth = 31;
    in.employedCalendarDays = 10;
    in.fixedAllowances = {
        {QStringLiteral("POSITION"), QStringLiteral("직책수당"), 100000, true},
        {QStringLiteral("MEAL"), QStringLiteral("식대"), 50000, true},
        {QStringLiteral("ANNUAL_LEAVE"), QStringLiteral("연차수당"), 50000, true},
        {QStringLiteral("ZERO"), QStringLiteral("영"), 0, true},
        {QStringLiteral("TINY"), QStringLiteral("소액"), 1, true},  // 10/31 of a won rounds to 0
        {QStringLiteral("CAR"), QStringLiteral("차량유지비"), 200000, false},
    };
    const PayrollCalcResult result = PayrollCalculator::calculate(in);
    // Compares just the start of the list, as the remaining premiums and statutory lines are not
    // the subject here. It also settles what indexes 2 and 3 refer to below.
    EXPECT_EQ(codesOf(result.lines).mid(0, 5),
              QStringList({"BASE", "MEAL", "POSITION", "CAR", "OT"}));
    EXPECT_EQ(result.lines[2].amount, 32258);
    EXPECT_EQ(result.lines[2].name, QStringLiteral("직책수당"));
    EXPECT_TRUE(result.lines[2].taxable);
    EXPECT_EQ(result.lines[3].amount, 64516);
    EXPECT_FALSE(result.lines[3].taxable);
    // 64,516 is 200,000 x 10/31. The fixed allowance of 50,000 would have come to 16,129, so the
    // amount tells which of the two was used.
    EXPECT_EQ(amountOf(result.lines, "MEAL"), 64516);  // the rate's meal, not the fixed one
}

// Runs one employee through everything at once and checks codes, kinds, names, amounts and totals
// of the whole list. The amounts are compared by position, so a new or moved line changes the
// expected lists together.
TEST(PayrollCalculatorLines, FullMonthInOrderWithTotals) {
    auto in = monthly(2800000);
    in.weeklyHours = 35;
    in.hourlyRate = 15000;
    in.perfectWeeks = 4;
    in.overtimeMinutes = 90;
    in.nightMinutes = 30;
    in.holidayWorkMinutes = 240;
    // No scheduled days are set, so the work days and the unpaid half day below do not prorate
    // anything: BASE stays at 2,800,000.
    in.workDays = 21;
    in.paidLeaveDays = 1.5;
    in.unpaidLeaveDays = 0.5;
    in.fixedAllowances = {{QStringLiteral("FAMILY"), QStringLiteral("가족수당"), 100000, true}};
    PayrollRates rates;
    rates.transportAllowance = 50000;
    const PayrollCalcResult r = PayrollCalculator::calculate(in, rates);

    // A monthly salary holds the weekly holiday, so there is no WH line at 35 hours either.
    EXPECT_EQ(codesOf(r.lines),
              QStringList({"BASE", "MEAL", "TRANSPORT", "FAMILY", "OT", "NIGHT", "HOLIDAY", "NP",
                           "HI", "LTC", "EI", "IT", "LIT", "NP_ER", "HI_ER", "LTC_ER", "EI_ER",
                           "EI_STAB", "WC"}));
    QStringList kinds;
    QStringList names;
    for (const PayrollLineDraft &l : r.lines) {
        kinds << l.kind;
        names << l.name;
        EXPECT_TRUE(l.taxable) << l.code.toStdString();
    }
    // Seven earnings in total, with the next two slices holding other kinds, means that the first
    // seven lines are exactly the earnings.
    EXPECT_EQ(kinds.count(QStringLiteral("ALLOWANCE")), 7);
    EXPECT_EQ(kinds.mid(7, 6), QStringList(6, QStringLiteral("DEDUCTION")));
    EXPECT_EQ(kinds.mid(13), QStringList(6, QStringLiteral("EMPLOYER")));
    EXPECT_EQ(names, QStringList({"기본급", "식대", "교통비", "가족수당", "연장수당", "야간수당",
                                  "휴일수당", "국민연금", "건강보험", "장기요양", "고용보험",
                                  "소득세", "지방소득세", "국민연금(회사)", "건강보험(회사)",
                                  "장기요양(회사)", "고용보험(회사)", "고용안정", "산재보험"}));

    // OT 1.5 x 15,000 x 1.5; NIGHT 0.5 x 15,000 x 0.5; HOLIDAY 1.5 x 15,000 x 4.
    std::vector<qint64> amounts;
    for (const PayrollLineDraft &l : r.lines) {
        amounts.push_back(l.amount);
    }
    // B = 2,800,000 + 50,000 + 100,000 + 33,750 + 3,750 + 90,000 = 3,077,500 (the meal is within
    // its tax-free cap). Premiums and the local tax are cut below 10 won, never rounded.
    // IT by the withholding table's band 3,060,000-3,080,000 for one person: 79,480 (was
    // 143,960 by the annualised formula).
    const std::vector<qint64> expected = {
        2800000, 200000, 50000, 100000, 33750, 3750, 90000,
        146150,  // NP over the base cut to 3,077,000: 146,157.5
        110630,  // HI 110,636.125
        14530,   // LTC 110,630 x 0.9448 / 7.19 = 14,537.31
        27690,   // EI 27,697.5
        79480,   // IT
        7940,    // LIT 7,948
        146150,  110630, 14530, 27690,
        7690,   // EI_STAB 7,693.75
        21540,  // WC 21,542.5, cut like every premium (was rounded to 21,543)
    };
    EXPECT_EQ(amounts, expected);
    // Gross pay includes the untaxed meal: 3,077,500 + 200,000. It is therefore higher than the
    // base the premiums are taken from.
    EXPECT_EQ(r.grossPay(), 3277500);
    EXPECT_EQ(r.totalDeduction(), 146150 + 110630 + 14530 + 27690 + 79480 + 7940);
    EXPECT_EQ(r.netPay(), r.grossPay() - r.totalDeduction());
    // The day and minute counts are copied from the input to the result unchanged, half days
    // included.
    EXPECT_EQ(r.workDays, 21);
    EXPECT_EQ(r.paidLeaveDays, 1.5);
    EXPECT_EQ(r.unpaidLeaveDays, 0.5);
    EXPECT_EQ(r.overtimeMinutes, 90);
}

// Pay by the hour: the weekly holiday line comes right after the base, before the fixed allowances.
TEST(PayrollCalculatorLines, AnHourlyWorkersWeeklyHolidayFollowsTheBase) {
    // 80 clocked hours less the hour of overtime leave 79 for the base. At 20 weekly hours the
    // weekly holiday is 20 / 5 = 4 hours.
    auto in = hourly(10000);
    in.weeklyHours = 20;
    in.workMinutes = 80 * 60;
    in.overtimeMinutes = 60;
    in.perfectWeeks = 4;
    // A fixed allowance is paid to an hourly worker too, in contrast to the meal, which is missing
    // from the codes expected below.
    in.fixedAllowances = {{QStringLiteral("FAMILY"), QStringLiteral("가족수당"), 50000, true}};
    const PayrollCalcResult r = PayrollCalculator::calculate(in, PayrollRates{});
    const QStringList codes = codesOf(r.lines);
    // Stops the test if the list is too short, because the lines are read by index afterwards.
    ASSERT_GE(codes.size(), 4);
    EXPECT_EQ(codes.mid(0, 4), QStringList({"BASE", "WH", "FAMILY", "OT"}));
    // BASE 10,000 x 79 hours; WH 10,000 x 4 hours x 4 weeks.
    EXPECT_EQ(r.lines[0].amount, 790000);
    EXPECT_EQ(r.lines[1].amount, 160000);
}

namespace {

// The value of a printed working, read as its reader would: "3,000,000원 ÷ 209 × 1.5 × 6시간" is
// 3,000,000 / 209 * 1.5 * 6. Units and words are dropped, minutes are sixtieths of an hour and
// a remark in brackets ("(결근 2일)") holds no factor.
class WorkingValue {
public:
    // Rewrites the text into plain digits, operators and brackets, then evaluates it. The result
    // is not rounded; the caller rounds it for comparison with the amount.
    static long double of(QString text) {
        // A bracket without an operator is a remark and goes. One such as "(1.5 × 8시간 + 2 × 2시간)"
        // contains operators and must stay, since it groups factors.
        text.remove(QRegularExpression(QStringLiteral("\\s*\\([^()×÷+]*\\)")));
        // Turns "1시간 30분" into "(1 + 30 ÷ 60)". The brackets make a neighbouring factor apply to
        // the whole time. This has to run before the rule for minutes alone, which would otherwise
        // take the 30 and leave the 1 beside a bracket with no operator between them.
        text.replace(QRegularExpression(QStringLiteral("(\\d+)시간 (\\d+)분")),
                     QStringLiteral("(\\1 + \\2 ÷ 60)"));
        text.replace(QRegularExpression(QStringLiteral("(\\d+)분")), QStringLiteral("(\\1 ÷ 60)"));
        text.remove(QLatin1Char(','));
        // Hours without minutes need no conversion: dropping the unit leaves the number of hours.
        // Words in front of a number, as in "근무 20일", go the same way.
        text.remove(QRegularExpression(QStringLiteral("\\p{Hangul}+")));
        // Any other white space first becomes plain spaces, so removing the plain space leaves
        // none for the reader to stumble over.
        WorkingValue reader(text.simplified().remove(QLatin1Char(' ')));
        const long double value = reader.sum();
        // Reading stops at the first character that fits nowhere, and without this check the value
        // of the part before it would pass as the whole result.
        EXPECT_EQ(reader.at_, reader.text_.size()) << reader.text_.toStdString();
        return value;
    }

private:
    // Private, so that a reader is created from text that has already been through the rewriting
    // above.
    explicit WorkingValue(QString text) : text_(std::move(text)) {}

    // Moves past the character only if it matches. On a mismatch or at the end the position stays,
    // so the caller can try another operator.
    bool take(QChar c) {
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    // The lowest level of precedence: it adds up complete products, so "1.5×8+2×2" reads as 12 + 4
    // = 16.
    long double sum() {
        long double value = product();
        while (take(QLatin1Char('+'))) value += product();
        return value;
    }
    // Applies × and ÷ from left to right to the running value. "3000000÷209×1.5×6" therefore
    // divides by 209 alone and gives 129,186.60.
    long double product() {
        long double value = factor();
        for (;;) {
            if (take(QChar(0x00D7)))
                value *= factor();
            else if (take(QChar(0x00F7)))
                value /= factor();
            else
                return value;
        }
    }
    // Reads a number or a bracket. A bracket goes back to the top level, which lets sums nest
    // inside products.
    long double factor() {
        if (take(QLatin1Char('('))) {
            const long double value = sum();
            EXPECT_TRUE(take(QLatin1Char(')')));
            return value;
        }
        const qsizetype from = at_;
        while (at_ < text_.size() && (text_[at_].isDigit() || text_[at_] == QLatin1Char('.')))
            ++at_;
        // Catches an operator with nothing after it. Without digits the conversion below gives 0,
        // which could go unnoticed inside a sum.
        EXPECT_GT(at_, from) << text_.toStdString();
        return text_.mid(from, at_ - from).toDouble();
    }

    QString text_;
    // Index of the next unread character. It moves forward only, and the text does not change
    // while it is being read.
    qsizetype at_ = 0;
};

// One row of the table of workings; lines left out of its list go unchecked.
struct BasisCase {
    const char *name;
    std::function<PayrollCalcInput()> input;
    // Code, amount and working; an empty working for a line that depends on no hours or days.
    std::vector<std::tuple<const char *, qint64, const char *>> expected;
};

}  // namespace

// Every line that follows from hours or days says how, with the hours as hours; the amount
// comes from the exact hourly wage, the working shows it to the won.
TEST(PayrollCalculatorBasis, EachLineNamesTheHoursOrDaysItFollowsFrom) {
    const std::vector<BasisCase> cases = {
        {"premiums of a full month at 3,000,000 / 209",
         [] {
             // The exact wage matters: 3,000,000 / 209 x 1.5 x 6 = 129,186.60 is paid as 129,187,
             // while a wage first rounded to 14,354 would give 129,186. The holiday comes to 12 +
             // 4 = 16 hours' wages, 229,665.07.
             auto in = monthly(3000000);
             in.overtimeMinutes = 360;
             in.nightMinutes = 90;
             in.holidayWorkMinutes = 600;
             in.holidayWorkMinutesByDay = {600};
             return in;
         },
         {{"BASE", 3000000, ""},
          {"MEAL", 200000, ""},
          {"OT", 129187, "3,000,000원 ÷ 209 × 1.5 × 6시간"},
          {"NIGHT", 10766, "3,000,000원 ÷ 209 × 0.5 × 1시간 30분"},
          {"HOLIDAY", 229665, "3,000,000원 ÷ 209 × (1.5 × 8시간 + 2 × 2시간)"}}},
        {"premiums at an hourly rate, a night's minutes not whole hours",
         [] {
             // With a rate there is no salary to divide, so the working starts from the rate
             // itself. The 50 night minutes are printed without an hours part, which exercises the
             // reader's rule for minutes alone.
             auto in = hourly(10320);
             in.workMinutes = 100 * 60;
             in.overtimeMinutes = 370;
             in.nightMinutes = 50;
             in.holidayWorkMinutes = 540;
             in.holidayWorkMinutesByDay = {540};
             return in;
         },
         {{"OT", 95460, "10,320원 × 1.5 × 6시간 10분"},
          {"NIGHT", 4300, "10,320원 × 0.5 × 50분"},
          {"HOLIDAY", 144480, "10,320원 × (1.5 × 8시간 + 2 × 1시간)"}}},
        {"premiums of a part-time month at 1,500,000 / 104",
         [] {
             // The printed divisor follows the weekly hours: (20 + 4) x 365 / 84 = 104.29, taken
             // as 104. Two hours at 1.5 then give 43,269.23.
             auto in = monthly(1500000);
             in.weeklyHours = 20;
             in.overtimeMinutes = 120;
             return in;
         },
         {{"OT", 43269, "1,500,000원 ÷ 104 × 1.5 × 2시간"}}},
        {"two days absent of 22 scheduled",
         [] {
             auto in = monthly(2500000);
             in.calendarDaysInMonth = 31;
             // Employed for the whole month, so the calendar factor is 1 and is left out of the
             // printed working.
             in.employedCalendarDays = 31;
             in.scheduledDays = 22;
             in.workDays = 20;
             // The two absent days affect just the remark. The deduction already lies in 20 of 22
             // days, and taking them off again would count them twice.
             in.absentDays = 2;
             return in;
         },
         {{"BASE", 2272727, "월 2,500,000원 × 근무 20일 ÷ 소정 22일 (결근 2일)"},
          {"MEAL", 181818, "월 200,000원 × 근무 20일 ÷ 소정 22일 (결근 2일)"},
          {"OT", 0, ""},
          {"NIGHT", 0, ""},
          {"HOLIDAY", 0, ""}}},
        {"hired on the 16th, a half day of leave unpaid",
         [] {
             // Both factors appear in the working, the calendar one first: 3,000,000 x 15/30 x
             // 9.5/10 = 1,425,000. The fixed allowance is prorated and explained in the same way,
             // down to the remark about the leave.
             auto in = monthly(3000000);
             in.calendarDaysInMonth = 30;
             in.employedCalendarDays = 15;
             in.scheduledDays = 10;
             in.workDays = 9.5;
             in.unpaidLeaveDays = 0.5;
             in.fixedAllowances = {
                 {QStringLiteral("FAMILY"), QStringLiteral("가족수당"), 100000, true}};
             return in;
         },
         {{"BASE", 1425000,
           "월 3,000,000원 × 재직 15일 ÷ 30일 × 근무 9.5일 ÷ 소정 10일 (무급휴가 0.5일)"},
          {"FAMILY", 47500,
           "월 100,000원 × 재직 15일 ÷ 30일 × 근무 9.5일 ÷ 소정 10일 (무급휴가 0.5일)"}}},
        {"by the hour over clocked hours, with the weekly holiday",
         [] {
             auto in = hourly(10030);
             in.weeklyHours = 20;
             // 80 hours 30 minutes less one hour of overtime is the 79 hours 30 minutes shown for
             // the base. The overtime hour has a line and a working of its own.
             in.workMinutes = 80 * 60 + 30;
             in.overtimeMinutes = 60;
             in.perfectWeeks = 4;
             return in;
         },
         {{"BASE", 797385, "근로 79시간 30분 × 10,030원"},
          {"WH", 160480, "주휴 4시간 × 4주 × 10,030원"},
          {"OT", 15045, "10,030원 × 1.5 × 1시간"}}},
        {"by the hour over days without clock records",
         [] {
             // No minutes were clocked, so the base shows a day of 30 / 4 = 7.5 hours times 17
             // days. The weekly holiday uses 30 / 5 = 6 hours, which is why the two workings show
             // different lengths.
             auto in = hourly(10000);
             in.weeklyHours = 30;
             in.weeklyDays = 4;
             in.workDays = 17;
             in.perfectWeeks = 4;
             return in;
         },
         {{"BASE", 1275000, "7시간 30분 × 17일 × 10,000원"},
          {"WH", 240000, "주휴 6시간 × 4주 × 10,000원"}}},
    };
    for (const BasisCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Runs on the default rates; the meal amounts in the table depend on their allowance of
        // 200,000.
        const PayrollCalcResult r = PayrollCalculator::calculate(c.input());
        for (const auto &[code, amount, basis] : c.expected) {
            const PayrollLineDraft *l = lineOf(r.lines, code);
            // Ends the test when a line is missing, since the checks below read through the
            // pointer.
            ASSERT_NE(l, nullptr) << code;
            EXPECT_EQ(l->amount, amount) << code;
            EXPECT_EQ(l->basis, QString::fromUtf8(basis)) << code;
            // What is printed multiplies out to what is paid.
            if (!l->basis.isEmpty())
                EXPECT_EQ(std::llround(WorkingValue::of(l->basis)), amount) << code;
        }
        // The statutory lines follow from the pay, not from hours.
        for (const PayrollLineDraft &l : r.lines) {
            if (l.kind != QLatin1String("ALLOWANCE"))
                EXPECT_TRUE(l.basis.isEmpty()) << l.code.toStdString();
        }
    }
}

// Holiday work is rounded day by day; where that sum is not the printed product, the working
// says so instead of printing a product that gives another amount.
TEST(PayrollCalculatorBasis, HolidayDaysRoundedOneByOneSaySo) {
    // The monthly total stays at 360 minutes through both halves of the test. What changes is the
    // split into days, and with it the rounding.
    auto in = monthly(3000000);
    in.holidayWorkMinutes = 360;
    in.holidayWorkMinutesByDay = {180, 180};
    const PayrollLineDraft *holiday = lineOf(PayrollCalculator::calculate(in).lines, "HOLIDAY");
    ASSERT_NE(holiday, nullptr);
    EXPECT_EQ(holiday->amount, 2 * 64593);  // each day 64,593.30 rounded, the pair 129,186.60
    EXPECT_EQ(holiday->basis,
              QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간 (하루씩 반올림해 합산)"));

    // The days round to 107,656 and 21,531, together 129,187. That is also what the printed
    // product of 129,186.60 rounds to, so the remark is not needed.
    in.holidayWorkMinutesByDay = {300, 60};  // 107,655.50 and 21,531.10: the same either way
    EXPECT_EQ(lineOf(PayrollCalculator::calculate(in).lines, "HOLIDAY")->basis,
              QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간"));
}

TEST(PayrollCalculatorBasis, TheMonthsHoursTravelWithTheResult) {
    auto in = hourly(10000);
    // Reported as clocked, with the 300 overtime minutes still in it, although the base line pays
    // for the minutes without them.
    in.workMinutes = 9000;
    in.overtimeMinutes = 300;
    in.nightMinutes = 120;
    in.holidayWorkMinutes = 540;
    // As a single day the same 540 minutes would be 8 hours at 1.5 and 1 hour at 2, and the
    // working would need a bracket with two parts.
    in.holidayWorkMinutesByDay = {480, 60};
    const PayrollCalcResult r = PayrollCalculator::calculate(in);
    EXPECT_EQ(r.workMinutes, 9000);
    EXPECT_EQ(r.overtimeMinutes, 300);
    EXPECT_EQ(r.nightMinutes, 120);
    EXPECT_EQ(r.holidayWorkMinutes, 540);
    // Two days within eight hours each: one rate.
    EXPECT_EQ(lineOf(r.lines, "HOLIDAY")->basis, QStringLiteral("10,000원 × 1.5 × 9시간"));
}

// Builds a result by hand, so the totals are tested apart from the calculation. A negative earning
// lowers the gross, 1,000 - 200 = 800, and the employer's 5,000 enters neither the deductions nor
// the net pay.
TEST(PayrollCalculatorLines, TotalsIgnoreEmployerLines) {
    PayrollCalcResult r;
    r.lines = {earning("BASE", 1000),
               {QStringLiteral("DEDUCTION"), QStringLiteral("NP"), QString(), 300, true},
               {QStringLiteral("EMPLOYER"), QStringLiteral("NP_ER"), QString(), 5000, true},
               earning("OT", -200)};
    EXPECT_EQ(r.grossPay(), 800);
    EXPECT_EQ(r.totalDeduction(), 300);
    EXPECT_EQ(r.netPay(), 500);
}

// Compares two complete results, not just one amount. The 77 minutes at 3,100,000 / 209 give a
// fractional 28,552.63, so rounding takes part in the comparison.
TEST(PayrollCalculatorLines, SameInputGivesSameLines) {
    auto in = monthly(3100000);
    in.overtimeMinutes = 77;
    EXPECT_EQ(PayrollCalculator::calculate(in), PayrollCalculator::calculate(in));
}

namespace {

// One row of the table of premiums and taxes. The earnings are given as finished lines, so no pay
// rule can influence the expected amounts.
struct StatutoryCase {
    const char *name;
    QList<PayrollLineDraft> lines;
    // Adjusts a default input: the tax type and the switches for the four insurances.
    std::function<void(PayrollCalcInput &)> setUp;
    // NP, HI, LTC, EI, IT, LIT, NP_ER, HI_ER, LTC_ER, EI_ER, EI_STAB, WC
    std::vector<qint64> expected;
};

}  // namespace

// Checks which earnings count towards the base and how each amount is cut. Long-term care is taken
// from the health premium after that one has been cut: 107,850 x 0.9448 / 7.19 = 14,171.99 becomes
// 14,170. Cuts go toward zero, so -3,595 becomes -3,590 and not -3,600.
TEST(PayrollCalculatorStatutory, ContributionsOverTheInsurableBase) {
    // Leaves the default tax type in place, under which the income tax comes from the withholding
    // table.
    const auto keep = [](PayrollCalcInput &) {};
    // Holds IT and LIT at 0, so a row about premiums does not depend on the tax table.
    const auto noTax = [](PayrollCalcInput &in) { in.taxType = QStringLiteral("NONE"); };
    const std::vector<StatutoryCase> cases = {
        {"meal within its cap stays out: B 3,000,000",
         {earning("BASE", 3000000), earning("MEAL", 200000)},
         keep,
         // LTC 107,850 x 0.9448 / 7.19 = 14,171.99; IT by the table (was 133,450); LIT 7,435
         {142500, 107850, 14170, 27000, 74350, 7430, 142500, 107850, 14170, 27000, 7500, 21000}},
        {"meal above its cap counts: B 3,050,000",
         {earning("BASE", 3000000), earning("MEAL", 250000)},
         noTax,
         // NP 144,875; HI 109,647.5 (was rounded to 109,648); EI_STAB 7,625
         {144870, 109640, 14400, 27450, 0, 0, 144870, 109640, 14400, 27450, 7620, 21350}},
        {"a pay that is not round: B 3,456,789",
         {earning("BASE", 3456789)},
         noTax,
         // Pension base 3,456,000: NP 164,160 (164,197 over the uncut pay);
         // HI 124,271.56; LTC 124,270 x 0.131404 = 16,329.6; EI 31,111.1; EI_STAB 8,641.97;
         // WC 24,197.52 (was rounded to 24,198)
         {164160, 124270, 16320, 31110, 0, 0, 164160, 124270, 16320, 31110, 8640, 24190}},
        {"a pension base below the floor is raised: B 300,000",
         {earning("BASE", 300000)},
         noTax,
         {19470, 10780, 1410, 2700, 0, 0, 19470, 10780, 1410, 2700, 750, 2100}},
        {"the long-term-care share at full precision: B 287,900",
         {earning("BASE", 287900)},
         noTax,
         // HI 10,350.0; LTC 10,350 x 0.9448 / 7.19 = 1,360.04 (at 0.1314: 1,359.99, cut to 1,350);
         // WC 2,015.3
         {19470, 10350, 1360, 2590, 0, 0, 19470, 10350, 1360, 2590, 710, 2010}},
        {"a pension base above the ceiling is capped: B 8,000,000",
         {earning("BASE", 8000000)},
         noTax,
         {313020, 287600, 37790, 72000, 0, 0, 313020, 287600, 37790, 72000, 20000, 56000}},
        {"non-taxable earnings and other kinds stay out of the base",
         {earning("BASE", 2000000),
          earning("CAR", 200000, false),
          {QStringLiteral("DEDUCTION"), QStringLiteral("LOAN"), QString(), 500000, true},
          {QStringLiteral("EMPLOYER"), QStringLiteral("X"), QString(), 500000, true}},
         noTax,
         {95000, 71900, 9440, 18000, 0, 0, 95000, 71900, 9440, 18000, 5000, 14000}},
        {"long-term care needs health insurance",
         {earning("BASE", 2000000)},
         [](PayrollCalcInput &in) {
             // The switch for long-term care stays on, yet both of its lines are expected at 0,
             // because there is no health premium to take a share of.
             in.deductHi = false;
             in.taxType = QStringLiteral("NONE");
         },
         {95000, 0, 0, 18000, 0, 0, 95000, 0, 0, 18000, 5000, 14000}},
        {"long-term care switched off alone",
         {earning("BASE", 2000000)},
         [](PayrollCalcInput &in) {
             // The reverse of the row before: health insurance keeps its 71,900 on both sides, and
             // just LTC and LTC_ER fall to 0.
             in.deductLtc = false;
             in.taxType = QStringLiteral("NONE");
         },
         {95000, 71900, 0, 18000, 0, 0, 95000, 71900, 0, 18000, 5000, 14000}},
        {"all insurances off still owe accident insurance",
         {earning("BASE", 2000000)},
         [](PayrollCalcInput &in) {
             // Switching employment insurance off clears the employer's EI_ER and EI_STAB as well.
             // WC has no switch here and remains at 14,000. The tax type is untouched, so IT and
             // LIT are still due.
             in.deductNp = in.deductHi = in.deductLtc = in.deductEi = false;
         },
         // IT by the table (was 30,710); LIT 1,952 cut to 1,950
         {0, 0, 0, 0, 19520, 1950, 0, 0, 0, 0, 0, 14000}},
        {"no earnings: every line at 0",
         {earning("BASE", 0)},
         keep,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative earnings flow through, cut toward zero, pension and accident held at 0",
         {earning("BASE", 0), earning("ADJ", -100000)},
         keep,
         {0, -3590, -470, -900, 0, 0, 0, -3590, -470, -900, -250, 0}},
        {"a flat-rate tax and its local tax are cut below 10 won",
         {earning("BASE", 1000063)},
         [](PayrollCalcInput &in) { in.taxType = QStringLiteral("OTHER"); },
         // IT 80,005.04 (was 80,005); LIT 8,000
         {47500, 35950, 4720, 9000, 80000, 8000, 47500, 35950, 4720, 9000, 2500, 7000}},
        {"business income: 3 % cut below 10 won",
         {earning("BASE", 1234567)},
         [](PayrollCalcInput &in) {
             // Selects the flat 3 % in place of the table. The insurances are switched off
             // separately; accident insurance is still expected at 8,640.
             in.taxType = QStringLiteral("BUSINESS");
             in.deductNp = in.deductHi = in.deductLtc = in.deductEi = false;
         },
         // IT 37,037.01; LIT 3,703.7; WC 8,641.97
         {0, 0, 0, 0, 37030, 3700, 0, 0, 0, 0, 0, 8640}},
    };
    for (const StatutoryCase &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollCalcInput in;
        c.setUp(in);
        // Skips the earnings step and hands the lines over directly. The input has no salary, so
        // the base can come from nothing but the lines.
        const QList<PayrollLineDraft> lines =
            PayrollCalculator::statutoryFromAllowances(c.lines, in, PayrollRates());
        // Twelve lines are expected in every row, even where the amounts are 0. The order has to
        // be settled first, because the amounts below are compared by position.
        ASSERT_EQ(codesOf(lines), QStringList({"NP", "HI", "LTC", "EI", "IT", "LIT", "NP_ER",
                                               "HI_ER", "LTC_ER", "EI_ER", "EI_STAB", "WC"}));
        std::vector<qint64> amounts;
        for (const PayrollLineDraft &l : lines) {
            amounts.push_back(l.amount);
        }
        EXPECT_EQ(amounts, c.expected);
    }
}

// Gives the employee and employer rates different values, so a mix-up between the two would show
// in the amounts; in the table above both sides come out equal.
TEST(PayrollCalculatorStatutory, UsesTheGivenRates) {
    PayrollRates rates;
    rates.pensionRate = 0.045;
    rates.pensionEmployerRate = 0.05;
    rates.healthRate = 0.0354;
    rates.healthEmployerRate = 0.04;
    // Applies to each side's own health premium: 70,800 x 0.5 = 35,400 for the employee and 80,000
    // x 0.5 = 40,000 for the employer.
    rates.ltcOfHealth = 0.5;
    rates.employmentRate = 0.01;
    rates.employmentEmployerRate = 0.02;
    rates.employmentStabilityRate = 0.03;
    rates.accidentRate = 0.001;
    // Half of the 200,000 meal is now above the cap and counts, which makes the base 1,900,000 +
    // 100,000 = 2,000,000.
    rates.mealTaxFreeCap = 100000;
    // Limits the pension base alone: NP is 1,000,000 x 0.045 = 45,000, while health and employment
    // insurance still use the full 2,000,000.
    rates.pensionMax = 1000000;
    const QList<PayrollLineDraft> lines = PayrollCalculator::statutoryFromAllowances(
        {earning("BASE", 1900000), earning("MEAL", 200000)}, PayrollCalcInput(), rates);
    // The tax stays at 19,520, the same as in the row above with a base of 2,000,000 and the
    // insurances off, so changed premiums do not move it.
    std::vector<qint64> amounts;
    for (const PayrollLineDraft &l : lines) {
        amounts.push_back(l.amount);
    }
    // B 2,000,000; P 1,000,000.
    EXPECT_EQ(amounts, (std::vector<qint64>{45000, 70800, 35400, 20000, 19520, 1950, 50000, 80000,
                                            40000, 40000, 60000, 2000}));
}
