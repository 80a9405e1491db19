#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// Fixed-width arithmetic that is defined for every input.

namespace myriad {

constexpr int SaturateToInt(std::int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

/// Sums, differences and products that stop at the limits of the first operand's type.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::int64_t b) {
    T result;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::int64_t b) {
    T result;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::int64_t b) {
    T result;
    if (!__builtin_mul_overflow(a, b, &result)) return result;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// The whole part of a real number, stopping at the limits of T; 0 for NaN.
template <std::signed_integral T>
constexpr T Truncate(double value) {
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return value == value ? static_cast<T>(value) : 0;
}

constexpr int TruncateToInt(double value) { return Truncate<int>(value); }
constexpr std::int64_t TruncateToInt64(double value) { return Truncate<std::int64_t>(value); }

/// `index` brought into [0, count), also from below 0; 0 when `count` is not positive.
constexpr int WrapIndex(std::int64_t index, std::int64_t count) {
    if (count <= 0) return 0;
    const std::int64_t rest = index % count;
    return SaturateToInt(rest < 0 ? rest + count : rest);
}

}  // namespace myriad
