#pragma once

#include <string>
#include <string_view>

namespace myriad {

/// `text` as a log line or an error message may quote it, when it comes from outside: a key, a path, an
/// answer. Control characters (C0, DEL and C1) and bytes that are no UTF-8 become escapes, `\x1b` or
/// `\u009b`, so that the text cannot move a terminal's cursor or set its title or colours. Every other
/// character, Chinese included, stays as it is; an escaped text is its own escape.
std::string EscapeControls(std::string_view text);

}  // namespace myriad
