/*
 * Builds the tumbling die, the console under the board and the two dialogs for golden dice and for
 * buying dice. The die stands alone, with its own component and clips, and is placed by other
 * layouts. The console and the dialogs bind into parts of the board (dice, autoDice and shop) and
 * send their input to the board's handlers, with a code, a dice kind or a number of pips where one
 * is needed. The names given to the die's layers are what the clips animate.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/dice/tumbling_die.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/theme/ambience.h"
#include "scenes/widgets/common_widgets.h"

namespace myriad {
namespace {

using Board = SimgameExploreControl;

/// The die bounces in while two other faces flicker over the result.
AnimatorControllerPtr DieClips() {
    constexpr Ease kStep = Ease::kStep;
    AnimatorController clips;
    // The cube drops from 150 above with a bounce while it slides in from 130 to the left, and its
    // turn runs from -540 degrees to 0, so it lands upright at 0.55 seconds. It then swells to 1.2
    // at 0.66 and the shine opens behind it. The step keys switch a face at their time with no
    // blend: "early" shows until 0.1 and again from 0.2 to 0.3, "late" fills in between and until
    // 0.44, and from then on the result is uncovered, still before the landing.
    clips.State("dice", Clip(1)
                            .Move("cube", {{0, {0, -150}}, {0.55f, {0, 0}, Ease::kOutBounce}})
                            .Move("cube", {{0, {-130, 0}}, {0.55f, {0, 0}, Ease::kOut}})
                            .Rotate("cube", {{0, -540}, {0.55f, 0, Ease::kOut}})
                            .Scale("cube", {{0, 0.6f}, {0.2f, 1}, {0.55f, 1}, {0.66f, 1.2f}, {0.8f, 1}})
                            .Fade("early", {{0.1f, 0, kStep}, {0.2f, 1, kStep}, {0.3f, 0, kStep}})
                            .Fade("late", {{0.44f, 0, kStep}})
                            .Scale("shine", {{0, 0}, {0.5f, 0}, {0.72f, 1, Ease::kOutBack}})
                            .Event(1, 0));
    // A short form for a die that needs no tumbling: both covering faces are gone from the start
    // and the result just pops up. Like the long clip it raises its event with 0 at the very end,
    // so a listener can wait for either in the same way.
    clips.State("dice_opened", Clip(0.2f)
                                   .Scale("cube", {{0, 0.6f}, {0.12f, 1, Ease::kOutBack}})
                                   .Fade("early", {{0, 0}})
                                   .Fade("late", {{0, 0}})
                                   .Event(0.2f, 0));
    return clips.Share();
}

// The count is bound by the caller and set in smaller type here, so the button's second line can
// change while its label stays fixed.
Node DiceButton(Tone tone, std::string_view icon, std::string_view text, Node count) {
    return ToneButton(tone, Row({.gap = 8, .justify = Align::kCentre}, Icon(icon, 56),
                                Column({}, ButtonLabel(text), count.TextSize(22))))
        .Padding({10, 4, 10, 10})
        .Grow();
}

// The kind tells the one handler whose multiplier to change. The value is a separate node because
// each multiplier has its own text field.
Node MultiplierButton(Board& board, Board::DiceKind kind, Node value) {
    return ToneButton(Tone::kDark, Row({.gap = 10, .justify = Align::kCentre}, Caption("倍数"), value))
        .OnTap(board, &Board::OnClickDiceDouble, kind);
}

// The toggles belong to different owners, the board and its autoDice, but all three report to the
// board.
Node Switches(Board& board) {
    return Row(
        {.padding = {8, 0}, .justify = Align::kStretch},
        CheckBox("积分猜大小").BIND(board.toggleBetGame).OnToggle(board, &Board::OnToggleBetGame),
        CheckBox("自动骰子").BIND(board.autoDice.toggleAutoDice).OnToggle(board, &Board::OnToogleAutoDice),
        CheckBox("疯狂模式").BIND(board.autoDice.toggleCrazyDice).OnToggle(board, &Board::OnToggleCrazyDice));
}

}  // namespace

// Within the cube the result comes first, then "late", then "early", so each covers the one before
// it. Only the result is bound: faces 2 and 5 are fixed decoration and say nothing about the roll.
// The shine is added before the cube and so stays behind it, and the whole die is hidden until it
// is needed.
Node Die() {
    const Node root = Stack().Size(128, 136).Hidden();
    auto& die = root.Attach<TumblingDie>();
    die.animator = root.Attach<Animator>(DieClips());
    return root.Add(Stack(Glow(palette::kMoney, 300), Rays(palette::kWhite, 300)).Name("shine"),
                    Stack(Picture().BIND(die.imagDice), Picture(TumblingDie::FaceSprite(2)).Name("late"),
                          Picture(TumblingDie::FaceSprite(5)).Name("early"))
                        .Name("cube"));
}

// Three columns: golden dice, the ordinary roll, and the ways to get more dice. The panel hangs 40
// units below the edge, so of its bottom padding of 54 only 14 remain visible under the buttons.
Node DiceConsole(Board& board) {
    ExploreDice& dice = board.dice;
    const auto tapped = [&](Node button, Board::Code code) {
        return button.OnTap(board, &Board::OnClick, code);
    };
    const Node golden = Column(
        {.gap = 8},
        tapped(DiceButton(Tone::kGold, "icons/golden_dice", "金骰子", ButtonLabel().BIND(dice.textDiceAD)),
               Board::kOpenGoldenPanel)
            .Name("golden"),
        MultiplierButton(board, Board::kGoldenDice, ButtonLabel().BIND(dice.textDoubleAD))
            .Name("golden.multiplier"));
    // Pinned to the top of the roll button and raised by 16, so the text for automatic rolling
    // straddles the edge and leaves the label readable.
    const Node autoText = Overlay().TextColor(palette::kMoney).Pin(Align::kCentre, Align::kStart).At(0, -16);
    const Node roll =
        Column({.gap = 8},
               tapped(DiceButton(Tone::kBlue, "icons/dice", "掷骰子", ButtonLabel().BIND(dice.textGames)),
                      Board::kRoll)
                   .Name("roll")
                   .Add(autoText.BIND(board.autoDice.textAutoDice)),
               MultiplierButton(board, Board::kNormalDice, ButtonLabel().BIND(dice.textDouble))
                   .Name("roll.multiplier"));
    const Node supplies = Column(
        {.gap = 8},
        tapped(DiceButton(Tone::kGreen, "icons/video", "领金骰子", ButtonLabel().BIND(dice.textLookADs)),
               Board::kWatchVideo)
            .Grow(1.45f)
            .BIND(dice.buttonAD),
        tapped(IconButton(Tone::kGold, "icons/essence", "兑换骰子"), Board::kOpenShop).Grow().Name("shop"));

    // The outer columns have the same fixed width, which keeps the roll button in the middle while
    // it takes all the space between them.
    const Node buttons =
        Row({.gap = 12, .align = Align::kStretch}, golden.Width(200), roll.Grow(), supplies.Width(200));
    // The lower corners lie off the screen.
    return Stack(Panel(Column({.gap = 8}, Switches(board), buttons.Grow()))
                     .Padding({20, 8, 20, 54})
                     .Margin({-4, 0, -4, -40}));
}

Node GoldenDiceDialog(Board& board) {
    const Node faces = Grid({.gap = 14, .columns = 3});
    // The index is the number of pips, from 1 and not from 0; it picks the picture, makes the
    // name, such as "pips3", and is what OnClickDice receives.
    for (int pips = 1; pips <= kDieFaces; ++pips) {
        const Node face = Icon(TumblingDie::FaceSprite(pips), 132).Tinted(Color::Hex(0xffc84a));
        faces.Add(Tappable(face).Name("pips" + std::to_string(pips)).OnTap(board, &Board::OnClickDice, pips));
    }
    // Changes the same multiplier as the golden button on the console, but shows it in a text of
    // its own, textGoldenDouble, beside the console's textDoubleAD. A change has to reach both.
    const Node multiplier = DarkButton().Width(240).BIND(board.dice.textGoldenDouble);
    return ScreenRoot()
        .BIND(board.dice.gameObjectGolden)
        .Add(Dialog("金骰子", {.onClose = Bound(board, &Board::OnEventTriggerClick), .width = 560},
                    Column({.gap = 18}, Body("想走几格，就选几点").Centred(), Well(faces).Padding(20),
                           multiplier.OnTap(board, &Board::OnClickDiceDouble, Board::kGoldenDice))));
}

Node DiceShopDialog(Board& board) {
    DiceShop& shop = board.shop;
    // The binding fills shop.sliderBuyDice, so it has to come before the two lines that use that
    // field. Whole numbers are needed because the slider counts dice.
    const Node slider = SliderBar().BIND(shop.sliderBuyDice);
    shop.sliderBuyDice->wholeNumbers = true;
    shop.sliderBuyDice->onChange.Add(Bound(board, &Board::OnEventSlider));
    // The two small buttons share OnClick with the rest of the board and differ by code; the
    // slider reports separately through OnEventSlider.
    const auto nudge = [&](std::string_view icon, Board::Code code) {
        return IconButton(Tone::kBlue, icon).OnTap(board, &Board::OnClick, code);
    };
    const Node trade =
        Row({.gap = 28, .justify = Align::kCentre}, Icon("icons/essence", 96), Icon("icons/arrow_right", 48),
            Stack(Rays(palette::kSky, 190), Icon("icons/dice", 104)));
    const Node content =
        Column({.gap = 14}, Well(trade).Height(190), Heading().Centred().BIND(shop.textBuyCount),
               Row({.gap = 8}, nudge("icons/minus", Board::kFewerDice).Name("fewer"), slider.Grow(),
                   nudge("icons/plus", Board::kMoreDice).Name("more")),
               Heading().Centred().TextColor(palette::kEssence).BIND(shop.textBuyPrice),
               GoldButton("兑换")
                   .Size(260, 76)
                   .BIND(shop.buttonBuyDice)
                   .OnTap(board, &Board::OnClick, Board::kBuyDice));
    // Closing is one more code for OnClick, so the board itself learns that the shop is being left
    // and does the hiding through gameObjectShop.
    return ScreenRoot()
        .BIND(shop.gameObjectShop)
        .Add(Dialog("骰子商店", {.onClose = Bound(board, &Board::OnClick, Board::kCloseShop), .width = 600},
                    content));
}

}  // namespace myriad
