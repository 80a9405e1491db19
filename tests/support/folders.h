#pragma once

#include <filesystem>

#include "engine/core/temporary_folder.h"

namespace myriad {

/// The root of the checkout.
std::filesystem::path SourceFolder();
/// The build tree of this preset, which holds bin/ and assets/.
std::filesystem::path BuildFolder();

}  // namespace myriad
