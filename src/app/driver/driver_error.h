#pragma once

#include <stdexcept>

namespace myriad {

/// A command could not be carried out. The game is as it was and can go on.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace myriad
