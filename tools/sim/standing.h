#pragma once

#include <string>

namespace myriad {

/// The running game in one line, for whoever tunes it: levels, strength and where that comes from.
std::string DescribeStanding();

}  // namespace myriad
