#include "tables/number_text.h"

#include "foundation/format_error.h"
#include "foundation/numbers/big_integer_extends.h"

namespace myriad {

std::optional<BigInteger> ParseNumberText(std::string_view text) {
    const auto lastDigit = text.find_last_of("0123456789");
    if (lastDigit == text.npos) return std::nullopt;
    try {
        // The parser reads a number with an unknown unit as 0, so the unit is tried on a 1 first.
        if (BigIntegerExtends::SToB("1" + std::string(text.substr(lastDigit + 1))).IsZero())
            return std::nullopt;
        return BigIntegerExtends::SToB(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace myriad
