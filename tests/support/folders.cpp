/*
 * Returns two root folders from paths compiled in as macros.
 */
#include "support/folders.h"

namespace myriad {

std::filesystem::path SourceFolder() { return MYRIAD_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return MYRIAD_BUILD_DIR; }

}  // namespace myriad
