/*
 * Answers a picture's size from the PNG header alone and decodes pixels only on request.
 */
#include "platform/video/art_folder.h"

#include "platform/video/png_file.h"

namespace myriad {

std::optional<PixelSize> ArtFolder::SizeOf(std::string_view path) { return ReadPngSize(FileOf(path)); }

Bitmap ArtFolder::Decode(std::string_view path) { return ReadPng(FileOf(path)); }

}  // namespace myriad
