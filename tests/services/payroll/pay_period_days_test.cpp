/*
 * Checks the day counting behind a monthly pay run. Date texts are parsed strictly, the month is
 * cut to the employment window, and the days in it are counted as scheduled when their weekday is
 * worked and they are not holidays. Leave and attendance are then measured against those scheduled
 * days, and weeks are judged from Monday to Sunday. The functions are static and take the holidays
 * and weekdays as arguments, so each test supplies its own calendar.
 */
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

// Qt day numbers, Monday 1 to Friday 5; it is also the set that unusable weekday texts fall back
// to.
const QSet<int> kWeekdays{1, 2, 3, 4, 5};

}  // namespace

TEST(PayPeriodDaysTest, ParsesAndWritesDates) {
    EXPECT_EQ(PayPeriodDays::parseYmd(QStringLiteral("2025-03-07")), d(2025, 3, 7));
    // Reading accepts a month or day without its leading zero, but writing pads both. Sets of
    // dates are keyed by the written form, so a key has to be padded to match.
    EXPECT_EQ(PayPeriodDays::parseYmd(QStringLiteral("2025-3-7")), d(2025, 3, 7));
    EXPECT_EQ(PayPeriodDays::ymd(d(2025, 3, 7)), QStringLiteral("2025-03-07"));
    EXPECT_EQ(PayPeriodDays::ymd(d(2025, 12, 31)), QStringLiteral("2025-12-31"));
}

