#pragma once

#include <stdexcept>

namespace myriad {

/// Input that is not what it should be: text that is no number, bad JSON, a damaged GZip stream.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace myriad
