#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace myriad {

/// A signed integer of any size. Values that fit 64 bits never allocate, and copies of larger ones
/// share their digits. Division truncates toward zero; dividing by zero throws std::domain_error.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    BigInteger(T value) : small(static_cast<std::int64_t>(value)) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(small)) {
            if (small < 0) *this = FromUnsigned(value);
        }
    }

    /// Decimal digits with an optional sign and surrounding white space; anything else throws FormatError.
    static BigInteger Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    /// -1, 0 or 1.
    int Sign() const { return (small > 0) - (small < 0); }
    bool IsZero() const { return small == 0; }
    BigInteger Abs() const { return small < 0 ? -*this : *this; }
    /// The number of decimal digits; 1 for zero.
    int DigitCount() const;

    std::string ToString() const;
    /// The narrowing conversions stop at the limits of their type.
    std::int64_t ToInt64() const { return small; }
    int ToInt() const;
    double ToDouble() const;

    BigInteger operator-() const { return BigInteger() - *this; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        std::int64_t sum;
        if (BothSmall(a, b) && !__builtin_add_overflow(a.small, b.small, &sum)) return sum;
        return Compute(Operation::Add, a, b);
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        std::int64_t difference;
        if (BothSmall(a, b) && !__builtin_sub_overflow(a.small, b.small, &difference)) return difference;
        return Compute(Operation::Subtract, a, b);
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        std::int64_t product;
        if (BothSmall(a, b) && !__builtin_mul_overflow(a.small, b.small, &product)) return product;
        return Compute(Operation::Multiply, a, b);
    }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        if (BothSmall(a, b) && b.small > 0) return a.small / b.small;
        return Compute(Operation::Divide, a, b);
    }
    /// The remainder has the sign of `a`.
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) {
        if (BothSmall(a, b) && b.small > 0) return a.small % b.small;
        return Compute(Operation::Remainder, a, b);
    }

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return BothSmall(a, b) ? a.small <=> b.small : Compare(a, b) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    struct Wide;
    class View;
    enum class Operation { Add, Subtract, Multiply, Divide, Remainder };

    static bool BothSmall(const BigInteger& a, const BigInteger& b) { return !a.wide && !b.wide; }
    static BigInteger FromUnsigned(std::uint64_t value);
    static BigInteger FromWide(Wide&& value);
    static BigInteger Compute(Operation operation, const BigInteger& a, const BigInteger& b);
    static int Compare(const BigInteger& a, const BigInteger& b);

    std::int64_t small = 0;            ///< The value, or the nearest 64-bit limit while `wide` is set.
    std::shared_ptr<const Wide> wide;  ///< Set exactly when the value does not fit 64 bits.
};

/// `part` / `whole` as a real number, however large both are; 0 when `whole` is 0. Meant for bars.
double Ratio(const BigInteger& part, const BigInteger& whole);

}  // namespace myriad
