#include "utils/format.h"

#include <gtest/gtest.h>

TEST(FormatTest, WonGroupsDigitsAndAddsUnit) {
    const struct {
        qint64 amount;
        const char *text;
    } cases[] = {
        {0, "0원"},           {999, "999원"},           {1000, "1,000원"},
        {1234567, "1,234,567원"}, {-1234, "-1,234원"},  {-50000, "-50,000원"},
        {-999, "-999원"},     {9223372036854775807LL, "9,223,372,036,854,775,807원"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(won(c.amount), QString::fromUtf8(c.text)) << c.amount;
    }
    EXPECT_EQ(wonFormat(-9223372036854775807LL - 1), QStringLiteral("-9,223,372,036,854,775,808"));
}

TEST(FormatTest, YearMonthPadsMonthOnly) {
    EXPECT_EQ(yearMonth(2026, 3), QStringLiteral("2026.03"));
    EXPECT_EQ(yearMonth(2026, 12), QStringLiteral("2026.12"));
    EXPECT_EQ(yearMonth(987, 1), QStringLiteral("987.01"));
}

TEST(FormatTest, KoreanDateMatchesOnlyALeadingDate) {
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
