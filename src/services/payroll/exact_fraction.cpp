/*
 * Multiplies and divides amounts and rates as 128-bit fractions and turns the result into whole
 * won at the very end. Reals come in through fromReal, which looks for their decimal meaning;
 * products and quotients pass through make, which keeps the denominator positive. When a product
 * does not fit even after cancelling, the value switches to a long double and stays inexact
 * through later steps. rounded and cutBelow accept both forms and clamp to the 64-bit range.
 */
#include "services/payroll/exact_fraction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kRealScale = 1000000000;

using u128 = unsigned __int128;

bool fitsIn64(__int128 v) {
    return v >= std::numeric_limits<qint64>::min() && v <= std::numeric_limits<qint64>::max();
}

// The value must not be 0, because __builtin_ctzll is undefined for 0; gcd128 handles zeros before
// calling.
int trailingZeros(u128 v) {
    const auto low = static_cast<quint64>(v);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<quint64>(v >> 64));
}

__int128 gcd128(__int128 signedA, __int128 signedB) {
    // Negating as unsigned also works for the lowest 128-bit value, whose magnitude has no signed
    // form.
    u128 a = signedA < 0 ? -static_cast<u128>(signedA) : static_cast<u128>(signedA);
    u128 b = signedB < 0 ? -static_cast<u128>(signedB) : static_cast<u128>(signedB);
    if (a == 0 || b == 0) {
        return static_cast<__int128>(a | b);
    }
    // Binary gcd: the shared factors of two are set aside, both numbers are kept odd while
    // subtracting, and the twos return at the end. For 12 and 18 the shift is 1, a becomes 3, b
    // goes 9, 6, 3, 0, and 3 << 1 gives 6.
    const int shift = trailingZeros(a | b);
    a >>= trailingZeros(a);
    do {
        b >>= trailingZeros(b);
        if (a > b) {
            const u128 t = a;
            a = b;
            b = t;
        }
        b -= a;
    } while (b != 0);
    return static_cast<__int128>(a << shift);
}

__int128 quotient(__int128 a, __int128 b) {
    // Spares the slower 128-bit division when both values are small. Callers pass den_ as b, which
    // make turns positive, so the 64-bit minimum is not divided by -1.
    if (fitsIn64(a) && fitsIn64(b)) {
        return static_cast<qint64>(a) / static_cast<qint64>(b);
    }
    return a / b;
}

qint64 clampToWon(long double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr long double lo = static_cast<long double>(std::numeric_limits<qint64>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<qint64>::max());
    // The bounds are tested before rounding because llroundl has no defined result outside the
    // 64-bit range.
    if (value <= lo) {
        return std::numeric_limits<qint64>::min();
    }
    if (value >= hi) {
        return std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(std::llroundl(value));
}

}  // namespace

ExactFraction::ExactFraction(qint64 numerator, qint64 denominator) {
    *this = make(numerator, denominator);
}

// Fractions are not reduced as they go: the rounding needs none, and a gcd on every
// product would cost more than the whole pay calculation. Only a product that would
// outgrow 128 bits is cancelled first.
ExactFraction ExactFraction::make(__int128 numerator, __int128 denominator) {
    ExactFraction f;
    if (denominator == 0) {
        return f;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    f.num_ = numerator;
    // Zero drops its denominator, so it cannot push a later product into overflow.
    f.den_ = numerator == 0 ? 1 : denominator;
    return f;
}

ExactFraction ExactFraction::approximately(long double value) {
    ExactFraction f;
    f.exact_ = false;
    f.approx_ = value;
    return f;
}

long double ExactFraction::approxValue() const {
    return exact_ ? static_cast<long double>(num_) / static_cast<long double>(den_) : approx_;
}

ExactFraction ExactFraction::fromReal(double value) {
    if (!std::isfinite(value)) {
        return ExactFraction();
    }
    const double scaled = value * kRealScale;
    // Reals of 9,000,000 or more in size go on as inexact values, which also keeps the llround
    // below within range.
    if (std::fabs(scaled) >= 9.0e15) {
        return approximately(value);
    }
    qint64 numerator = std::llround(scaled);
    // Nine decimals when they are the value up to binary noise (a rate typed in percent and
    // divided by 100); otherwise every digit the real holds, so that a share such as
    // 0.9448 / 7.19 is not cut to nine decimals.
    const double nine = static_cast<double>(numerator) / static_cast<double>(kRealScale);
    // Noise of a subtraction such as 15 - 14.9 is far below 1e-12; a tenth digit is not.
    const double noise =
        std::max(1e-12, 8 * std::numeric_limits<double>::epsilon() * std::fabs(value));
    // 0.0475 scales to 47500000 and matches at nine decimals; the loop below then strips it to
    // 475/10000. A real smaller than 1e-12 also passes and becomes 0.
    if (std::fabs(nine - value) > noise) {
        return shortestDecimal(value);
    }
    qint64 denominator = kRealScale;
    // Dropping trailing zeros keeps the terms short, leaving more room before a product outgrows
    // 128 bits.
    while (denominator > 1 && numerator % 10 == 0) {
        numerator /= 10;
        denominator /= 10;
    }
    return make(numerator, denominator);
}

// The shortest decimal that reads back as the same real, as an exact fraction.
ExactFraction ExactFraction::shortestDecimal(double value) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (error != std::errc()) {
        return approximately(value);
    }
    // d.ddddde-XX: the digits as one whole number, the point moved by the exponent.
    __int128 digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    const char *p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + (*p - '0');
        if (afterPoint) ++fractionDigits;
    }
    int exponent = 0;
    if (p != end) {
        const char *e = p + 1;
        if (e != end && *e == '+') ++e;  // from_chars takes a minus sign only
        std::from_chars(e, end, exponent);
    }
    // 1.25e-03 gives digits 125, two fraction digits and exponent -3, so the scale is 5 and the
    // result 125/100000.
    const int scale = fractionDigits - exponent;  // value = digits / 10^scale
    // 10^36 still fits in 128 bits. A negative scale would leave the loop below idle and lose its
    // power of ten.
    if (scale < 0 || scale > 36) {
        return approximately(value);
    }
    __int128 denominator = 1;
    for (int i = 0; i < scale; ++i) denominator *= 10;
    return make(negative ? -digits : digits, denominator);
}

