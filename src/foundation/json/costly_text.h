#pragma once

#include <string_view>

namespace myriad {

/// The parser builds a tree of everything before it finds a fault, and keeps a copy of each token as it reads
/// it, which goes whole into its message when the token is bad. So a damaged file of deep or countless
/// values, or of one string or number as long as the file, would cost many times its size. Such texts are
/// refused, with a FormatError that says where, before the parser sees them; the rest is left to it.
void RefuseCostlyText(std::string_view text);

}  // namespace myriad
