#include "services/payroll/severance_pay.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

SeveranceCalcInput baseInput() {
    SeveranceCalcInput in;
    in.hireDate = QStringLiteral("2020-01-01");
    in.asOfDate = QStringLiteral("2024-12-31");
    in.monthlyBaseSalary = 3000000;
    in.monthWages = {
        {2024, 10, 3500000, true}, {2024, 11, 3500000, true}, {2024, 12, 3500000, true}};
    return in;
}

}  // namespace

TEST(SeverancePayTest, FiveYearsWithThreeLockedMonths) {
    const SeveranceCalcResult r = SeverancePay::calculate(baseInput());
    SeveranceCalcResult expected;
    expected.serviceStart = QStringLiteral("2020-01-01");
    expected.asOfDate = QStringLiteral("2024-12-31");
    expected.serviceDays = 1827;
    expected.serviceYears = 1827.0 / 365.0;
    expected.underOneYear = false;
    expected.wagePeriodStart = QStringLiteral("2024-10-01");
    expected.wagePeriodEnd = QStringLiteral("2024-12-31");
    expected.wagePeriodDays = 92;
    expected.monthWages = baseInput().monthWages;
    expected.wage3mTotal = 10500000;
    expected.usedFallbackWages = false;
    expected.wage3mManual = false;
    expected.avgWageDaily = 114130;  // 10,500,000 / 92 = 114,130.43
    // 3,000,000 / 209 hours x 8 hours = 114,832.54 (was 3,000,000 x 12 / 365 = 98,630), so the
    // ordinary wage is the floor that holds: 114,833 x 30 x 1,827 / 365 = 17,243,826.74 (was
    // 17,138,261 on the average wage).
    expected.ordinaryWageDaily = 114833;
    expected.usedWageDaily = 114833;
    expected.amount = 17243827;
    EXPECT_EQ(r, expected);
}

TEST(SeverancePayTest, UnconfirmedMonthsFallBackToTheBaseSalary) {
    SeveranceCalcInput in = baseInput();
    in.monthWages[1].locked = false;                               // November not yet confirmed
    in.monthWages.removeAt(2);                                     // December not found
    in.monthWages << SeveranceMonthWage{2023, 12, 9000000, true};  // outside the window
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.monthWages, (QList<SeveranceMonthWage>{{2024, 10, 3500000, true},
                                                       {2024, 11, 3000000, false},
                                                       {2024, 12, 3000000, false}}));
    EXPECT_EQ(r.wage3mTotal, 9500000);
    EXPECT_TRUE(r.usedFallbackWages);
    EXPECT_FALSE(r.wage3mManual);
    EXPECT_EQ(r.avgWageDaily, 103261);  // 9,500,000 / 92 = 103,260.87

    // A typed total replaces the sum and clears the fallback flag.
    in.wage3mTotal = 12000000;
    const SeveranceCalcResult typed = SeverancePay::calculate(in);
    EXPECT_EQ(typed.wage3mTotal, 12000000);
    EXPECT_TRUE(typed.wage3mManual);
    EXPECT_FALSE(typed.usedFallbackWages);
    EXPECT_EQ(typed.avgWageDaily, 130435);  // 130,434.78
}

TEST(SeverancePayTest, OrdinaryWageWinsWhenHigher) {
    SeveranceCalcInput in = baseInput();
    in.monthWages = {
        {2024, 10, 2000000, true}, {2024, 11, 2000000, true}, {2024, 12, 2000000, true}};
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.avgWageDaily, 65217);
    EXPECT_EQ(r.usedWageDaily, 114833);
    EXPECT_EQ(r.amount, 17243827);  // 114,833 x 30 x 1,827 / 365
}

