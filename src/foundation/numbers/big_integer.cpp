/*
 * Keeps an integer in an int64 where it fits and in a shared, constant GMP number where it does
 * not. Arithmetic reads either form through View, computes into a new Wide and returns through
 * FromWide, which chooses the form again. So `wide` is set only for values outside int64, and
 * `small` then holds the limit on the same side, which ToInt relies on.
 */
#include "foundation/numbers/big_integer.h"

#include <gmp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "foundation/format_error.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/text/characters.h"

namespace myriad {

// GMP's functions for long must carry a whole int64, and View must fit one into a single limb.
static_assert(sizeof(long) == sizeof(std::int64_t) && sizeof(mp_limb_t) == sizeof(std::int64_t));

struct BigInteger::Wide {
    Wide() { mpz_init(value); }
    // The swap leaves the source a valid zero, so both destructors have something to clear.
    Wide(Wide&& other) noexcept : Wide() { mpz_swap(value, other.value); }
    ~Wide() { mpz_clear(value); }

    mpz_t value;
};

/// Either form of a value as a read-only GMP operand, without allocating.
class BigInteger::View {
public:
    // Negating after the cast gives 2^63 for INT64_MIN, where signed negation would overflow. The
    // sign doubles as GMP's signed limb count: -1, 0 or 1. `operand` must stay the last member,
    // since its initializer uses the other two.
    explicit View(const BigInteger& number)
        : limb(number.small < 0 ? 0 - static_cast<mp_limb_t>(number.small)
                                : static_cast<mp_limb_t>(number.small)),
          operand(number.wide ? number.wide->value : mpz_roinit_n(borrowed, &limb, number.Sign())) {}
    // A copy's `operand` could still point into the first View.
    View(const View&) = delete;

    mpz_srcptr Get() const { return operand; }

private:
    mp_limb_t limb;
    mpz_t borrowed;
    mpz_srcptr operand;
};

BigInteger BigInteger::Parse(std::string_view text) {
    std::string_view digits = Trim(text);
    const bool negative = TakeSign(digits);
    // Has to catch all bad text, as the return value of mpz_set_str is not used.
    if (digits.empty() || !AllDigits(digits)) throw FormatError("not an integer: " + Excerpt(text));
    Wide result;
    mpz_set_str(result.value, std::string(digits).c_str(), 10);
    if (negative) mpz_neg(result.value, result.value);
    return FromWide(std::move(result));
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    Wide result;
    mpz_pow_ui(result.value, View(base).Get(), exponent);
    return FromWide(std::move(result));
}

int BigInteger::DigitCount() const {
    if (!wide) {
        int count = 1;
        // Zero counts as one digit. Nothing is negated, so INT64_MIN works too.
        for (std::int64_t rest = small / 10; rest != 0; rest /= 10) ++count;
        return count;
    }
    // GMP's estimate is exact or one too many.
    const int estimate = static_cast<int>(mpz_sizeinbase(wide->value, 10));
    // Compares with the smallest number of `estimate` digits: if 10^19 is estimated at 21, it is
    // below 10^20 and has 20.
    return mpz_cmpabs(wide->value, View(Pow(10, estimate - 1)).Get()) < 0 ? estimate - 1 : estimate;
}

std::string BigInteger::ToString() const {
    if (!wide) return std::to_string(small);
    // Two more for a sign and the terminating zero; the unused rest is cut off below.
    std::string text(mpz_sizeinbase(wide->value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, wide->value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInteger::ToInt() const { return SaturateToInt(small); }

double BigInteger::ToDouble() const {
    if (!wide) return static_cast<double>(small);
    // Up to 1024 bits the result is finite, because mpz_get_d cuts toward zero and so never rounds
    // up to 2^1024.
    if (mpz_sizeinbase(wide->value, 2) > std::numeric_limits<double>::max_exponent) {
        return Sign() * std::numeric_limits<double>::max();
    }
    return mpz_get_d(wide->value);
}

BigInteger BigInteger::FromUnsigned(std::uint64_t value) {
    Wide result;
    // Values above INT64_MAX do not fit `small`, so the choice is left to FromWide.
    mpz_set_ui(result.value, value);
    return FromWide(std::move(result));
}

BigInteger BigInteger::FromWide(Wide&& value) {
    if (mpz_fits_slong_p(value.value)) return mpz_get_si(value.value);
    BigInteger result = mpz_sgn(value.value) < 0 ? INT64_MIN : INT64_MAX;
    result.wide = std::make_shared<const Wide>(std::move(value));
    return result;
}

BigInteger BigInteger::Compute(Operation operation, const BigInteger& a, const BigInteger& b) {
    // Must come before the GMP calls, which end the program with a signal on a zero divisor.
    if (b.IsZero() && (operation == Operation::Divide || operation == Operation::Remainder)) {
        throw std::domain_error("division by zero");
    }
    const View left(a);
    const View right(b);
    Wide result;
    switch (operation) {
        case Operation::Add: mpz_add(result.value, left.Get(), right.Get()); break;
        case Operation::Subtract: mpz_sub(result.value, left.Get(), right.Get()); break;
        case Operation::Multiply: mpz_mul(result.value, left.Get(), right.Get()); break;
        // Cuts toward zero, and the remainder takes the sign of the dividend: -7 / 2 is -3,
        // remainder -1.
        case Operation::Divide: mpz_tdiv_q(result.value, left.Get(), right.Get()); break;
        case Operation::Remainder: mpz_tdiv_r(result.value, left.Get(), right.Get()); break;
    }
    return FromWide(std::move(result));
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
    // Only the sign of the result has a meaning; its size is not fixed to 1.
    return mpz_cmp(View(a).Get(), View(b).Get());
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

double Ratio(const BigInteger& part, const BigInteger& whole) {
    if (whole.IsZero()) return 0;
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double top = part.ToDouble();
    const double bottom = whole.ToDouble();
    if (std::abs(top) < kLargest && std::abs(bottom) < kLargest) return top / bottom;
    constexpr std::int64_t kScale = std::int64_t{1} << 60;
    // Divides in fixed point: 10^400 of 4 x 10^400 gives 2^58, and 2^58 / 2^60 is 0.25. Ratios
    // smaller than 2^-60 come out as 0.
    return (part * kScale / whole).ToDouble() / kScale;
}

}  // namespace myriad