ExactFraction ExactFraction::operator*(const ExactFraction &other) const {
    if (exact_ && other.exact_) {
        __int128 n = 0;
        __int128 d = 0;
        if (!__builtin_mul_overflow(num_, other.num_, &n) &&
            !__builtin_mul_overflow(den_, other.den_, &d)) {
            return make(n, d);
        }
        // Cancels across before multiplying. With small numbers, 6/35 x 14/9 has g1 = 3 and g2 =
        // 7, leaving 2 x 2 over 5 x 3 = 4/15. The divisors are not 0, since each gcd includes a
        // positive denominator.
        const __int128 g1 = gcd128(num_, other.den_);
        const __int128 g2 = gcd128(other.num_, den_);
        if (!__builtin_mul_overflow(num_ / g1, other.num_ / g2, &n) &&
            !__builtin_mul_overflow(den_ / g2, other.den_ / g1, &d)) {
            return make(n, d);
        }
    }
    return approximately(approxValue() * other.approxValue());
}

ExactFraction ExactFraction::operator/(const ExactFraction &other) const {
    // The form is tested before the zero check: an inexact value leaves num_ at 0 and would
    // otherwise pass for a division by zero.
    if (other.exact_) {
        return other.num_ == 0 ? ExactFraction() : *this * make(other.den_, other.num_);
    }
    return other.approx_ == 0 ? ExactFraction() : approximately(approxValue() / other.approx_);
}

qint64 ExactFraction::rounded() const {
    if (!exact_) {
        return clampToWon(approx_);
    }
    __int128 q = quotient(num_, den_);
    const __int128 r = num_ - q * den_;
    const __int128 absR = r < 0 ? -r : r;
    // Same as 2 * absR >= den_, without a doubling that could overflow. For -5/2, q is -2 and absR
    // 1, and 1 >= 1 moves q to -3. The sign comes from num_ because q may be 0, as for -1/2, which
    // gives -1.
    if (absR >= den_ - absR) {
        q += num_ < 0 ? -1 : 1;
    }
    constexpr __int128 lo = std::numeric_limits<qint64>::min();
    constexpr __int128 hi = std::numeric_limits<qint64>::max();
    if (q < lo) {
        return std::numeric_limits<qint64>::min();
    }
    if (q > hi) {
        return std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(q);
}

qint64 ExactFraction::cutBelow(qint64 unit) const {
    qint64 whole = 0;
    if (!exact_) {
        // Truncated first, so the rounding inside clampToWon cannot lift 99.7 to 100.
        whole = clampToWon(std::truncl(approx_));
    } else {
        const __int128 q = quotient(num_, den_);  // C++ division truncates toward zero
        constexpr __int128 lo = std::numeric_limits<qint64>::min();
        constexpr __int128 hi = std::numeric_limits<qint64>::max();
        whole = q < lo   ? std::numeric_limits<qint64>::min()
                : q > hi ? std::numeric_limits<qint64>::max()
                         : static_cast<qint64>(q);
    }
    // The remainder takes the sign of the amount, so this cuts toward zero: 12349 becomes 12340
    // and -12349 becomes -12340 with unit 10. Units of 1 or less cut nothing.
    return unit > 1 ? whole - whole % unit : whole;
}
