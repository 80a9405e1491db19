/*
 * Paints sprites, text and whole scenes into an offscreen window and checks the resulting pixels.
 * The test picture has four plain quarters, so a flip, cut, stretch or tint can be told from a few
 * corners or from a count of one colour. Tests set the shared draw state, paint through a helper
 * that stores the shot, and then read that shot. Decode and batch counts show what the painting
 * cost.
 */
#include "engine/gfx/painter.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/picture_source.h"
#include "engine/gfx/sprite_library.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/nodes.h"
#include "platform/video/offscreen_window.h"
#include "platform/video/system_font.h"

namespace myriad {

// Makes failed expectations print colours as hex, red as #ff0000ff. It stands outside the unnamed
// namespace so that lookup by argument can find it.
static void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

using testing::ElementsAre;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
// The colour of a pixel that nothing was painted on; counting it measures the uncovered area.
constexpr Pixel kNothing = SdlRenderer::kBackground;

/// Every picture but "absent" is 20 canvas units square: red and green above blue and white.
class Quarters final : public PictureSource {
public:
    std::optional<PixelSize> SizeOf(std::string_view path) override {
        return path == "absent" ? std::nullopt : std::optional(PixelSize{40, 40});
    }

    Bitmap Decode(std::string_view) override {
        ++decoded;
        Bitmap picture({40, 40});
        for (int y = 0; y < 40; ++y) {
            // The row picks the pair and the column the member: x 25, y 30 gives 1 * 2 + 1 = 3,
            // white.
            for (int x = 0; x < 40; ++x)
                picture.At(x, y) = std::array{kRed, kGreen, kBlue, kWhite}[y / 20 * 2 + x / 20];
        }
        return picture;
    }

    int decoded = 0;
};

class PainterTest : public testing::Test {
protected:
    void PaintSprite(const SpriteStyle& style, Rect area = {0, 0, 100, 100}) {
        shot = window.Capture(
            {}, [&](Painter& painter) { painter.DrawSprite(*sprites.Find("quarters"), area, style, state); });
    }

    void PaintText(std::string_view markup, const TextStyle& style, const Viewport& view = {}) {
        TextLayout text;
        text.Set(markup, style, {kUnbounded, kUnbounded});
        shot = window.Capture(view, [&](Painter& painter) {
            // The left edge lies between two pixels on purpose: glyphs have to be moved to whole
            // pixels to stay sharp.
            painter.DrawText(text, {10.3f, 0, 90, 50}, state);
        });
    }

    // Top left, top right, bottom left, bottom right. The points lie 5 in from the edges, so with
    // a border of 8 they fall in the corner pieces.
    std::vector<Pixel> Corners() const {
        return {shot.At(5, 5), shot.At(95, 5), shot.At(5, 95), shot.At(95, 95)};
    }
    std::ptrdiff_t Count(Pixel pixel) const { return std::count(shot.begin(), shot.end(), pixel); }

    // The library draws on the pictures and the font on the glyphs, so each source is declared
    // ahead of its user.
    Quarters art;
    SpriteLibrary sprites{art};
    SystemFont glyphs;
    Font font{glyphs};
    OffscreenWindow window{{100, 100}};
    DrawState state{.clip = {0, 0, 100, 100}};
    Bitmap shot;
};

TEST_F(PainterTest, FlipsAndFillsWholeAndSlicedSpritesAlike) {
    for (const Insets border : {Insets(), Insets(8)}) {
        PaintSprite({.border = border});
        EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));
        PaintSprite({.border = border, .flipX = true});
        EXPECT_THAT(Corners(), ElementsAre(kGreen, kRed, kWhite, kBlue));
        PaintSprite({.border = border, .flipY = true});
        EXPECT_THAT(Corners(), ElementsAre(kBlue, kWhite, kRed, kGreen));

        PaintSprite({.border = border, .fill = 0.4f});
        EXPECT_EQ(Count(kNothing), 60 * 100);
        // With 0.4 of 100 columns left, the cut falls inside the left half, which is red and blue.
        // A squeezed picture would show green and white as well.
        EXPECT_EQ(Count(kRed) + Count(kBlue), 40 * 100) << "a part is cut off, not squeezed";
    }
}

TEST_F(PainterTest, SlicedBordersKeepTheirSizeAndShrinkTogetherWithoutSeams) {
    const SpriteStyle style{.border = {12, 12, 4, 4}};
    PaintSprite(style, {0.3f, 0.3f, 89.9f, 89.9f});
    // The red quarter is 10 units wide and lies wholly within the 12 unit borders, so it must
    // cover 10 by 10 however large the area is. The uneven area has to come out as 90 by 90 whole
    // pixels, without gaps between the pieces.
    EXPECT_EQ(Count(kRed), 10 * 10);
    EXPECT_EQ(Count(kNothing), 100 * 100 - 90 * 90);

    // Borders of 12 and 4 need 16 units but get 8, so they are halved. The width shrinks with the
    // height although it has room, which makes red 5 by 5.
    PaintSprite(style, {0, 0, 100, 8});
    EXPECT_EQ(Count(kRed), 5 * 5);
}

TEST_F(PainterTest, TintsMultiplyAndGreyKeepsOnlyBrightness) {
    state.tint = {1, 1, 0};
    PaintSprite({.color = {1, 0, 1}});
    // Tint times colour is {1, 0, 0}: red stays, green and blue turn black, and white turns red.
    EXPECT_THAT(Corners(), ElementsAre(kRed, Pixel{0, 0, 0, 255}, Pixel{0, 0, 0, 255}, kRed));

    state.tint = {1, 1, 1, 0.5f};
    PaintSprite({});
    EXPECT_NEAR(shot.At(5, 5).r, (255 + kNothing.r) / 2, 2);

    state.tint = {};
    state.grey = true;
    PaintSprite({});
    // Green weighs most in the brightness and blue least, while white keeps its full value.
    EXPECT_THAT(Corners(), ElementsAre(Pixel{76, 76, 76, 255}, Pixel{149, 149, 149, 255},
                                       Pixel{28, 28, 28, 255}, kWhite));
}

