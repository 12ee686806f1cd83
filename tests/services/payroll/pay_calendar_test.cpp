/*
 * Checks three steps that build on the same pay schedule of a day and a next-month flag: the date
 * on which a month is paid, the label shown for the schedule, and the month being processed at a
 * given moment.
 */
#include "services/payroll/pay_calendar.h"

#include <gtest/gtest.h>

TEST(PayCalendarTest, PayDate) {
    // A day beyond the end of the paying month is cut to its last day, after the move to the next
    // month: 30 becomes 28 February 2025 or 29 February 2024. Day 0 is raised to 1.
    const struct {
        int year, month, payDay;
        bool next;
        QDate expected;
    } cases[] = {
        {2025, 1, 31, false, QDate(2025, 1, 31)}, {2025, 1, 30, true, QDate(2025, 2, 28)},
        {2024, 1, 30, true, QDate(2024, 2, 29)},  {2025, 12, 10, true, QDate(2026, 1, 10)},
        {2025, 3, 10, false, QDate(2025, 3, 10)}, {2025, 3, 0, false, QDate(2025, 3, 1)},
        {2025, 4, 31, false, QDate(2025, 4, 30)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PayCalendar::payDate(c.year, c.month, c.payDay, c.next), c.expected)
            << c.year << "-" << c.month << " day " << c.payDay;
    }
}

TEST(PayCalendarTest, Label) {
    // Day 31 is written as the last day of the month, in line with the cut above.
    EXPECT_EQ(PayCalendar::label({25, false}), QStringLiteral("당월 25일"));
    EXPECT_EQ(PayCalendar::label({31, true}), QStringLiteral("익월 말일"));
    EXPECT_EQ(PayCalendar::label({10, true}), QStringLiteral("익월 10일"));
    EXPECT_EQ(PayCalendar::label({31, false}), QStringLiteral("당월 말일"));
}

TEST(PayCalendarTest, PipelineMonth) {
    const PaySchedule nextMonth10{10, true};
    // A month stays current up to and including midnight at the start of its pay date: March is
    // paid on 10 April, so 00:00:00 still gives March and 00:00:01 gives April. Results are the
    // first of the month.
    const struct {
        QDateTime now;
        PaySchedule schedule;
        QDate expected;
    } cases[] = {
        {QDateTime(QDate(2025, 4, 9), QTime(23, 59)), nextMonth10, QDate(2025, 3, 1)},
        {QDateTime(QDate(2025, 4, 10), QTime(0, 0)), nextMonth10, QDate(2025, 3, 1)},
        {QDateTime(QDate(2025, 4, 10), QTime(0, 0, 1)), nextMonth10, QDate(2025, 4, 1)},
        {QDateTime(QDate(2025, 4, 30), QTime(12, 0)), nextMonth10, QDate(2025, 4, 1)},
        {QDateTime(QDate(2026, 1, 5), QTime(12, 0)), nextMonth10, QDate(2025, 12, 1)},
        {QDateTime(QDate(2025, 4, 1), QTime(0, 0)), PaySchedule{10, false}, QDate(2025, 4, 1)},
        {QDateTime(QDate(2025, 4, 9), QTime(23, 59)), PaySchedule{10, false}, QDate(2025, 4, 1)},
        // Paid on the last day of the next month: the previous month runs all month long.
        {QDateTime(QDate(2025, 3, 28), QTime(0, 0)), PaySchedule{31, true}, QDate(2025, 2, 1)},
        {QDateTime(QDate(2025, 3, 31), QTime(0, 1)), PaySchedule{31, true}, QDate(2025, 3, 1)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PayCalendar::pipelineMonth(c.now, c.schedule), c.expected)
            << c.now.toString(Qt::ISODate).toStdString();
    }
}
