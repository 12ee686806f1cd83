/*
 * Checks the fraction type behind the payroll sums: exact products and quotients, with one
 * rounding at the end. Halves go away from zero, and values that are no number, such as a division
 * by zero, count as 0. Very large values lose precision or stop at the qint64 limit, but do not
 * wrap around.
 */
#include "services/payroll/exact_fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ExactFraction, RoundsHalvesAwayFromZero) {
    // 10/-4 is -2.5 and gives -3, so a negative denominator has to pass its sign on before the
    // half is judged.
    const struct {
        qint64 num;
        qint64 den;
        qint64 rounded;
    } cases[] = {
        {5, 2, 3}, {-5, 2, -3}, {7, 3, 2}, {-7, 3, -2},  {8, 3, 3}, {-8, 3, -3},
        {1, 2, 1}, {-1, 2, -1}, {0, 7, 0}, {10, -4, -3}, {5, 0, 0},  // a zero denominator is no
                                                                     // amount
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ExactFraction(c.num, c.den).rounded(), c.rounded) << c.num << "/" << c.den;
    }
}

TEST(ExactFraction, RealsEnterByTheirDecimalValue) {
    // 0.009 is a little below its decimal in binary; 1,500 x 0.009 must still be 13.5.
    EXPECT_EQ((ExactFraction(1500) * ExactFraction::fromReal(0.009)).rounded(), 14);
    // Exactly 985.5, so the slightest binary error downwards would give 985.
    EXPECT_EQ((ExactFraction(7500) * ExactFraction::fromReal(0.1314)).rounded(), 986);
    // A rate typed as a percentage and divided by 100.
    EXPECT_EQ((ExactFraction(2675500) * ExactFraction::fromReal(0.9 / 100)).rounded(), 24080);
    // -13.5 goes to -14, the mirror image of the positive case.
    EXPECT_EQ((ExactFraction(-1500) * ExactFraction::fromReal(0.009)).rounded(), -14);
    EXPECT_EQ(ExactFraction::fromReal(std::nan("")).rounded(), 0);
    EXPECT_EQ(ExactFraction::fromReal(std::numeric_limits<double>::infinity()).rounded(), 0);
}

TEST(ExactFraction, DividesAndGuardsAgainstZero) {
    const ExactFraction third = ExactFraction(1) / ExactFraction::fromReal(3.0);
    // A third has no finite decimal, yet 4500 thirds come to exactly 1500 because the division is
    // kept as a fraction.
    EXPECT_EQ((third * ExactFraction(4500)).rounded(), 1500);
    // A default fraction is zero, and dividing by it gives 0 instead of failing.
    EXPECT_EQ((ExactFraction(10) / ExactFraction()).rounded(), 0);
    EXPECT_TRUE(third.isPositive());
    EXPECT_FALSE((ExactFraction() * third).isPositive());
}

TEST(ExactFraction, HugeProductsStillGiveAnAmount) {
    // Past 128 bits the value carries on approximately instead of overflowing.
    const ExactFraction ugly = ExactFraction::fromReal(0.123456789);
    ExactFraction value(std::numeric_limits<qint64>::max() / 4);
    // As a fraction, each factor brings nine digits to the numerator, which passes 10^42 while 128
    // bits end near 10^38. The result, about 4.3 x 10^15, may be off by one part in 10^9.
    value = value * ugly * ugly * ugly;
    const long double expected = static_cast<long double>(std::numeric_limits<qint64>::max() / 4) *
                                 0.123456789L * 0.123456789L * 0.123456789L;
    EXPECT_NEAR(static_cast<long double>(value.rounded()), expected, expected * 1e-9L);
    const ExactFraction huge = ExactFraction(std::numeric_limits<qint64>::max()) * ExactFraction(4);
    // Four times the limit does not fit the return type, so the amount stops at the largest
    // qint64.
    EXPECT_EQ(huge.rounded(), std::numeric_limits<qint64>::max());
}
