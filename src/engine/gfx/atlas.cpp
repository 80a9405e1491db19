/*
 * Caches pictures as slots in shared pages, or in a texture of their own when they are big. When a
 * picture finds no room within the page budget, `full` is set, and `MakeRoom` later forgets all
 * the shared slots and lets the pages refill. During a refill the number of pages is not limited,
 * so the next `BeginFrame` can measure what one frame needs and set the budget from it.
 */
#include "engine/gfx/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/gfx/bitmap_filters.h"

namespace myriad {
namespace {

constexpr int kLongestSharedSide = 1024;
constexpr int kTallestSharedPicture = 512;
constexpr float kDenseScale = 1.05f;
constexpr std::int64_t kIdleFrames = 120;
/// The pages hold at least this many times what one frame needs. It is kept low, since every change of page
/// within a frame is a draw call.
constexpr float kHeadroom = 1.15f;

bool IsBig(PixelSize size) { return size.width > kLongestSharedSide || size.height > kTallestSharedPicture; }

}  // namespace

void Atlas::BeginFrame(float scale) {
    ++frame;
    // This must come before `MakeRoom`, which would empty the pages that are to be measured.
    if (std::exchange(refilling, false)) SettleBudget();
    if (const int side = scale > kDenseScale ? kDensePageSide : kPageSide; side != pageSide) {
        pageSide = side;
        pages.clear();
        // The shared slots point into the textures just destroyed, so `MakeRoom` has to run now
        // and erase their entries.
        full = true;
    }
    MakeRoom();
    DropTexturesIdleFor(kIdleFrames);
}

bool Atlas::MakeRoom() {
    if (!std::exchange(full, false)) return false;
    std::erase_if(entries, [](const auto& entry) { return !entry.second.ownTexture; });
    for (Page& page : pages) page.packer = SkylinePacker(pageSide);
    refilling = true;
    return true;
}

void Atlas::SettleBudget() {
    float needed = 0;
    for (const Page& page : pages) needed += page.packer.Fullness();
    // If the pages are filled to 1.5 in sum, 1.5 * 1.15 = 1.725 gives a budget of 2. The budget is
    // at least 1, even after a frame that drew nothing.
    pageBudget = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(needed * kHeadroom)));
    std::erase_if(pages, [](const Page& page) { return page.packer.Fullness() == 0; });
}

AtlasSlot& Atlas::Add(Key key, const Bitmap& picture) {
    Entry& entry = entries[key];
    entry.lastUse = frame;
    // The entry stays with its null texture, so `Find` knows the empty picture from then on.
    if (picture.Empty()) return entry.slot;

    if (IsBig(picture.Size())) {
        // It most likely takes the place of one that has just left the screen.
        DropTexturesIdleFor(0);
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
        if (index == pages.size()) {
            // Once `full` is set no page is added, but a smaller picture can still find a gap in
            // the existing ones.
            full |= !refilling && index >= pageBudget;
            if (full) return {};
            pages.push_back({renderer.CreateTexture({pageSide, pageSide}), SkylinePacker(pageSide)});
        }
        Page& page = pages[index];
        const auto place = page.packer.Pack(framed.Size());
        if (!place) continue;

        page.texture->Write(place->x, place->y, framed);
        const auto share = [this](int pixels) {
            return static_cast<float>(pixels) / static_cast<float>(pageSide);
        };
        // The slot leaves out the one-pixel frame: a picture 62 wide packed at x = 0 spans 1/2048
        // to 63/2048 of a page of side 2048.
        const int left = place->x + 1;
        const int top = place->y + 1;
        return {page.texture.get(),
                {share(left), share(top), share(left + picture.Width()), share(top + picture.Height())},
                picture.Size()};
    }
}

void Atlas::DropTexturesIdleFor(std::int64_t frames) {
    std::erase_if(bigPictures, [&](Key key) {
        const bool idle = frame - entries.at(key).lastUse > frames;
        // The entry and its key go together, or the `at` above would throw on the next pass.
        if (idle) entries.erase(key);
        return idle;
    });
}

}  // namespace myriad
