#pragma once

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// A decimal number of any magnitude. A value enters exactly; the result of every operation is cut
/// toward zero to six significant digits. Dividing by zero throws std::domain_error.
class BigDecimal {
public:
    static constexpr int kPrecision = 6;
    /// Results stop growing here and vanish below its reciprocal, so that no level can exhaust memory.
    static constexpr int kMaxExponent = 100000;

    BigDecimal() = default;
    BigDecimal(BigInteger value) : mantissa(std::move(value)) {}
    template <std::integral T>
    BigDecimal(T value) : mantissa(value) {}
    /// A real number enters by its shortest decimal text, so 1.1 is exactly 1.1; 0 when not finite.
    BigDecimal(double value);
    BigDecimal(float value);

    /// Reads texts such as "12", "-0.5" and "1.5E20"; anything else throws FormatError.
    static BigDecimal Parse(std::string_view text);
    /// One operation, whatever the exponent. A power with no real value throws std::domain_error.
    static BigDecimal Pow(const BigDecimal& base, const BigDecimal& exponent);

    int Sign() const { return mantissa.Sign(); }
    /// The whole part, cut toward zero.
    BigInteger WholePart() const;
    /// Plain digits, with a point only where there is a fraction.
    std::string ToString() const;
    /// The value times 10 to the power of `places`, exactly.
    BigDecimal ShiftPoint(int places) const { return {mantissa, exponent + places}; }

    BigDecimal operator-() const { return {-mantissa, exponent}; }
    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) { return a + -b; }
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);

    friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) {
        return Compare(a, b);
    }

private:
    BigDecimal(BigInteger digits, int power) : mantissa(std::move(digits)), exponent(power) {}

    static BigDecimal Cut(const BigInteger& digits, std::int64_t power);
    static std::strong_ordering Compare(const BigDecimal& a, const BigDecimal& b);
    /// The mantissa that gives this value with the exponent `power`, cut toward zero.
    BigInteger MantissaAt(int power) const;
    std::string ScientificText() const;

    BigInteger mantissa;
    int exponent = 0;  ///< The value is mantissa x 10^exponent.
};

}  // namespace myriad
