#pragma once

#include <optional>
#include <string>

#include "engine/gfx/bitmap.h"

namespace myriad {

/// Reads the header only. Empty when the file is missing or no PNG.
std::optional<PixelSize> ReadPngSize(const std::string& file);
/// An empty picture when the file cannot be read.
Bitmap ReadPng(const std::string& file);
/// Throws `std::runtime_error` when the file cannot be written in full, and then leaves none of it.
void WritePng(const Bitmap& picture, const std::string& file);

}  // namespace myriad
