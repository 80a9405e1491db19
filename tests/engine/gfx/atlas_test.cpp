/*
 * Checks how the atlas packs pictures into pages, reuses them and lets them go, without a graphics
 * device. The renderer here keeps its textures as bitmaps and counts those alive, so tests can
 * read texels back and see when a page is made or dropped. The fixture's Use does what a painter
 * would: look a picture up, and add it on a miss.
 */
#include "engine/gfx/atlas.h"

#include <gtest/gtest.h>

namespace myriad {
namespace {

/// Keeps its textures in main memory, and counts them.
class MemoryRenderer final : public Renderer {
public:
    struct MemoryTexture final : Texture {
        MemoryTexture(PixelSize size, int& alive) : pixels(size), alive(alive) { ++alive; }
        ~MemoryTexture() override { --alive; }

        void Write(int left, int top, const Bitmap& picture) override {
            ASSERT_LE(left + picture.Width(), pixels.Width());
            ASSERT_LE(top + picture.Height(), pixels.Height());
            for (int y = 0; y < picture.Height(); ++y) {
                std::copy_n(&picture.At(0, y), picture.Width(), &pixels.At(left, top + y));
            }
        }

        Bitmap pixels;
        // Refers to the renderer's counter, so the renderer must outlive its textures. The fixture
        // declares it before the atlas for that reason.
        int& alive;
    };

    std::unique_ptr<Texture> CreateTexture(PixelSize size) override {
        return std::make_unique<MemoryTexture>(size, alive);
    }
    void Draw(const DrawList&) override {}

    int alive = 0;
};

class AtlasTest : public testing::Test {
protected:
    // Packs the low 16 bits of the id into red and green, so ids below 65536 get colours of their
    // own: 600 is red 88, green 2.
    static Pixel ColorOf(unsigned id) {
        return {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0, 255};
    }

    // Counts a load on a miss alone. The slot may come back without a texture when there is no
    // room, and the caller has to check for that.
    const AtlasSlot& Use(unsigned id, PixelSize size) {
        const Atlas::Key key{.kind = Atlas::Key::Kind::kSprite, .subject = id};
        if (const AtlasSlot* slot = atlas.Find(key)) return *slot;
        ++loads;
        return atlas.Add(key, Bitmap(size, ColorOf(id)));
    }

    MemoryRenderer renderer;
    Atlas atlas{renderer};
    int loads = 0;
};

TEST_F(AtlasTest, NoPictureTouchesAnotherEvenOneTexelBeyondItsEdge) {
    // Widths run from 1 to 190 and heights from 1 to 170 in a mixed order: id 5 gives 186 by 96.
    const auto sizeOf = [](int id) { return PixelSize{1 + id * 37 % 190, 1 + id * 53 % 170}; };
    constexpr int kCount = 600;
    for (int id = 0; id < kCount; ++id) Use(id, sizeOf(id));
    EXPECT_EQ(renderer.alive, 2);

    for (int id = 0; id < kCount; ++id) {
        const AtlasSlot& slot = Use(id, sizeOf(id));
        const Bitmap& page = static_cast<const MemoryRenderer::MemoryTexture*>(slot.texture)->pixels;
        const auto texel = [](float share) { return static_cast<int>(share * Atlas::kPageSide); };
        // The slot's area is a share of the page. These are the four texels diagonally just
        // outside its corners, and they must repeat the picture's own colour, so that blending at
        // an edge picks up no neighbour.
        for (const int y : {texel(slot.area.top) - 1, texel(slot.area.bottom)}) {
            for (const int x : {texel(slot.area.left) - 1, texel(slot.area.right)}) {
                ASSERT_EQ(page.At(x, y), ColorOf(id));
            }
        }
    }
}

TEST_F(AtlasTest, KeepsToOnePageUnderAnEndlessStreamOfPictures) {
    for (unsigned frame = 0; frame < 200; ++frame) {
        atlas.BeginFrame();
        // When the page is full, room has to be made before the same picture is asked for again.
        // Once it has its slot, a further MakeRoom in that frame must report false.
        if (!Use(frame, {390, 390}).texture) {
            ASSERT_TRUE(atlas.MakeRoom());
        }
        ASSERT_NE(Use(frame, {390, 390}).texture, nullptr);
        ASSERT_FALSE(atlas.MakeRoom());
        ASSERT_EQ(renderer.alive, 1);
    }
}

TEST_F(AtlasTest, SettlesWhenOneFrameNeedsSeveralPages) {
    for (int frame = 0; frame < 6; ++frame) {
        atlas.BeginFrame();
        // Reset per frame, so the check below sees the last frame alone: by then the 40 pictures
        // must all be found without a load.
        loads = 0;
        for (unsigned id = 0; id < 40; ++id) Use(id, {390, 390});
    }
    EXPECT_EQ(loads, 0);
}

TEST_F(AtlasTest, LetsABigPictureGoOnceItIsReplacedOrNoLongerDrawn) {
    Use(1, {720, 1280});
    for (int frame = 0; frame < 600; ++frame) {
        atlas.BeginFrame();
        Use(2, {720, 1280});
        ASSERT_EQ(renderer.alive, 1);
    }
    // One load for each picture: the second stays loaded through 600 frames of use, and goes after
    // it has not been asked for during the next 600.
    EXPECT_EQ(loads, 2);

    for (int frame = 0; frame < 600; ++frame) atlas.BeginFrame();
    EXPECT_EQ(renderer.alive, 0);
}

}  // namespace
}  // namespace myriad
