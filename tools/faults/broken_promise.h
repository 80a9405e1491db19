#pragma once

#include <stdexcept>
#include <string>

namespace myriad {

/// Ends the trial with a finding unless the promise holds.
inline void Expect(bool holds, const char* promise) {
    if (!holds) throw std::runtime_error(std::string("broken: ") + promise);
}

}  // namespace myriad
