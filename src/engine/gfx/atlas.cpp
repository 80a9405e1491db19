#include "engine/gfx/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/bitmap_filters.h"

namespace myriad {
namespace {

constexpr int kLongestSharedSide = 1024;
constexpr int kTallestSharedPicture = 512;
constexpr std::int64_t kIdleFrames = 120;
/// The pages may hold this many times what one frame needs before they are emptied.
constexpr float kHeadroom = 1.5f;

bool IsBig(PixelSize size) { return size.width > kLongestSharedSide || size.height > kTallestSharedPicture; }

}  // namespace

void Atlas::BeginFrame() {
    ++frame;
    if (refilling) {
        float needed = 0;
        for (const Page& page : pages) needed += page.packer.Fullness();
        pageBudget = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(needed * kHeadroom)));
        refilling = false;
    }
    if (pages.size() > pageBudget) Clear();
    DropIdleTextures();
}

void Atlas::Clear() {
    entries.clear();
    bigPictures.clear();
    pages.clear();
    refilling = true;
}

AtlasSlot& Atlas::Add(Key key, const Bitmap& picture) {
    Entry& entry = entries[key];
    entry.lastUse = frame;
    if (picture.Empty()) return entry.slot;

    if (IsBig(picture.Size())) {
        entry.ownTexture = renderer.CreateTexture(picture.Size());
        entry.ownTexture->Write(0, 0, picture);
        entry.slot = {entry.ownTexture.get(), {0, 0, 1, 1}, picture.Size()};
        bigPictures.push_back(key);
    } else {
        entry.slot = PlaceOnPage(picture);
    }
    return entry.slot;
}

AtlasSlot Atlas::PlaceOnPage(const Bitmap& picture) {
    const Bitmap framed = Framed(picture);
    for (std::size_t index = 0;; ++index) {
        if (index == pages.size()) pages.push_back({renderer.CreateTexture({kPageSide, kPageSide})});
        Page& page = pages[index];
        const auto place = page.packer.Pack(framed.Size());
        if (!place) continue;

        page.texture->Write(place->x, place->y, framed);
        const auto share = [](int pixels) { return static_cast<float>(pixels) / kPageSide; };
        const int left = place->x + 1;
        const int top = place->y + 1;
        return {page.texture.get(),
                {share(left), share(top), share(left + picture.Width()), share(top + picture.Height())},
                picture.Size()};
    }
}

void Atlas::DropIdleTextures() {
    std::erase_if(bigPictures, [this](Key key) {
        const bool idle = frame - entries.at(key).lastUse > kIdleFrames;
        if (idle) entries.erase(key);
        return idle;
    });
}

}  // namespace myriad
