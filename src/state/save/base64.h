#pragma once

#include <string>
#include <string_view>

namespace myriad {

/// Standard Base64 with padding, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space; throws FormatError for anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace myriad
