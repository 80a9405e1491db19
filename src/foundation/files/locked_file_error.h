#pragma once

#include <system_error>

namespace myriad {

/// A file that may not be replaced, in a folder that may be written: the file is immutable or append-only,
/// or another user's in a folder where only owners may rename.
class LockedFileError : public std::system_error {
public:
    using std::system_error::system_error;
};

}  // namespace myriad
