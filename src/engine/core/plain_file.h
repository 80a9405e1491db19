#pragma once

#include <cstddef>
#include <string>

#include "engine/core/file_descriptor.h"

namespace myriad {

/// Opens `path` for reading when it leads to a plain file of at most `maxBytes`. A pipe, a device, a folder
/// or a socket is refused before it is opened, since opening one may wait for ever or do something; what
/// is opened is looked at again, in case the name was taken in between. Throws std::system_error.
FileDescriptor OpenPlainFile(const std::string& path, std::size_t maxBytes);

/// The whole of such a file, which may not grow beyond `maxBytes` while it is read.
std::string ReadPlainFile(const std::string& path, std::size_t maxBytes);

}  // namespace myriad
