/*
 * Pins the text that the formatting helpers produce for money, months, durations, decimals, dates
 * and timestamps. Most tests walk a table of inputs and expected texts, streaming the input so
 * that a failure names its row. Text that cannot be read as a date or timestamp is expected back
 * unchanged.
 */
#include "utils/format.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FormatTest, WonGroupsDigitsAndAddsUnit) {
    // -999 has only three digits, so no separator may appear between the sign and the number.
    const struct {
        qint64 amount;
        const char *text;
    } cases[] = {
        {0, "0원"},          {999, "999원"},
        {1000, "1,000원"},   {1234567, "1,234,567원"},
        {-1234, "-1,234원"}, {-50000, "-50,000원"},
        {-999, "-999원"},    {9223372036854775807LL, "9,223,372,036,854,775,807원"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(won(c.amount), QString::fromUtf8(c.text)) << c.amount;
    }
    // The lowest qint64 has no positive counterpart, so negating it before grouping would
    // overflow. It is written as a subtraction because its digits alone exceed the type.
    EXPECT_EQ(wonFormat(-9223372036854775807LL - 1), QStringLiteral("-9,223,372,036,854,775,808"));
}

TEST(FormatTest, YearMonthPadsMonthOnly) {
    EXPECT_EQ(yearMonth(2026, 3), QStringLiteral("2026.03"));
    EXPECT_EQ(yearMonth(2026, 12), QStringLiteral("2026.12"));
    EXPECT_EQ(yearMonth(987, 1), QStringLiteral("987.01"));
}

TEST(FormatTest, HoursTextStatesHoursAndMinutesNeverAPlainMinuteCount) {
    // The sign appears once, before the hours: -90 gives -1시간 30분. A zero part is dropped, except
    // that 0 itself reads 0시간.
    const struct {
        qint64 minutes;
        const char *text;
    } cases[] = {
        {0, "0시간"},      {360, "6시간"},     {90, "1시간 30분"},   {45, "45분"},
        {61, "1시간 1분"}, {12000, "200시간"}, {-90, "-1시간 30분"}, {10081, "168시간 1분"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(hoursText(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
    }
}

TEST(FormatTest, RealTextKeepsOneDecimalDigitAtLeast) {
    // Enough digits are kept to tell neighbouring doubles apart, so 0.1 + 0.2 does not become 0.3.
    // Exponent forms gain no ".0".
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {3, "3.0"},
        {0, "0.0"},
        {-2, "-2.0"},
        {2.5, "2.5"},
        {0.25, "0.25"},
        {15.125, "15.125"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-07"},
        {1e21, "1e+21"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(realText(c.value), QString::fromLatin1(c.text)) << c.value;
    }
    EXPECT_FALSE(realText(std::numeric_limits<double>::infinity()).endsWith(QStringLiteral(".0")));
}

TEST(FormatTest, KoreanDateMatchesOnlyALeadingDate) {
    // Digits are matched without a calendar check, so month 13 and day 40 pass through. Leading
    // blanks and whatever follows the day are dropped on a match; full-width digits do not match.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"2026-03-05", "2026년 03월 05일"},
        {"2026-3-5", "2026년 03월 05일"},
        {"  2026-1-9T08:00", "2026년 01월 09일"},
        {"2026-13-40", "2026년 13월 40일"},
        {"", ""},
        {" 내일 ", " 내일 "},
        {"26-03-05", "26-03-05"},
        {"2026-003-05", "2026-003-05"},
        {"x2026-03-05", "x2026-03-05"},
        {"２０２６-03-05", "２０２６-03-05"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(koreanDate(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(FormatTest, MinuteTextCutsStoredTimestampsToTheMinute) {
    // Seconds are cut, not rounded: 04:05:59 stays 04:05.
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {
        {"2026-12-19T04:05:12.345", "2026-12-19 04:05"},
        {"2026-12-19T04:05:59", "2026-12-19 04:05"},
        {" 2026-07-31T18:05:00.000 ", "2026-07-31 18:05"},
        {"어제", "어제"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(minuteText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
    }
}