TEST(PayPeriodDaysTest, RefusesTextsThatAreNotDates) {
    // The rows cover an empty text, too few and too many parts, a wrong separator, a trailing
    // time, a letter among the digits, and a date of the right shape that is not in the calendar.
    const char *bad[] = {"",           "2025-03",          "2025-03-07-01",
                         "2025/03/07", "2025-03-07T09:00", "20x5-03-07",
                         "2025-02-30"};
    for (const char *text : bad) {
        try {
            PayPeriodDays::parseYmd(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const FormatError &e) {
            // The message must repeat the rejected text unchanged, so that the bad entry can be
            // found.
            EXPECT_EQ(e.message(),
                      QStringLiteral("날짜 형식이 아닙니다: ") + QString::fromUtf8(text));
        }
    }
}

TEST(PayPeriodDaysTest, EmploymentWindowInsideTheMonth) {
    const QDate start = d(2025, 3, 1);
    const QDate end = d(2025, 3, 31);
    using W = PayPeriodDays::Window;
    // The window is the overlap of the month and the employment, with both ends included. A hire
    // or resignation outside the month leaves that side at the month's edge, and no overlap gives
    // an empty optional rather than a reversed range. Hire and resignation on the same day still
    // give a window of one day.
    const struct {
        const char *hire;
        std::optional<QString> resign;
        std::optional<W> window;
    } cases[] = {
        {"2020-01-01", std::nullopt, W{start, end}},
        {"2025-03-10", std::nullopt, W{d(2025, 3, 10), end}},
        {"2025-04-01", std::nullopt, std::nullopt},                   // hired after the month
        {"2020-01-01", QStringLiteral("2025-02-28"), std::nullopt},   // resigned before it
        {"2020-01-01", QStringLiteral("   "), W{start, end}},         // blank resignation
        {"2020-01-01", QStringLiteral("2025-03-31"), W{start, end}},  // on the last day
        {"2020-01-01", QStringLiteral("2025-04-15"), W{start, end}},
        {"2025-03-10", QStringLiteral("2025-03-20"), W{d(2025, 3, 10), d(2025, 3, 20)}},
        {"2025-03-10", QStringLiteral(" 2025-03-10 "), W{d(2025, 3, 10), d(2025, 3, 10)}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PayPeriodDays::employmentWindow(QString::fromUtf8(c.hire), start, end, c.resign),
                  c.window)
            << c.hire << " " << c.resign.value_or(QString()).toStdString();
    }
    // Both ends count, so the 10th to the 20th is 20 - 10 + 1 = 11 days.
    EXPECT_EQ(PayPeriodDays::employedCalendarDays(QStringLiteral("2025-03-10"), start, end,
                                                  QStringLiteral("2025-03-20")),
              11);
    // Without an overlap the count is 0 and nothing is thrown.
    EXPECT_EQ(
        PayPeriodDays::employedCalendarDays(QStringLiteral("2025-04-01"), start, end, std::nullopt),
        0);
    // The two blank texts differ in meaning: a blank resignation is someone still employed, but a
    // blank hire date is an error.
    EXPECT_THROW(PayPeriodDays::employmentWindow(QString(), start, end, std::nullopt), FormatError);
}

TEST(PayPeriodDaysTest, CalendarDaysInMonth) {
    EXPECT_EQ(PayPeriodDays::calendarDaysInMonth(2024, 2), 29);
    EXPECT_EQ(PayPeriodDays::calendarDaysInMonth(2025, 2), 28);
    EXPECT_EQ(PayPeriodDays::calendarDaysInMonth(2025, 4), 30);
    EXPECT_EQ(PayPeriodDays::calendarDaysInMonth(2025, 12), 31);
}

TEST(PayPeriodDaysTest, MonthRangeRunsFromTheFirstToTheLastDay) {
    const struct {
        int year, month;
        const char *first, *last;
    } cases[] = {{2024, 2, "2024-02-01", "2024-02-29"},
                 {2025, 2, "2025-02-01", "2025-02-28"},
                 {2025, 12, "2025-12-01", "2025-12-31"}};
    for (const auto &c : cases) {
        // The last day belongs to the range, so loops over it have to use <= and not <.
        const auto [first, last] = PayPeriodDays::monthRange(c.year, c.month);
        EXPECT_EQ(PayPeriodDays::ymd(first), QLatin1String(c.first)) << c.year << "-" << c.month;
        EXPECT_EQ(PayPeriodDays::ymd(last), QLatin1String(c.last)) << c.year << "-" << c.month;
    }
}

TEST(PayPeriodDaysTest, WeekdayCodesFallBackToMondayToFriday) {
    // Codes are trimmed, and those that are not numbers from 1 to 7 are dropped one by one:
    // "1,3,x,9,5" keeps 1, 3 and 5. The Monday-to-Friday default applies when no valid code is
    // left, not when some were bad.
    const struct {
        const char *text;
        QSet<int> days;
    } cases[] = {
        {"", kWeekdays},     {"0,8", kWeekdays},       {"a,b", kWeekdays},
        {" 6 , 7 ", {6, 7}}, {"1,3,x,9,5", {1, 3, 5}}, {"1,2,3,4,5,6", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PayPeriodDays::weekdayCodes(QString::fromUtf8(c.text)), c.days) << c.text;
    }
}

TEST(PayPeriodDaysTest, ScheduledDaysSkipWeekendsAndHolidays) {
    const QSet<QString> holidays{QStringLiteral("2025-03-03")};
    EXPECT_TRUE(PayPeriodDays::isScheduled(d(2025, 3, 4), kWeekdays, holidays));
    EXPECT_FALSE(PayPeriodDays::isScheduled(d(2025, 3, 3), kWeekdays, holidays));
    EXPECT_FALSE(PayPeriodDays::isScheduled(d(2025, 3, 1), kWeekdays, holidays));  // Saturday
    // March 2025: 21 weekdays, one of them the substitute holiday.
    EXPECT_EQ(PayPeriodDays::scheduledDays(d(2025, 3, 1), d(2025, 3, 31), holidays, kWeekdays), 20);
    // With Saturday as the one working day, the 1st, 8th, 15th, 22nd and 29th count. The holiday
    // is a Monday and takes nothing away.
    EXPECT_EQ(PayPeriodDays::scheduledDays(d(2025, 3, 1), d(2025, 3, 31), holidays, {6}), 5);
    // A range whose end lies before its start is empty and counts 0.
    EXPECT_EQ(PayPeriodDays::scheduledDays(d(2025, 3, 5), d(2025, 3, 4), holidays, kWeekdays), 0);
}

TEST(PayPeriodDaysTest, LeaveOnScheduledDays) {
    const QSet<QString> holidays{QStringLiteral("2025-05-05"), QStringLiteral("2025-05-06")};
    const QDate ws = d(2025, 5, 1);
    const QDate we = d(2025, 5, 31);
    // Leave from 2 to 9 May holds four scheduled days, the 2nd, 7th, 8th and 9th, as a weekend and
    // two holidays fall between. Stored days of 3 cap that to 3, stored 6 leaves 4, and stored 0
    // means that no figure was kept, so the count of 4 stands. A single date works differently:
    // stored 0 gives 0, and 0.5 is kept if the day is scheduled. The row from 28 April is first
    // cut to 1 and 2 May, which gives 2.
    const struct {
        const char *from;
        const char *to;
        double stored;
        double expected;
        const char *why;
    } cases[] = {
        {"2025-05-07", "2025-05-07", 0.5, 0.5, "half day on a working day"},
        {"2025-05-05", "2025-05-05", 0.5, 0.0, "half day on a holiday"},
        {"2025-05-10", "2025-05-10", 1.0, 0.0, "a Saturday"},
        {"2025-05-07", "2025-05-07", 0.0, 0.0, "no stored days"},
        {"2025-05-07", "2025-05-07", 3.0, 1.0, "one day counts one"},
        {"2025-05-02", "2025-05-09", 3.0, 3.0, "stored days cap the count"},
        {"2025-05-02", "2025-05-09", 0.0, 4.0, "spans the holidays, count rules"},
        {"2025-05-02", "2025-05-09", 6.0, 4.0, "stored above the count"},
        {"2025-04-28", "2025-05-02", 5.0, 2.0, "clamped to the window start"},
        {"2025-05-30", "2025-06-03", 0.0, 1.0, "clamped to the window end"},
        {"2025-04-01", "2025-04-30", 5.0, 0.0, "outside the window"},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(PayPeriodDays::leaveOnScheduled(holidays, QString::fromUtf8(c.from),
                                                         QString::fromUtf8(c.to), kWeekdays, ws, we,
                                                         c.stored),
                         c.expected)
            << c.why;
    }
}

TEST(PayPeriodDaysTest, FiveDayLeaveOverAHolidayCountsItsStoredDays) {
    // Monday 3 March 2025 is a holiday; the leave runs Monday to Friday.
    const QSet<QString> holidays{QStringLiteral("2025-03-03")};
    // Tuesday to Friday are four scheduled days. Stored 4 has the holiday taken out already and
    // must not lose it a second time; stored 5 includes it and comes down to 4. Both ways of
    // recording the leave therefore end in the same number.
    EXPECT_DOUBLE_EQ(PayPeriodDays::leaveOnScheduled(holidays, QStringLiteral("2025-03-03"),
                                                     QStringLiteral("2025-03-07"), kWeekdays,
                                                     d(2025, 3, 1), d(2025, 3, 31), 4),
                     4);
    EXPECT_DOUBLE_EQ(PayPeriodDays::leaveOnScheduled(holidays, QStringLiteral("2025-03-03"),
                                                     QStringLiteral("2025-03-07"), kWeekdays,
                                                     d(2025, 3, 1), d(2025, 3, 31), 5),
                     4);
}

TEST(PayPeriodDaysTest, WorkDaysNeverNegative) {
    // 21 - 1.5 - 2 = 17.5 keeps the half day. The next case would be 3 - 2 - 2 = -1 and is raised
    // to 0.
    EXPECT_DOUBLE_EQ(PayPeriodDays::workDays(21, 1.5, 2), 17.5);
    EXPECT_DOUBLE_EQ(PayPeriodDays::workDays(3, 2, 2), 0);
}

TEST(PayPeriodDaysTest, WeekMonday) {
    // Sunday is the last day of its week and goes back six days, not forward to the next Monday.
    EXPECT_EQ(PayPeriodDays::weekMonday(d(2025, 3, 9)), d(2025, 3, 3));    // Sunday
    EXPECT_EQ(PayPeriodDays::weekMonday(d(2025, 3, 3)), d(2025, 3, 3));    // Monday
    EXPECT_EQ(PayPeriodDays::weekMonday(d(2025, 1, 1)), d(2024, 12, 30));  // over the year end
}

// Each Monday-to-Sunday week belongs to the month of its Sunday, or of the resignation when
// that comes first, and is judged on all its scheduled days of the employment.
TEST(PayPeriodDaysTest, PerfectWeeksCountEachWeekInTheMonthItClosesIn) {
    // March 2025 runs from Saturday 1 to Monday 31; 3 March is a holiday. The weeks closing in
    // it end on the 2nd (from Monday 24 February), 9th, 16th, 23rd and 30th; the week of the
    // 31st closes in April.
    const QSet<QString> march3{QStringLiteral("2025-03-03")};
    // Builds the attendance of someone present on each scheduled day between two dates, minus the
    // days listed as missed. Days off are left out, as a real attendance record would have no
    // entry for them.
    const auto attendedFrom = [](QDate from, QDate to, const QSet<QString> &holidays,
                                 const QStringList &missed = {}) {
        QSet<QString> days;
        for (QDate x = from; x <= to; x = x.addDays(1)) {
            if (PayPeriodDays::isScheduled(x, kWeekdays, holidays))
                days.insert(PayPeriodDays::ymd(x));
        }
        for (const QString &day : missed) days.remove(day);
        return days;
    };
    // Adds Monday 10 to Friday 14 March to the holiday, which leaves that week without a scheduled
    // day.
    QSet<QString> wholeWeekOff = march3;
    for (int day = 10; day <= 14; ++day) wholeWeekOff.insert(PayPeriodDays::ymd(d(2025, 3, day)));
    // A hire date this far back does not shorten the first week, so its February days are required
    // too.
    const QDate longAgo = d(2020, 1, 6);
    // Full attendance gives the five weeks closing on 2, 9, 16, 23 and 30 March. Missing
    // February's days loses the first, and missing the 12th loses the week to the 16th. A hire on
    // 26 February asks for the 26th to the 28th alone and keeps five. A resignation on the 19th
    // closes the fourth week there, and one on the 31st closes a sixth. A week without scheduled
    // days is skipped: five less one is four, and a weekend's employment gives 0.
    const struct {
        const char *what;
        QSet<QString> attended;
        QDate windowEnd;
        QDate hired;
        std::optional<QDate> resigned;
        QSet<QString> holidays;
        int weeks;
    } cases[] = {
        {"every day, February's too", attendedFrom(d(2025, 2, 24), d(2025, 3, 31), march3),
         d(2025, 3, 31), longAgo, std::nullopt, march3, 5},
        {"February's days of the first week missed",
         attendedFrom(d(2025, 3, 1), d(2025, 3, 31), march3), d(2025, 3, 31), longAgo, std::nullopt,
         march3, 4},
        {"one day missed", attendedFrom(d(2025, 2, 24), d(2025, 3, 31), march3, {"2025-03-12"}),
         d(2025, 3, 31), longAgo, std::nullopt, march3, 4},
        {"hired on Wednesday 26 February: its week from the hire",
         attendedFrom(d(2025, 2, 26), d(2025, 3, 31), march3), d(2025, 3, 31), d(2025, 2, 26),
         std::nullopt, march3, 5},
        {"resigned on Wednesday 19 March: its week up to the resignation",
         attendedFrom(d(2025, 2, 24), d(2025, 3, 19), march3), d(2025, 3, 19), longAgo,
         d(2025, 3, 19), march3, 4},
        {"resigned on Monday 31 March: its last week is this month's",
         attendedFrom(d(2025, 2, 24), d(2025, 3, 31), march3), d(2025, 3, 31), longAgo,
         d(2025, 3, 31), march3, 6},
        {"a week of holidays neither counts nor breaks the count",
         attendedFrom(d(2025, 2, 24), d(2025, 3, 31), wholeWeekOff), d(2025, 3, 31), longAgo,
         std::nullopt, wholeWeekOff, 4},
        {"employed over one weekend only",
         {},
         d(2025, 3, 9),
         d(2025, 3, 8),
         d(2025, 3, 9),
         march3,
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The window opens on the later of the month's first day and the hire: 1 March for the
        // hire on 26 February, 8 March for the weekend case. The hire date is passed on separately
        // because the first week may reach back before the window.
        const QDate windowStart = std::max(d(2025, 3, 1), c.hired);
        EXPECT_EQ(PayPeriodDays::perfectWeeks(c.attended, windowStart, c.windowEnd, c.hired,
                                              c.resigned, c.holidays, kWeekdays),
                  c.weeks);
    }
    // The first week's attendance is read from its Monday, or from a later hire.
    EXPECT_EQ(PayPeriodDays::weeksReadFrom(d(2025, 3, 1), longAgo), d(2025, 2, 24));
    EXPECT_EQ(PayPeriodDays::weeksReadFrom(d(2025, 3, 1), d(2025, 2, 26)), d(2025, 2, 26));
    // A window that starts on a Monday needs no earlier days.
    EXPECT_EQ(PayPeriodDays::weeksReadFrom(d(2025, 3, 17), d(2025, 3, 17)), d(2025, 3, 17));
}
