/*
 * Checks the reading of typed won amounts into whole numbers and the writing of amounts and rates
 * back as text. Field text has to survive a round trip through the parser, while signed texts are
 * checked for display only.
 */
#include "utils/money_text.h"

#include <gtest/gtest.h>

namespace {

// An empty `read` means the text is refused, which keeps it apart from a typed 0.
struct MoneyCase {
    const char *typed;
    std::optional<qint64> read;
};

class MoneyTextTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTest, ReadsWhatAnAmountFieldHolds) {
    EXPECT_EQ(parseWonText(QString::fromUtf8(GetParam().typed)), GetParam().read)
        << GetParam().typed;
}

// Commas are ignored wherever they stand, so 1,5,0,0 reads as 1500, but a blank between digits is
// refused. The long run of nines exceeds the qint64 range.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTextTest,
    ::testing::Values(MoneyCase{"1,500,000", 1500000}, MoneyCase{"  1500000 ", 1500000},
                      MoneyCase{"-20,000", -20000}, MoneyCase{"+300", 300}, MoneyCase{"0", 0},
                      MoneyCase{"1,5,0,0", 1500},
                      // Nothing that is not a whole number reads, and nothing wraps around.
                      MoneyCase{"", std::nullopt}, MoneyCase{"abc", std::nullopt},
                      MoneyCase{"12원", std::nullopt}, MoneyCase{"1 500", std::nullopt},
                      MoneyCase{"1.5", std::nullopt}, MoneyCase{"--3", std::nullopt},
                      MoneyCase{"99999999999999999999", std::nullopt}));

TEST(MoneyInputText, NegativeAmountsKeepTheirSignAndReadBack) {
    for (const qint64 amount : {qint64{0}, qint64{2500000}, qint64{-12345}}) {
        EXPECT_EQ(parseWonText(wonInputText(amount)), amount);
    }
    EXPECT_EQ(wonInputText(-12345), "-12345");
}

}  // namespace

namespace {

TEST(SignedTexts, ChangesCarryTheirSignAndZeroCountsAsRise) {
    EXPECT_EQ(signedWon(0), "+0원");
    EXPECT_EQ(signedWon(150000), "+150,000원");
    EXPECT_EQ(signedWon(-5000), "-5,000원");
    // A rate is a fraction: 0.1234 is 12.34 percent, shown with one decimal.
    EXPECT_EQ(signedPercent(0.1234), "+12.3%");
    EXPECT_EQ(signedPercent(-0.05), "-5.0%");
    EXPECT_EQ(signedPercent(0), "+0.0%");
    EXPECT_EQ(signedPercent(-1.0), "-100.0%");
}

}  // namespace
