/*
 * Keeps a decimal as an integer mantissa and a power of ten. The arithmetic builds a mantissa that
 * is exact or long enough and hands it to Cut, which applies the six digits and the exponent
 * limits; Parse does not, so entered values keep all their digits. Equal values can differ in
 * form, so sums and comparisons first bring both sides to one exponent with MantissaAt. Pow goes
 * through MPFR instead.
 */
#include "foundation/numbers/big_decimal.h"

#include <mpfr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/format_error.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

BigInteger PowerOfTen(int exponent) {
    // 10^18 is the largest power that fits an int64. The exponent must not be negative, since the
    // loop would then give 1.
    if (exponent > std::numeric_limits<std::int64_t>::digits10) return BigInteger::Pow(10, exponent);
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

template <std::floating_point T>
BigDecimal FromShortestText(T value) {
    if (!std::isfinite(value)) return {};
    char text[32];
    // 1.1f becomes "1.1e+00", which Parse reads as 11 x 10^-1, free of the binary value's further
    // digits.
    return BigDecimal::Parse(
        {text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr});
}

/// A binary real with far more precision than the decimal keeps.
struct Real {
    static constexpr int kBits = 192;

    explicit Real(const std::string& text) {
        mpfr_init2(value, kBits);
        mpfr_set_str(value, text.c_str(), 10, MPFR_RNDN);
    }
    // The destructor frees the memory behind `value`, so a plain copy would free it twice.
    Real(const Real&) = delete;
    ~Real() { mpfr_clear(value); }

    mpfr_t value;
};

}  // namespace

BigDecimal::BigDecimal(double value) : BigDecimal(FromShortestText(value)) {}

BigDecimal::BigDecimal(float value) : BigDecimal(FromShortestText(value)) {}

BigDecimal BigDecimal::Parse(std::string_view text) {
    std::string_view rest = Trim(text);
    const bool negative = TakeSign(rest);
    BigInteger power;
    if (const auto mark = rest.find_first_of("Ee"); mark != rest.npos) {
        // A BigInteger holds an exponent of any length until it has been compared with the limit.
        power = BigInteger::Parse(rest.substr(mark + 1));
        rest = rest.substr(0, mark);
    }
    std::string digits(rest);
    if (const auto point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        // "-1.25E3" has the digits 125 and the power 3 - 2 = 1, which makes -125 x 10^1. A second
        // point stays among the digits and is refused below.
        power -= digits.size() - point;
    }
    if (digits.empty() || !AllDigits(digits) || power.Abs() > kMaxExponent) {
        throw FormatError("not a decimal number: " + Excerpt(text));
    }
    const BigInteger magnitude = BigInteger::Parse(digits);
    return {negative ? -magnitude : magnitude, power.ToInt()};
}

BigDecimal BigDecimal::Pow(const BigDecimal& base, const BigDecimal& exponent) {
    Real result(base.ScientificText());
    mpfr_pow(result.value, result.value, Real(exponent.ScientificText()).value, MPFR_RNDN);
    // A negative base with a fractional exponent gives NaN, but zero to a negative power gives
    // infinity and needs its own test.
    if (mpfr_nan_p(result.value) || (base.Sign() == 0 && exponent.Sign() < 0)) {
        throw std::domain_error("power without a real value");
    }
    if (mpfr_zero_p(result.value)) return {};
    // Every binary exponent beyond this one is beyond the decimal limit as well.
    constexpr long kMaxBinaryExponent = 4L * kMaxExponent;
    if (mpfr_inf_p(result.value) || mpfr_get_exp(result.value) > kMaxBinaryExponent) {
        // With a power this far above the limit, Cut returns its largest value with the given
        // sign.
        return Cut(mpfr_sgn(result.value), kMaxBinaryExponent);
    }
    // Rounding to guard digits first keeps an exact power such as 1.1^2 from being cut to 1.20999.
    constexpr int kGuardDigits = 36;
    char digits[kGuardDigits + 2];
    mpfr_exp_t point = 0;
    mpfr_get_str(digits, &point, 10, kGuardDigits, result.value, MPFR_RNDN);
    // MPFR's point stands before the first digit. 1.1^2 yields 121 and 33 zeros with `point` 1, so
    // the power is -35, and Cut leaves 121000 x 10^-5.
    return Cut(BigInteger::Parse(digits), point - kGuardDigits);
}

BigInteger BigDecimal::WholePart() const { return MantissaAt(0); }

std::string BigDecimal::ToString() const {
    if (exponent >= 0) return WholePart().ToString();
    std::string text = mantissa.Abs().ToString();
    const std::size_t decimals = -exponent;
    // Makes sure a digit stands before the point: 5 x 10^-3 goes from "5" to "0005" to "0.005".
    if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
    text.insert(text.size() - decimals, 1, '.');
    // The point keeps this from eating zeros of the whole part: 1500 x 10^-2 goes from "15.00" to
    // "15." to "15".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return Sign() < 0 ? '-' + text : text;
}

BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) {
    // At the lower exponent neither side loses digits: 1.5 + 0.25 is 150 + 25 at 10^-2.
    const int power = std::min(a.exponent, b.exponent);
    return BigDecimal::Cut(a.MantissaAt(power) + b.MantissaAt(power), power);
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    return BigDecimal::Cut(a.mantissa * b.mantissa, a.exponent + b.exponent);
}

BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) {
    // Lengthens the dividend until the quotient has at least six digits: 1 / 3 shifts by 6 and
    // gives 333333 x 10^-6.
    const int shift = std::max(0, BigDecimal::kPrecision + b.mantissa.DigitCount() - a.mantissa.DigitCount());
    return BigDecimal::Cut(a.mantissa * PowerOfTen(shift) / b.mantissa, a.exponent - b.exponent - shift);
}

BigDecimal BigDecimal::Cut(const BigInteger& digits, std::int64_t power) {
    const int excess = std::max(0, digits.DigitCount() - kPrecision);
    // 1234567 x 10^0 has one digit too many and ends as 123456 x 10^1. The limits apply to the
    // raised power.
    power += excess;
    if (digits.IsZero() || power < -kMaxExponent) return {};
    if (power > kMaxExponent) return {(PowerOfTen(kPrecision) - 1) * digits.Sign(), kMaxExponent};
    return {digits / PowerOfTen(excess), static_cast<int>(power)};
}

std::strong_ordering BigDecimal::Compare(const BigDecimal& a, const BigDecimal& b) {
    const int power = std::min(a.exponent, b.exponent);
    return a.MantissaAt(power) <=> b.MantissaAt(power);
}

BigInteger BigDecimal::MantissaAt(int power) const {
    // Going down multiplies and is exact; going up divides and drops digits, so 15 x 10^-1 at
    // power 0 is 1.
    return power <= exponent ? mantissa * PowerOfTen(exponent - power)
                             : mantissa / PowerOfTen(power - exponent);
}

std::string BigDecimal::ScientificText() const {
    return mantissa.ToString() + 'E' + std::to_string(exponent);
}

}  // namespace myriad
