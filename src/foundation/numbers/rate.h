#pragma once

#include <string>

#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer.h"

// Rates and chances are integers per 10000.

namespace myriad {

/// The rate that stands for 100 %.
inline constexpr int kRateOne = 10000;
inline constexpr int kRatePerPercent = kRateOne / 100;

/// value x rate / 10000, cut toward zero.
inline BigInteger ApplyRate(const BigInteger& value, const BigInteger& rate) {
    return value * rate / kRateOne;
}

/// The same for a fixed-width value, stopping at the limits of its type.
template <std::signed_integral T>
T ApplyRate(T value, std::int64_t rate) {
    return SaturatingAdd(T{0}, ApplyRate(BigInteger(value), BigInteger(rate)).ToInt64());
}

/// value x (10000 + rate) / 10000, cut toward zero.
inline BigInteger RaiseByRate(const BigInteger& value, const BigInteger& rate) {
    return ApplyRate(value, rate + kRateOne);
}

/// 2500 gives 0.25.
constexpr double RateToFactor(std::int64_t rate) { return static_cast<double>(rate) / kRateOne; }

/// 2500 gives 25, for texts such as "{0:N}%".
constexpr double RateToPercent(std::int64_t rate) { return static_cast<double>(rate) / kRatePerPercent; }

/// 757 gives "7.57%" and 11771 "117.71%". A rate is a whole number of hundredths of a percent, so the text is
/// exact: every screen that shows a role's critical values writes them this way, and they all read the same.
std::string RateToPercentText(std::int64_t rate);

}  // namespace myriad
