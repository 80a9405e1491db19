#pragma once

#include <string>

#include "engine/core/file_descriptor.h"

namespace myriad {

/// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's save.
/// The system drops the lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// Creates the folder when it is missing. Throws `std::runtime_error` with a line for the player when
    /// the folder is in use or cannot be opened.
    explicit DataFolderLock(const std::string& folder);

private:
    FileDescriptor locked;
};

}  // namespace myriad