TEST_F(PainterTest, ClipsUprightAndTurnedSpritesWithoutMovingThem) {
    state.clip = {40, 30, 40, 40};
    PaintSprite({});
    EXPECT_EQ(Count(kNothing), 100 * 100 - 40 * 40);
    // The clip spans x 40 to 80 and y 30 to 70, and red ends at 50 both ways, so 10 by 20 of it is
    // left. A sprite squeezed into the clip would show more.
    EXPECT_NEAR(Count(kRed), 10 * 20, 30) << "the software renderer cuts at whole texels";

    state.transform = Affine::Compose({50, 50}, 45, {1, 1});
    PaintSprite({}, {-50, -50, 100, 100});
    EXPECT_EQ(Count(kNothing), 100 * 100 - 40 * 40);
    // The turn brings the upper left quarter to the top and the upper right one to the right. The
    // clip stays upright and lies wholly inside the turned sprite, so it is filled again.
    EXPECT_EQ(shot.At(50, 35), kRed);
    EXPECT_EQ(shot.At(75, 50), kGreen);
}

TEST_F(PainterTest, TextIsTheFontsOwnPixelsAtTheWindowsScale) {
    PaintText("<color=#ff0000>远", {.size = 24, .bold = true}, {.scale = 1.5f});

    // Size 24 at scale 1.5 asks the font for 36. Equal counts of fully covered pixels mean that
    // the glyph was copied and not resampled.
    const Bitmap glyph = glyphs.Rasterize(U'远', true, 36).picture;
    const auto solid = std::count(glyph.begin(), glyph.end(), kWhite);
    EXPECT_GT(solid, 100);
    EXPECT_EQ(Count(kRed), solid);
}

TEST_F(PainterTest, AnOutlineLiesBehindEveryFace) {
    PaintText("航航", {.size = 30, .bold = true});
    const auto face = Count(kWhite);
    PaintText("航航", {.size = 30, .bold = true, .outline = 5, .outlineColor = {0, 0, 1}});
    // Drawn glyph by glyph, the second outline would cover part of the first face and lower the
    // count of white.
    EXPECT_EQ(Count(kWhite), face);
    EXPECT_GT(Count(kBlue), face);
}

TEST_F(PainterTest, SpritesTextAndClipsShareOneDrawCallAndOnlyWhatShowsIsDecoded) {
    TextLayout text;
    text.Set("<sprite=0>12万", {.outline = 2}, {kUnbounded, kUnbounded});
    const auto draw = [&](Painter& painter) {
        for (float y = 0; y < 100; y += 20) {
            // The clip ends at x 70. One sprite straddles that edge and is drawn in part; the
            // other starts at 80 and must not be decoded.
            const DrawState row{.clip = {0, y, 70, 15}};
            painter.FillRect({0, y, 100, 20}, {0, 0, 0}, row);
            painter.DrawText(text, {0, y, 100, 20}, row);
            painter.DrawSprite(*sprites.Find("shown"), {60, y, 20, 20}, {}, row);
            painter.DrawSprite(*sprites.Find("scrolled away"), {80, y, 20, 20}, {}, row);
        }
    };
    window.Capture({}, draw);
    window.Capture({}, draw);
    EXPECT_EQ(window.Frame().Batches().size(), 1);
    // Counts both captures and all five rows, so what is loaded once is not decoded again.
    EXPECT_EQ(art.decoded, 2);
}

TEST_F(PainterTest, AMissingSpriteIsLoggedOnce) {
    std::vector<std::string> log;
    const LogRedirect redirect([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    // The empty path finds nothing and logs nothing, and the second "absent" adds no second line.
    for (const char* path : {"absent", "", "absent"}) EXPECT_EQ(sprites.Find(path), nullptr);
    EXPECT_THAT(log, ElementsAre("missing sprite absent"));
}

TEST_F(PainterTest, AWideWindowHasSideBarsAndTheFilterGreysTheWholeCanvas) {
    Engine engine;
    engine.scenes.Register("scene", []() -> Object& {
        return FullCanvas().Add(Solid({0, 1, 0}), Picture("quarters").Size(600),
                                Label("<color=red>红<sprite=0>", {.size = 200, .outline = 20}));
    });
    engine.scenes.Load("scene");
    engine.Frame(0.02f);
    // Building and running the scene decodes nothing; that waits until something is painted.
    EXPECT_EQ(art.decoded, 0);

    shot = window.Capture(engine);
    // The canvas takes columns 22 to 77 of the 100. Row 98 lies below the picture, so it shows the
    // solid green.
    EXPECT_THAT((std::vector{shot.At(21, 98), shot.At(22, 98), shot.At(77, 98), shot.At(78, 98)}),
                ElementsAre(kNothing, kGreen, kGreen, kNothing));

    engine.screen.filter = Screen::Filter::kGrey;
    shot = window.Capture(engine);
    const auto isGrey = [](Pixel pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; };
    // The bars keep the background, which is not a neutral grey, so just the 56 columns of the
    // canvas count.
    EXPECT_EQ(std::count_if(shot.begin(), shot.end(), isGrey), 56 * 100);
}

}  // namespace
}  // namespace myriad