// The average wage is that of the three calendar months before the day after the last working
// day, over the calendar days of that span: a last day of 05-20 takes 02-21 to 05-20.
TEST(SeverancePayTest, AMidMonthLastDayTakesItsOwnThreeMonths) {
    SeveranceCalcInput in;
    in.hireDate = QStringLiteral("2020-03-02");
    in.asOfDate = QStringLiteral("2025-05-20");
    in.monthlyBaseSalary = 3123450;
    // May's payroll already pays up to the last day.
    in.monthWages = {{2025, 2, 3987650, true},
                     {2025, 3, 4012330, true},
                     {2025, 4, 3876540, true},
                     {2025, 5, 2611270, true}};
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.wagePeriodStart, QStringLiteral("2025-02-21"));
    EXPECT_EQ(r.wagePeriodDays, 89);  // 8 + 31 + 30 + 20 in a common year
    // February counts 8 of its 28 days: 3,987,650 x 8 / 28 = 1,139,328.57.
    EXPECT_EQ(r.monthWages, (QList<SeveranceMonthWage>{{2025, 2, 1139329, true},
                                                       {2025, 3, 4012330, true},
                                                       {2025, 4, 3876540, true},
                                                       {2025, 5, 2611270, true}}));
    EXPECT_EQ(r.wage3mTotal, 11639469);
    EXPECT_FALSE(r.usedFallbackWages);
    EXPECT_EQ(r.avgWageDaily, 130781);       // 11,639,469 / 89 = 130,780.55
    EXPECT_EQ(r.ordinaryWageDaily, 119558);  // 3,123,450 / 209 x 8 = 119,557.89
    EXPECT_EQ(r.usedWageDaily, 130781);
    EXPECT_EQ(r.serviceDays, 1906);
    EXPECT_EQ(r.amount, 20487829);  // 130,781 x 30 x 1,906 / 365 = 20,487,829.2
}

// Without confirmed months an hourly worker's wage stands in as the rate times the monthly
// contractual hours (it was the base salary of 0), and the floor is the rate times a day's hours.
TEST(SeverancePayTest, AnHourlyWorkerWithoutConfirmedMonths) {
    const struct {
        const char *name;
        const char *hire;
        const char *asOf;
        double weeklyHours;
        QList<SeveranceMonthWage> months;
        qint64 total;
        qint64 average;
        qint64 ordinary;
        qint64 amount;
    } cases[] = {
        // 10,030 x 209 = 2,096,270 a month; 04-01 to 06-30 is 91 days; 8 hours a day 80,240.
        {"40 hours",
         "2024-01-02",
         "2025-06-30",
         40,
         {{2025, 4, 2096270, false}, {2025, 5, 2096270, false}, {2025, 6, 2096270, false}},
         6288810,
         69108,
         80240,
         3600907},  // 80,240 x 30 x 546 / 365
        // 24 hours over 4 days: (24 + 4.8) x 365 / 84 = 125.14, 125 hours: 1,253,750 a month;
        // February 8 / 28 of it 358,214.29, May 20 / 31 808,870.97; a day 10,030 x 4.8 = 48,144.
        {"24 hours, last day mid-month",
         "2023-08-16",
         "2025-05-20",
         24,
         {{2025, 2, 358214, false},
          {2025, 3, 1253750, false},
          {2025, 4, 1253750, false},
          {2025, 5, 808871, false}},
         3674585,
         41287,
         48144,
         2548334},  // 48,144 x 30 x 644 / 365
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SeveranceCalcInput in;
        in.hireDate = QString::fromLatin1(c.hire);
        in.asOfDate = QString::fromLatin1(c.asOf);
        in.hourlyRate = 10030;
        in.weeklyHours = c.weeklyHours;
        const SeveranceCalcResult r = SeverancePay::calculate(in);
        EXPECT_EQ(r.monthWages, c.months);
        EXPECT_EQ(r.wage3mTotal, c.total);
        EXPECT_TRUE(r.usedFallbackWages);
        EXPECT_EQ(r.avgWageDaily, c.average);
        EXPECT_EQ(r.ordinaryWageDaily, c.ordinary);
        EXPECT_EQ(r.usedWageDaily, c.ordinary);
        EXPECT_EQ(r.amount, c.amount);
    }
}

