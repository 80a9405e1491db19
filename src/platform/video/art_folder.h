/*
 * Turns sprite names into PNG files below one folder, which is fixed at construction. Both lookups
 * build the file name afresh and hand back what they read, keeping nothing.
 */
#pragma once

#include <string>

#include "engine/gfx/picture_source.h"

namespace myriad {

/// Sprites as PNG files: "icons/money" is `<assets>/art/icons/money.png`.
class ArtFolder final : public PictureSource {
public:
    explicit ArtFolder(const std::string& assetsFolder) : folder(assetsFolder + "/art/") {}

    std::optional<PixelSize> SizeOf(std::string_view path) override;
    Bitmap Decode(std::string_view path) override;

private:
    std::string FileOf(std::string_view path) const { return folder + std::string(path) + ".png"; }

    std::string folder;
};

}  // namespace myriad
