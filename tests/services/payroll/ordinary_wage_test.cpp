#include "services/payroll/ordinary_wage.h"

#include <gtest/gtest.h>

TEST(OrdinaryWageTest, MonthlyHoursFollowTheWeek) {
    // (weekly + weekly holiday hours) x 365 / 7 / 12, to the whole hour.
    const struct {
        double weekly;
        qint64 monthly;
        qint64 dailyTimes10;  // one day's hours, in tenths
    } cases[] = {
        {40, 209, 80},   // 48 x 365 / 84 = 208.57
        {30, 156, 60},   // 36 x 365 / 84 = 156.43
        {24, 125, 48},   // 28.8 x 365 / 84 = 125.14
        {35, 183, 70},   // 42 x 365 / 84 = 182.5, half up
        {15, 78, 30},    // 18 x 365 / 84 = 78.21
        {14.5, 63, 29},  // no weekly holiday below 15 hours: 14.5 x 365 / 84 = 63.01
        {44, 209, 80},   // contractual hours stop at the statutory 40
        {0, 209, 80},    // no hours on file: the full-time week
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OrdinaryWage::monthlyHours(c.weekly), c.monthly) << c.weekly;
        EXPECT_EQ((OrdinaryWage::dailyHours(c.weekly) * ExactFraction(10)).rounded(),
                  c.dailyTimes10)
            << c.weekly;
    }
}

TEST(OrdinaryWageTest, HourlyDailyAndMonthlyWages) {
    const struct {
        const char *name;
        qint64 base;
        qint64 rate;
        double weekly;
        qint64 hourlyTimes100;  // the exact hourly wage, in hundredths
        qint64 daily;
        qint64 monthly;
    } cases[] = {
        // 2,500,000 / 209 = 11,961.72; x 8 = 95,693.78
        {"monthly 40 hours", 2500000, 0, 40, 1196172, 95694, 2500000},
        // 1,876,540 / 156 = 12,029.10; x 6 = 72,174.62
        {"monthly 30 hours", 1876540, 0, 30, 1202910, 72175, 1876540},
        {"an hourly term", 0, 10030, 40, 1003000, 80240, 2096270},
        // 10,030 x 4.8 = 48,144; 10,030 x 125 hours = 1,253,750
        {"an hourly part-timer of 24 hours", 0, 10030, 24, 1003000, 48144, 1253750},
        // The rate wins over a base, as in the pay lines.
        {"a base with a rate", 3000000, 15000, 40, 1500000, 120000, 3000000},
        {"no pay", 0, 0, 40, 0, 0, 0},
        {"a negative base", -100, 0, 40, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((OrdinaryWage::hourly(c.base, c.rate, c.weekly) * ExactFraction(100)).rounded(),
                  c.hourlyTimes100);
        EXPECT_EQ(OrdinaryWage::daily(c.base, c.rate, c.weekly), c.daily);
        EXPECT_EQ(OrdinaryWage::monthly(c.base, c.rate, c.weekly), c.monthly);
    }
}
