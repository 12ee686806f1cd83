/*
 * Checks the clock arithmetic behind attendance records, from reading and writing HH:mm texts up
 * to judging a punch in and a punch out. Most tests hold a table of rows and run one static
 * WorkTime call per row, so no state passes from one row or test to the next. The simpler
 * conversions come first, and the punch tests then combine lateness, breaks, overtime and night
 * minutes in a PunchResult. Times carry no date, so the rows around midnight fix which day a time
 * belongs to.
 */
#include "services/payroll/work_time.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The tables can hold plain string literals because each one is decoded to a QString only at the
// call.
QString s(const char *text) { return QString::fromUtf8(text); }

}  // namespace

TEST(WorkTimeTest, TodayAndNowAreLocalTexts) {
    EXPECT_EQ(WorkTime::today(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
    EXPECT_EQ(WorkTime::today(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The current time cannot be compared with a fixed text, so only its form is checked: two
    // digits each, hours 00 to 23 and minutes 00 to 59.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"))
                    .match(WorkTime::nowHm())
                    .hasMatch());
}

// Hour and minute are read separately, and a part that is missing or unreadable counts as 0
// without spoiling the other. So "x:15" gives 0 * 60 + 15 = 15, "10:y" gives 600, and "7:5" needs
// no leading zeros to give 7 * 60 + 5 = 425.
TEST(WorkTimeTest, ToMinutesReadsWhatItCan) {
    const struct {
        const char *text;
        int minutes;
    } cases[] = {
        {"09:30", 570}, {"9", 540},      {"x:15", 15},  {"", 0},
        {"00:00", 0},   {"23:59", 1439}, {"10:y", 600}, {"7:5", 425},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkTime::toMinutes(s(c.text)), c.minutes) << c.text;
    }
}

// Negative input is the delicate case, because % in C++ keeps the sign of the dividend: -30 must
// become 1440 - 30 = 1410, or 23:30. The -2880 row is an exact multiple of a day and must come out
// as 00:00, not as 24:00.
TEST(WorkTimeTest, FromMinutesWrapsIntoOneDay) {
    const struct {
        int minutes;
        const char *text;
    } cases[] = {
        {0, "00:00"},  {570, "09:30"}, {1439, "23:59"}, {1440, "00:00"},
        {-1, "23:59"}, {-30, "23:30"}, {1500, "01:00"}, {-2880, "00:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkTime::fromMinutes(c.minutes), s(c.text)) << c.minutes;
    }
}

// Night runs from 22:00 to 06:00, and an end at or before the start lies on the next day. Equal
// times therefore mean a full day: 05:00 to 05:00 holds 60 minutes before 06:00 and 420 from 22:00
// on, 480 in all. A span starting at 00:00 still falls in the night begun the evening before.
TEST(WorkTimeTest, NightMinutesBetween) {
    const struct {
        const char *from;
        const char *to;
        int night;
    } cases[] = {
        {"21:00", "23:00", 60}, {"23:00", "07:00", 420}, {"05:00", "05:00", 480},
        {"09:00", "18:00", 0},  {"22:00", "06:00", 480}, {"05:30", "06:30", 30},
        {"00:00", "01:00", 60}, {"18:00", "09:00", 480},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkTime::nightMinutesBetween(s(c.from), s(c.to)), c.night)
            << c.from << "-" << c.to;
    }
}

// The code names the half taken off, and the result is the half still to be worked: AM leaves the
// time from the midpoint on, PM the time up to it. For 22:00 to 06:00 the midpoint is 240 minutes
// in, at 02:00. Another code such as FULL returns the shift unchanged.
TEST(WorkTimeTest, HalfRemaining) {
    const struct {
        const char *start;
        const char *end;
        const char *code;
        const char *workStart;
        const char *workEnd;
    } cases[] = {
        {"09:00", "18:00", "AM", "13:30", "18:00"},
        {"09:00", "18:00", "PM", "09:00", "13:30"},
        {"22:00", "06:00", "PM", "22:00", "02:00"},
        {"22:00", "06:00", "AM", "02:00", "06:00"},
        {"09:00", "18:00", "FULL", "09:00", "18:00"},
        {"09:00", "18:01", "PM", "09:00", "13:31"},  // 4.5 minutes round up
    };
    for (const auto &c : cases) {
        // The end comes before the start in this call. All three arguments are strings, so
        // swapping them would still compile.
        const auto [start, end] = WorkTime::halfRemaining(s(c.end), s(c.code), s(c.start));
        EXPECT_EQ(start, s(c.workStart)) << c.start << "-" << c.end << " " << c.code;
        EXPECT_EQ(end, s(c.workEnd)) << c.start << "-" << c.end << " " << c.code;
    }
}

// Lateness counts from the end of the grace period, not from the start of the shift: 14:00 against
// 13:30 with 10 minutes of grace is 30 - 10 = 20. The last minute of grace is still NORMAL, and
// coming early gives 0, never a negative number.
TEST(WorkTimeTest, ClockIn) {
    const struct {
        const char *now;
        int grace;
        const char *start;
        // Values stand in the order status, late, worked, overtime and night minutes; a punch in
        // leaves the last three at 0.
        PunchResult result;
    } cases[] = {
        {"09:10", 10, "09:00", {QStringLiteral("NORMAL"), 0, 0, 0, 0}},
        {"09:11", 10, "09:00", {QStringLiteral("LATE"), 1, 0, 0, 0}},
        {"08:30", 0, "09:00", {QStringLiteral("NORMAL"), 0, 0, 0, 0}},
        {"09:01", 0, "09:00", {QStringLiteral("LATE"), 1, 0, 0, 0}},
        {"14:00", 10, "13:30", {QStringLiteral("LATE"), 20, 0, 0, 0}},  // morning off
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WorkTime::clockIn(s(c.now), c.grace, s(c.start)), c.result) << c.now;
    }
}

// Worked time is the stay less the break, while overtime is measured from the scheduled end,
// whatever was worked. So 22:00 to 07:00 with a 60-minute break gives 540 - 60 = 480 worked and
// still 60 of overtime. Leaving one minute early is tolerated; two minutes make it EARLY_LEAVE.
TEST(WorkTimeTest, ClockOut) {
    const struct {
        const char *why;
        // Taken off the stay with a floor of 0, so a 30-minute stay with a 60-minute break gives 0
        // worked minutes.
        int breakMinutes;
        const char *in;
        const char *out;
        const char *start;
        const char *end;
        // Lateness found at the punch in is handed over and returned as it is, not worked out
        // again: a row with 00:30 in for a 22:00 start and 0 here stays at 0. Any value above 0
        // keeps the status LATE, even after leaving early.
        int late;
        PunchResult result;
    } cases[] = {
        {"overtime",
         60,
         "09:00",
         "19:00",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("NORMAL"), 0, 540, 60, 0}},
        {"one minute early",
         60,
         "09:00",
         "17:59",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("NORMAL"), 0, 479, 0, 0}},
        {"two minutes early",
         60,
         "09:00",
         "17:58",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 478, 0, 0}},
        {"late stays late after leaving early",
         60,
         "09:30",
         "17:00",
         "09:00",
         "18:00",
         30,
         {QStringLiteral("LATE"), 30, 390, 0, 0}},
        {"break longer than the stay",
         60,
         "09:00",
         "09:30",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 0, 0, 0}},
        {"evening overtime into the night",
         60,
         "09:00",
         "23:00",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("NORMAL"), 0, 780, 300, 60}},
        {"day shift out after midnight",
         60,
         "09:00",
         "01:00",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("NORMAL"), 0, 900, 420, 180}},
        {"night shift, no break",
         0,
         "22:00",
         "06:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("NORMAL"), 0, 480, 0, 480}},
        // A break is not work: a shift wholly inside 22:00 to 06:00 takes it out of the night
        // minutes (was 480).
        {"night shift less its break",
         60,
         "22:00",
         "06:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("NORMAL"), 0, 420, 0, 420}},
        {"night shift, half an hour's break, left early",
         30,
         "23:00",
         "04:30",
         "22:00",
         "06:00",
         60,
         {QStringLiteral("LATE"), 60, 300, 0, 300}},
        // Night minutes never exceed the minutes worked: 21:00 to 02:00 is 240 night minutes,
        // 300 - 90 = 210 worked.
        {"evening shift with a long break",
         90,
         "21:00",
         "02:00",
         "21:00",
         "02:00",
         0,
         {QStringLiteral("NORMAL"), 0, 210, 0, 210}},
        {"night shift with overtime",
         60,
         "22:00",
         "07:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("NORMAL"), 0, 480, 60, 480}},
        {"night shift left before midnight",
         0,
         "22:00",
         "23:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 60, 0, 60}},
        {"night shift left before dawn",
         0,
         "22:00",
         "05:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 420, 0, 420}},
        {"night shift, clocked in after midnight",
         0,
         "00:30",
         "06:00",
         "22:00",
         "06:00",
         150,
         {QStringLiteral("LATE"), 150, 330, 0, 330}},
        {"night shift, in after midnight, out early",
         0,
         "00:30",
         "04:00",
         "22:00",
         "06:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 210, 0, 210}},
        {"same minute in and out is empty",
         60,
         "09:00",
         "09:00",
         "09:00",
         "18:00",
         0,
         {QStringLiteral("EARLY_LEAVE"), 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        // The scheduled end goes in before the lateness and the scheduled start comes last, unlike
        // the column order of the table.
        EXPECT_EQ(
            WorkTime::clockOut(c.breakMinutes, s(c.in), s(c.out), s(c.end), c.late, s(c.start)),
            c.result)
            << c.why;
    }
}
