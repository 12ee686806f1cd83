#include "services/payroll/statutory_leave.h"

#include <QList>

#include <gtest/gtest.h>

#include <utility>

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

const StatutoryLeave::MonthAttended kAlways = [](const QDate &, const QDate &) { return true; };

}  // namespace

TEST(StatutoryLeaveTest, CalendarAdditionHoldsTheMonthEnd) {
    const QDate hire = d(2024, 1, 31);
    const QDate monthly[] = {d(2024, 2, 29), d(2024, 3, 31), d(2024, 4, 30), d(2024, 5, 31),
                             d(2024, 6, 30)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(StatutoryLeave::addMonths(hire, i + 1), monthly[i]) << i + 1;
    }
    EXPECT_EQ(StatutoryLeave::addMonths(d(2025, 1, 31), 1), d(2025, 2, 28));
    EXPECT_EQ(StatutoryLeave::addMonths(d(2025, 11, 30), 3), d(2026, 2, 28));
    EXPECT_EQ(StatutoryLeave::addYears(d(2024, 2, 29), 1), d(2025, 2, 28));
    EXPECT_EQ(StatutoryLeave::addYears(d(2024, 2, 29), 4), d(2028, 2, 29));
}

TEST(StatutoryLeaveTest, CompletedYears) {
    const struct {
        QDate hire;
        QDate date;
        int years;
    } cases[] = {
        {d(2020, 3, 1), d(2021, 2, 28), 0},  {d(2020, 3, 1), d(2021, 3, 1), 1},
        {d(2020, 3, 1), d(2025, 2, 28), 4},  {d(2020, 3, 1), d(2025, 3, 1), 5},
        {d(2024, 2, 29), d(2025, 2, 28), 1}, {d(2020, 3, 1), d(2019, 1, 1), 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StatutoryLeave::completedYears(c.hire, c.date), c.years)
            << c.hire.toString().toStdString() << " " << c.date.toString().toStdString();
    }
}

TEST(StatutoryLeaveTest, DaysByCompletedYears) {
    const struct {
        int years;
        double days;
    } cases[] = {{1, 15},  {2, 15},  {3, 16},  {4, 16},  {5, 17}, {6, 17},
                 {19, 24}, {20, 24}, {21, 25}, {22, 25}, {30, 25}};
    const QDate hire = d(2000, 1, 1);
    for (const auto &c : cases) {
        const int year = 2000 + c.years;
        EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(year, 12, 31), hire, kAlways, year), c.days)
            << c.years;
    }
}

TEST(StatutoryLeaveTest, FirstYearCountsMonthlyDaysWithPerfectAttendance) {
    const QDate hire = d(2024, 7, 1);
    QList<std::pair<QDate, QDate>> asked;
    const StatutoryLeave::MonthAttended recording = [&](const QDate &from, const QDate &to) {
        asked << std::pair{from, to};
        return true;
    };
    // As of 1 March 2025: the anniversaries of January, February and March 2025.
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 3, 1), hire, recording, 2025), 3);
    EXPECT_EQ(asked, (QList<std::pair<QDate, QDate>>{{d(2024, 12, 1), d(2025, 1, 1)},
                                                     {d(2025, 1, 1), d(2025, 2, 1)},
                                                     {d(2025, 2, 1), d(2025, 3, 1)}}));

    // A month with an absence earns nothing for its anniversary.
    const StatutoryLeave::MonthAttended missedJanuary = [](const QDate &from, const QDate &) {
        return from != d(2025, 1, 1);
    };
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 3, 1), hire, missedJanuary, 2025), 2);

    // The year of hire counts its own anniversaries: August to December 2024.
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 3, 1), hire, kAlways, 2024), 5);
    // The year of the first anniversary holds its monthly days before it (January to June
    // 2025) and the 15 days of the anniversary: 21 (was 15).
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 12, 31), hire, kAlways, 2025), 21);
    // The year after counts the 15 alone.
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2026, 12, 31), hire, kAlways, 2026), 15);
    // Still before the anniversary: January to June 2025 is six days.
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 6, 30), hire, kAlways, 2025), 6);
}

// Hired 2025-03-01: nine monthly days in 2025 (April to December), two more in 2026 (January
// and February), then 15 on 2026-03-01.
TEST(StatutoryLeaveTest, MonthlyDaysFallInTheCalendarYearOfTheirAnniversary) {
    const QDate hire = d(2025, 3, 1);
    const struct {
        QDate asOf;
        int year;
        double days;
    } cases[] = {
        {d(2025, 12, 31), 2025, 9},  {d(2025, 3, 31), 2025, 0},
        {d(2025, 4, 1), 2025, 1},    {d(2026, 1, 1), 2026, 1},
        {d(2026, 2, 28), 2026, 2},   {d(2026, 3, 1), 2026, 17},
        {d(2026, 12, 31), 2026, 17}, {d(2027, 12, 31), 2027, 15},
        {d(2028, 3, 1), 2028, 16},  // three completed years
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(c.asOf, hire, kAlways, c.year), c.days)
            << c.asOf.toString(Qt::ISODate).toStdString();
    }
    // Monthly days need the month attended; the anniversary's 15 do not ask.
    const StatutoryLeave::MonthAttended missedJanuary = [](const QDate &from, const QDate &) {
        return from != d(2026, 1, 1);
    };
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2026, 12, 31), hire, missedJanuary, 2026), 16);
}

TEST(StatutoryLeaveTest, CutOffBeforeHireGivesNothing) {
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 3, 1), d(2025, 6, 1), kAlways, 2025), 0);
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 3, 1), d(2025, 1, 1), kAlways, 2024), 0);
    // Hired on 1 January: at most 11 monthly days in the first year.
    EXPECT_DOUBLE_EQ(StatutoryLeave::daysForHire(d(2025, 12, 31), d(2025, 1, 1), kAlways, 2025),
                     11);
}

// Worked out in hours as the law prices them (days x weekly hours / 40 x 8), then turned into
// days of the employee's own working day (weekly hours / weekly days).
TEST(StatutoryLeaveTest, AShorterWeekGetsItsShareInItsOwnDays) {
    const struct {
        double fullTimeDays;
        double weeklyHours;
        double weeklyDays;
        double days;
    } cases[] = {
        {15, 40, 5, 15},    // full time as before
        {15, 45, 6, 15},    // more than 40 hours: as before
        {15, 40, 4, 15},    // 40 hours over four days: as before
        {15, 20, 4, 12},    // 60 hours in 5-hour days, not 15 days (75 hours)
        {15, 20, 5, 15},    // 60 hours in 4-hour days
        {15, 15, 3, 9},     // 45 hours in 5-hour days: the threshold itself counts
        {15, 14, 3, 0},     // below 15 hours a week: none
        {15, 14.9, 5, 0},   //
        {11, 20, 4, 8.8},   // the first year's monthly days shrink alike
        {3, 20, 3, 1.8},    //
        {21, 30, 4, 16.8},  // 21 x 30 / 40 x 8 = 126 hours in 7.5-hour days
        {25, 24, 3, 15},    //
        {16, 20, 3.5, 11.2}, {0, 20, 4, 0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(StatutoryLeave::forWeek(c.fullTimeDays, c.weeklyHours, c.weeklyDays),
                         c.days)
            << c.fullTimeDays << " days, " << c.weeklyHours << " h over " << c.weeklyDays;
    }
}
