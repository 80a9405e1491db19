#pragma once

#include <optional>
#include <string_view>

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// Reads "12" or "1.5万". Nothing for any other text, one with an unknown unit included.
std::optional<BigInteger> ParseNumberText(std::string_view text);

}  // namespace myriad
