#pragma once

#include <iosfwd>

namespace myriad {

class Driver;

/// Reads one command a line, up to `quit` or the end, and answers each at once with one line of JSON:
/// {"ok":true,...} or {"ok":false,"error":"..."}. Empty lines are skipped. False when any command failed.
bool RunCommands(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace myriad
