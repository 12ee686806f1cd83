#include "services/payroll/leave_allowance.h"

#include <gtest/gtest.h>

TEST(LeaveAllowanceTest, PricesRemainingDaysAtTheOrdinaryDailyWage) {
    // The daily wage is the hourly ordinary wage times one day's contractual hours: a monthly
    // base over 209 hours times 8 at 40 hours (was base x 12 / 365: 82,192 for 2,500,000).
    const auto monthly = [](double granted, double used, qint64 base,
                            std::optional<double> manual) {
        return LeaveAllowanceCalcInput{granted, used, base, manual, 0, 40};
    };
    const struct {
        const char *name;
        LeaveAllowanceCalcInput input;
        LeaveAllowanceCalcResult result;
    } cases[] = {
        // 2,500,000 / 209 x 8 = 95,693.78; x 7.5 = 717,705
        {"7.5 days at 2,500,000",
         monthly(15, 7.5, 2500000, std::nullopt),
         {15, 7.5, 7.5, false, 95694, 717705}},
        {"more used than granted",
         monthly(15, 17, 2500000, std::nullopt),
         {15, 17, 0, false, 95694, 0}},
        {"typed remaining days", monthly(15, 3, 2500000, 2.0), {15, 3, 2, true, 95694, 191388}},
        {"typed negative days count 0", monthly(15, 3, 2500000, -1.0), {15, 3, 0, true, 95694, 0}},
        {"no wage term", monthly(15, 5, 0, std::nullopt), {15, 5, 10, false, 0, 0}},
        // 114,833 x 0.5 = 57,416.5 rounds away from zero.
        {"half a won rounds up",
         monthly(1, 0.5, 3000000, std::nullopt),
         {1, 0.5, 0.5, false, 114833, 57417}},
        // 15 - 14.9 is a little under 0.1 in binary; 114,835 x 0.1 = 11,483.5 still rounds up.
        {"binary noise cannot flip a half",
         monthly(15, 14.9, 3000052, std::nullopt),
         {15, 14.9, 15 - 14.9, false, 114835, 11484}},
        // An hourly worker of 24 hours over 4 days: 10,030 x 4.8 hours = 48,144 (was 0).
        {"an hourly part-timer",
         {15, 8.5, 0, std::nullopt, 10030, 24},
         {15, 8.5, 6.5, false, 48144, 312936}},
        // 30 hours: 1,876,540 / 156 hours x 6 hours = 72,174.62, 72,175; x 13.5 = 974,362.5
        {"a monthly part-timer",
         {15, 1.5, 1876540, std::nullopt, 0, 30},
         {15, 1.5, 13.5, false, 72175, 974363}},
        // The grant of a shorter week is counted in the employee's own days: 24 hours over 4
        // days gets 12 days of 6 hours, 10,030 x 6 = 60,180; the 12 days fetch 722,160, what
        // 15 days of 4.8 hours did.
        {"an hourly part-timer's own day",
         {12, 0, 0, std::nullopt, 10030, 24, 4},
         {12, 0, 12, false, 60180, 722160}},
        // 30 hours over 4 days: 7.5-hour days, 1,876,540 / 156 x 7.5 = 90,218.27; 12 days
        {"a monthly part-timer's own day",
         {12, 0, 1876540, std::nullopt, 0, 30, 4},
         {12, 0, 12, false, 90218, 1082616}},
        // 40 hours and more: the day stays at 8 hours, over however many days.
        {"40 hours over 4 days",
         {15, 0, 2090000, std::nullopt, 0, 40, 4},
         {15, 0, 15, false, 80000, 1200000}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LeaveAllowance::calculate(c.input), c.result) << c.name;
    }
}
