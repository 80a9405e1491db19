#pragma once

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// The texts of big integers: myriad units (one for each factor of 10^4) and the scientific form.
struct BigIntegerExtends {
    /// The player's choice of the scientific form for every display text. It belongs to the running game.
    static bool IsScientificNotation();
    static void SetScientificNotation(bool on);

    /// The display text: 9999, 1.23万, -9.87亿. Digits are cut, never rounded.
    static std::string BToS(const BigInteger& value);
    static std::string BToSW(const BigInteger& value) { return BToS(value); }
    /// The scientific text: 999, 6.54E5. Only negative values lose their trailing zeros.
    static std::string BToSSN(const BigInteger& value);

    /// Reads "12" or "1.5万", of which four decimals count. An empty text or an unknown unit gives 0;
    /// a malformed number throws FormatError.
    static BigInteger SToB(std::string_view text);
    /// Reads "15" or "15E3"; anything else throws FormatError.
    static BigInteger BigIntegerParse(std::string_view text);

    /// 1 + 2 + ... + n.
    static BigInteger SumRang(const BigInteger& n) { return (1 + n) * n / 2; }
};

}  // namespace myriad
