/*
 * Builds the page with one card for each of two mini-games, a picture banner above a name, a line
 * of text and a button. The card and its button both report the same game to
 * `LayerLottery::OnGameClick`, so a tap opens the same game wherever on the card it lands. The
 * banners are decoration without bindings; the only bound widget is the red point on the pets
 * button.
 */
#include "minigames/layer_lottery.h"
#include "scenes/minigames/mini_game_layouts.h"
#include "scenes/theme/ambience.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

/// Stands `rise` above the bottom centre of a banner.
Node Standing(Node figure, float x, float rise) {
    // The vertical offset grows downwards, so the rise is negated: a rise of 34 becomes -34.
    return figure.Pin(Align::kCentre, Align::kEnd).At(x, -rise);
}

// Offsets count from the banner's centre, so a negative `y` lies in the upper half.
Node Floating(Node figure, float x, float y) { return figure.Pin(Align::kCentre, Align::kCentre).At(x, y); }

// The children overlap, and later ones lie on top, so the ship and the dice float over the planet
// and the squares. The negative horizontal scale mirrors the ship without changing its
// proportions.
Node ExploreBanner() {
    const auto square = [](std::string_view picture, float x, float y) {
        return Floating(Stack(Picture("explore/squares/block"), Picture(picture)), x, y).Scaled(1.1f);
    };
    return Sliced("games/space", {24, 165})
        .Add(Twinkles({600, 280}, 4), Floating(Picture("explore/planet").Size(270, 162), 20, -72),
             square("explore/squares/house", -256, 100), square("explore/squares/bill", -156, 84),
             square("explore/squares/question", -56, 92), square("explore/squares/box", 44, 102),
             Floating(Stack(Rays(palette::kMoney.WithAlpha(0.7f), 250), Picture("explore/chests/gold")), 200,
                      44),
             Floating(Hovering(Picture("explore/ship"), 14, 1.6f), -150, 6).Scaled(-1.35f, 1.35f),
             Floating(Hovering(Icon("explore/dice/face_5", 84), 8, 2.3f), -256, -92).Rotated(-18),
             Floating(Hovering(Icon("icons/golden_dice", 72), 8, 1.9f), 256, -102).Rotated(12));
}

Node PetsBanner() {
    // Each pet gets its own period, from 1.1 to 2.1 seconds, which keeps the four from bobbing in
    // step.
    const auto pet = [](std::string_view portrait, float seconds) {
        return Hovering(Icon(portrait, 160), 8, seconds);
    };
    // The nest is added after the egg at the same `x` of -10, so that it covers the lower part of
    // the egg and the egg seems to sit in it.
    return Sliced("games/meadow", {24, 128, 24, 200})
        .Add(Standing(pet("portraits/tree", 1.7f), -238, 34).Scaled(-1, 1),
             Standing(pet("portraits/bee", 1.1f), -132, 92).Scaled(-0.85f, 0.85f),
             Standing(pet("portraits/starfish", 1.4f), 140, 84).Scaled(0.85f),
             Standing(pet("portraits/stone", 2.1f), 240, 18),
             Standing(Stack(Rays(palette::kWhite.WithAlpha(0.8f), 230), Icon("pets/egg_bee", 150)), -10, 44),
             Standing(Picture("games/nest"), -10, 18));
}

// The banner takes the height that the row of words leaves. The card comes back tappable but
// without a handler; the caller has to add one, as `GamesTab` does with `opening`.
Node GameCard(Node banner, std::string_view name, std::string_view pitch, Node button) {
    const Node words = Column({}, Heading(name).TextSize(32), Caption(pitch));
    return Tappable(
               Card(Column({.gap = 10}, banner.Grow(),
                           Row({.gap = 12, .padding = {8, 0, 0, 4}}, words.Grow(), button.Size(168, 76)))))
        .Grow();
}

}  // namespace

Node GamesTab() {
    const Node root = ScreenRoot();
    auto& tab = root.Attach<LayerLottery>();
    // Used for the buttons as well as for the whole cards, which keeps their game codes in one
    // form. It captures by reference and must not outlive this function.
    const auto opening = [&](Node node, MainCanvasControl::Game game) {
        return node.OnTap(tab, &LayerLottery::OnGameClick, game);
    };
    const Node explore =
        GameCard(ExploreBanner(), "星际探索", "掷骰子遨游星海，赢取金币、宝箱和藏品",
                 opening(GreenButton("出发"), MainCanvasControl::kExplore).Name("open.explore"));
    const Node pets = GameCard(PetsBanner(), "宠物培育", "孵化宠物蛋，养大你的战斗伙伴",
                               opening(GreenButton("去看看"), MainCanvasControl::kCultivation)
                                   .Name("open.pets")
                                   .Add(RedPoint().BIND(tab.redGame2)));
    return root.Add(Page("小游戏", {.onClose = BackToHome},
                         Column({.gap = 14}, opening(explore, MainCanvasControl::kExplore),
                                opening(pets, MainCanvasControl::kCultivation))));
}

}  // namespace myriad
