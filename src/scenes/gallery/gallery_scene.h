#pragma once

#include "engine/ui/node.h"

namespace myriad {

inline constexpr std::string_view kGalleryScene = "GalleryScene";

/// Every widget of the theme on one screen, for the driver and the tests. Its line "status" says what the
/// last control reported.
Node GalleryScene();

}  // namespace myriad
