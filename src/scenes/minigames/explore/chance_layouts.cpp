// The wheel and the bet.

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "minigames/explore/dice/tumbling_die.h"
#include "minigames/explore/layer_bet_game.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/theme/ambience.h"
#include "scenes/widgets/common_widgets.h"

namespace myriad {
namespace {

/// A choice with the three faces that win it.
Node BetButton(Tone tone, std::string_view text, int firstFace) {
    // Shows three faces in a row: starting from 1 these are 1, 2 and 3, starting from 4 they are
    // 4, 5 and 6. The faces are only pictures; the bet itself goes by the code that BetDialog
    // attaches to the button.
    const Node faces = Row({.gap = 6, .justify = Align::kCentre});
    for (int pips = firstFace; pips < firstFace + 3; ++pips)
        faces.Add(Icon(TumblingDie::FaceSprite(pips), 48));
    return ToneButton(tone,
                      Column({.gap = 4, .justify = Align::kCentre}, ButtonLabel(text).TextSize(44), faces))
        .Height(148)
        .Grow();
}

}  // namespace

Node WheelDialog(SimgameExploreControl& board) {
    // The places run anticlockwise from the top: top, left, bottom, right. The light of each
    // sector is turned by -90 degrees times its index, so label and light agree only in this
    // order; sector 1 has its label on the left and its light at -90. The same index reads
    // kMultipliers, which therefore needs an entry for each place.
    constexpr Vec2 kLabelPlaces[] = {{0, -138}, {-138, 0}, {0, 138}, {138, 0}};
    ExploreWheel& wheel = board.wheel;
    const Node disc = Stack(Rays(palette::kMoney, 760), Picture("explore/turntable/disc")).Size(460);
    for (std::size_t sector = 0; sector < std::size(kLabelPlaces); ++sector) {
        const Vec2 place = kLabelPlaces[sector];
        disc.Add(Picture("explore/turntable/light")
                     .Rotated(-90.0f * static_cast<float>(sector))
                     .BIND(wheel.showLight),
                 Title(Format("X{0}", ExploreWheel::kMultipliers[sector]))
                     .Outlined(4)
                     .Pin(Align::kCentre, Align::kCentre)
                     .At(place.x, place.y));
    }
    // Added after the loop so that the pointer lies over the lights and labels.
    disc.Add(Picture("explore/turntable/pointer").Size(100, 220).BIND(wheel.pointerTurntable));
    const Node spin = GoldButton("转动").Size(260, 84).TextSize(32).BIND(wheel.buttnTurntable);
    // The root itself is bound as contentTurntable, so the whole screen can be shown or hidden
    // through the wheel. Unlike the bet's dialog, this modal is given no close handler; the button
    // that spins is its one control.
    return ScreenRoot()
        .BIND(wheel.contentTurntable)
        .Add(Modal(
            Column({.gap = 28}, Title("宇宙转盘").TextSize(48).Outlined(5), disc,
                   spin.OnTap(board, &SimgameExploreControl::OnClick, SimgameExploreControl::kSpinWheel))));
}

// The bet has a component of its own on the root, which receives the taps and keeps a link to the
// board.
Node BetDialog(SimgameExploreControl& board) {
    const Node root = ScreenRoot();
    auto& bet = root.Attach<LayerBetGame>();
    bet.simgameExploreControl = board;
    // Gives a button its code and also adds it to the list, so that the component can reach both
    // choices together.
    const auto choice = [&](Node button, LayerBetGame::Choice code) {
        return button.OnTap(bet, &LayerBetGame::OnClick, code).BIND(bet.buttons);
    };
    // The die starts hidden and lies over the question mark, which is what the player sees until
    // the die appears. The die enters from outside its resting place, so the table is clipped in
    // the layout below to keep it within the well.
    const Node table = Well(Stack(
        Picture("explore/pedestal").Size(260, 91).At(0, 72),
        Title("?").TextSize(96).TextColor(palette::kLabel).Pin(Align::kCentre, Align::kCentre).At(0, -22),
        Die().At(0, -14).BIND(bet.gameObjectDice)));
    const Node content =
        Column({.gap = 14}, Caption("猜中积分翻倍，猜错全部失去；关闭即可收下积分").Centred(),
               table.Height(250).Clips(), Heading().Centred().Height(108).BIND(bet.textDesc),
               Row({.gap = 16}, choice(BetButton(Tone::kBlue, "小", 1), LayerBetGame::kSmall).Name("small"),
                   choice(BetButton(Tone::kRed, "大", 4), LayerBetGame::kBig).Name("big")),
               CheckBox("猜中后自动关闭").AlignX(Align::kCentre).BIND(bet.toggleCloseAuto));
    // Closing goes to the component and does not merely hide the screen, because closing is also
    // how the player takes the points.
    return root.Add(
        Dialog("猜大小", {.onClose = Bound(bet, &LayerBetGame::OnClickClose), .width = 600}, content));
}

}  // namespace myriad
