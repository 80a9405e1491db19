#pragma once

#include <string>
#include <string_view>

#include "tables/tool_entry.h"

namespace myriad {

/// What the player reads about an entry; empty for a kind without effect. Flat power and stamina show
/// `bigValue`, the others `value` and the additional values. `extension` goes before power and
/// critical damage only.
std::string DescribeEntry(emToolsAttribute kind, const BigInteger& bigValue, int value, int value1 = 0,
                          int value2 = 0, float floatValue = 0, std::string_view extension = {});

}  // namespace myriad
