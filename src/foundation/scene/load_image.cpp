/*
 * Swaps an image's sprite by name; on an empty name or a failed load it restores the former sprite
 * and can hide the image.
 */
#include "engine/ui/image.h"
#include "foundation/vt_utils.h"

namespace myriad {

bool VTUtils::LoadImage(Image* image, std::string_view png, bool activeUnused) {
    if (image == nullptr) return false;
    const Sprite* previous = image->GetSprite();
    if (!png.empty() && image->SetSprite(png)) return true;
    image->SetSprite(previous);
    if (activeUnused) image->SetShown(false);
    return false;
}

}  // namespace myriad
