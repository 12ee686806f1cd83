#include "services/payroll/severance_pay.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

SeveranceCalcInput baseInput() {
    SeveranceCalcInput in;
    in.hireDate = QStringLiteral("2020-01-01");
    in.asOfDate = QStringLiteral("2024-12-31");
    in.monthlyBaseSalary = 3000000;
    in.monthWages = {{2024, 10, 3500000, true}, {2024, 11, 3500000, true}, {2024, 12, 3500000, true}};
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
    expected.avgWageDaily = 114130;
    expected.ordinaryWageDaily = 98630;
    expected.usedWageDaily = 114130;
    expected.amount = 17138261;
    EXPECT_EQ(r, expected);
}

TEST(SeverancePayTest, UnconfirmedMonthsFallBackToTheBaseSalary) {
    SeveranceCalcInput in = baseInput();
    in.monthWages[1].locked = false;                  // November not yet confirmed
    in.monthWages.removeAt(2);                        // December not found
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
    in.monthWages = {{2024, 10, 2000000, true}, {2024, 11, 2000000, true}, {2024, 12, 2000000, true}};
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.avgWageDaily, 65217);
    EXPECT_EQ(r.usedWageDaily, 98630);
    EXPECT_EQ(r.amount, 14810713);  // 98,630 x 30 x 1827 / 365 = 14,810,713.15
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
    EXPECT_EQ(r.wage3mTotal, 9000000);
    EXPECT_EQ(r.avgWageDaily, 191489);  // 9,000,000 / 47 = 191,489.36
    // Under one year the amount is still computed: 191,489 x 30 x 47 / 365 = 739,724.63.
    EXPECT_EQ(r.amount, 739725);
}

TEST(SeverancePayTest, InterimSettlementMovesTheServiceStart) {
    SeveranceCalcInput in = baseInput();
    in.lastInterimAsOf = QStringLiteral("2022-12-31");
    const SeveranceCalcResult r = SeverancePay::calculate(in);
    EXPECT_EQ(r.serviceStart, QStringLiteral("2023-01-01"));
    EXPECT_EQ(r.serviceDays, 731);
    EXPECT_EQ(r.amount, 6857181);  // 114,130 x 30 x 731 / 365 = 6,857,180.55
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
    EXPECT_EQ(SeverancePay::calendarMonthsEndingOn(QDate(2025, 2, 14)),
              (Months{{2024, 12}, {2025, 1}, {2025, 2}}));
    EXPECT_EQ(SeverancePay::calendarMonthsEndingOn(QDate(2025, 7, 31)),
              (Months{{2025, 5}, {2025, 6}, {2025, 7}}));

    const struct {
        qint64 salary;
        qint64 daily;
    } wages[] = {{2500000, 82192}, {3000000, 98630}, {0, 0}, {-100, 0}, {365, 12}, {1, 0}};
    for (const auto &w : wages) {
        EXPECT_EQ(SeverancePay::ordinaryWageDaily(w.salary), w.daily) << w.salary;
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
