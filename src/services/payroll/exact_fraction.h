#pragma once

#include <QtGlobal>

// A money amount times rates and day counts, kept as an exact fraction so that a
// result of exactly x.5 won rounds away from zero however the rates look in binary.
// Reals enter by their decimal meaning (0.0475 is 475/10000, not the nearest double).
// Should a product outgrow 128 bits the value carries on as a long double.
class ExactFraction {
public:
    ExactFraction() = default;
    ExactFraction(qint64 numerator, qint64 denominator = 1);  // implicit: whole won mix freely

    // Taken to nine decimals where that is the value up to binary noise, else to every digit
    // the real holds; a non-finite real counts as 0.
    static ExactFraction fromReal(double value);

    ExactFraction operator*(const ExactFraction &other) const;
    ExactFraction operator/(const ExactFraction &other) const;  // by 0 gives 0

    bool isPositive() const { return exact_ ? num_ > 0 : approx_ > 0; }

    // Nearest whole won, halves away from zero.
    qint64 rounded() const;
    // Whole won toward zero, then cut below the unit (10: below 10 won), as premiums and
    // withheld taxes are.
    qint64 cutBelow(qint64 unit = 1) const;

private:
    static ExactFraction make(__int128 numerator, __int128 denominator);
    static ExactFraction approximately(long double value);
    static ExactFraction shortestDecimal(double value);
    long double approxValue() const;

    __int128 num_ = 0;
    __int128 den_ = 1;
    long double approx_ = 0;  // the value once it is no longer exact
    bool exact_ = true;
};