TEST(SeverancePayTest, HiredInsideTheWageWindow) {
    SeveranceCalcInput in = baseInput();
    in.hireDate = QStringLiteral("2024-11-15");
    in.monthWages.clear();
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.wagePeriodStart, QStringLiteral("2024-11-15"));
    EXPECT_EQ(r.wagePeriodDays, 47);
    EXPECT_EQ(r.serviceDays, 47);
    EXPECT_TRUE(r.underOneYear);
    // The stand-in wage follows the employed days: November 3,000,000 x 16 / 30 (was the whole
    // base salary for a month of 16 days, a total of 9,000,000).
    EXPECT_EQ(r.monthWages,
              (QList<SeveranceMonthWage>{{2024, 11, 1600000, false}, {2024, 12, 3000000, false}}));
    EXPECT_EQ(r.wage3mTotal, 4600000);
    EXPECT_EQ(r.avgWageDaily, 97872);  // 4,600,000 / 47 = 97,872.34
    // Under one year the amount is still computed: 114,833 x 30 x 47 / 365 = 443,601.12.
    EXPECT_EQ(r.amount, 443601);
}

TEST(SeverancePayTest, InterimSettlementMovesTheServiceStart) {
    SeveranceCalcInput in = baseInput();
    in.lastInterimAsOf = QStringLiteral("2022-12-31");
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.serviceStart, QStringLiteral("2023-01-01"));
    EXPECT_EQ(r.serviceDays, 731);
    EXPECT_EQ(r.amount, 6899418);  // 114,833 x 30 x 731 / 365 = 6,899,418.08
}

TEST(SeverancePayTest, ServiceStartAndHelpers) {
    const QString hire = QStringLiteral("2020-05-10");
    EXPECT_EQ(SeverancePay::serviceStart(hire, std::nullopt), QDate(2020, 5, 10));
    EXPECT_EQ(SeverancePay::serviceStart(hire, QStringLiteral("  ")), QDate(2020, 5, 10));
    EXPECT_EQ(SeverancePay::serviceStart(hire, QStringLiteral("2019-12-31")), QDate(2020, 5, 10));
    EXPECT_EQ(SeverancePay::serviceStart(hire, QStringLiteral("2020-05-09")), QDate(2020, 5, 10));
    EXPECT_EQ(SeverancePay::serviceStart(hire, QStringLiteral("2020-05-10")), QDate(2020, 5, 11));

    EXPECT_EQ(SeverancePay::inclusiveDays(QDate(2024, 1, 1), QDate(2024, 1, 1)), 1);
    EXPECT_EQ(SeverancePay::inclusiveDays(QDate(2024, 1, 2), QDate(2024, 1, 1)), 0);

    using Months = std::vector<std::pair<int, int>>;
    const struct {
        QDate lastDay;
        QDate start;
        Months months;
    } periods[] = {
        {QDate(2025, 5, 20), QDate(2025, 2, 21), {{2025, 2}, {2025, 3}, {2025, 4}, {2025, 5}}},
        {QDate(2025, 7, 31), QDate(2025, 5, 1), {{2025, 5}, {2025, 6}, {2025, 7}}},
        {QDate(2025, 2, 14), QDate(2024, 11, 15), {{2024, 11}, {2024, 12}, {2025, 1}, {2025, 2}}},
        // The day after is 05-31; three months before it February has no 31st.
        {QDate(2025, 5, 30), QDate(2025, 2, 28), {{2025, 2}, {2025, 3}, {2025, 4}, {2025, 5}}},
        {QDate(2024, 12, 31), QDate(2024, 10, 1), {{2024, 10}, {2024, 11}, {2024, 12}}},
    };
    for (const auto &p : periods) {
        EXPECT_EQ(SeverancePay::wagePeriodStart(p.lastDay), p.start)
            << p.lastDay.toString().toStdString();
        EXPECT_EQ(SeverancePay::wagePeriodMonths(p.lastDay), p.months);
    }
}

TEST(SeverancePayTest, AsOfBeforeServiceStartGivesNoAmount) {
    SeveranceCalcInput in = baseInput();
    in.asOfDate = QStringLiteral("2019-12-31");
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.serviceDays, 0);
    EXPECT_EQ(r.wagePeriodStart, QStringLiteral("2019-12-31"));
    EXPECT_EQ(r.wagePeriodDays, 1);
    EXPECT_EQ(r.amount, 0);
}

TEST(SeverancePayTest, MalformedDatesAreRefused) {
    SeveranceCalcInput in = baseInput();
    in.asOfDate = QStringLiteral("2024/12/31");
    EXPECT_THROW(SeverancePay::calculate(in), FormatError);
    in = baseInput();
    in.hireDate.clear();
    EXPECT_THROW(SeverancePay::calculate(in), FormatError);
}
