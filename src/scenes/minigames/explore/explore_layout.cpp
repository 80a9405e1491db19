/*
 * Assembles the whole screen of the explore game. `Explore` attaches the control to the root
 * first, because the part builders bind their widgets to its fields, and then stacks the backdrop,
 * the board with its console, the dialogs and the effects. The board derives its measures from one
 * square pitch, taken from the screen's safe area. `ExploreTemplate` wraps all this in a callable
 * that builds a new tree on every call.
 */
#include "scenes/minigames/explore/explore_layout.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/gfx/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/dice/tumbling_die.h"
#include "minigames/explore/layer_bet_game.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/minigames/mini_game_layouts.h"
#include "scenes/theme/ambience.h"

namespace myriad {
namespace {

// `Explore` gives these two heights to the info row and the console, and `SquarePitch` subtracts
// them, so both places must use the same constants.
constexpr float kInfoHeight = 56;
constexpr float kConsoleHeight = 264;

/// A taller screen spreads the rows.
Vec2 SquarePitch() {
    // The height left between the bars is split evenly over the rows, but no row gets more than
    // 132. The width stays at 100 a square. The value is read while the board is being built, so a
    // later change of the safe area does not move squares that exist already.
    const float room = Screen::Instance()->SafeArea().height - kTopBarHeight - kInfoHeight - kConsoleHeight;
    return {100, std::min(room / kBoardRows, 132.0f)};
}

Node Space() {
    const Node sky = Picture("backdrops/explore").Pin();
    sky.Get<Image>().fit = Image::Fit::kCover;
    return Stack(sky, Twinkles({720, 1100}, 7)).With<TouchArea>().Pin().Clips();
}

// A number removes itself: the event at 1.1 s, the end of the clip, runs `onEvent`, which destroys
// the object. Nothing else here does so, which means that a longer or shorter clip has to take the
// event along.
Node FloatingNumber() {
    const Node number = Overlay().TextSize(34).TextColor(palette::kMoney).Outlined(4);
    number
        .Attach<Animator>(Clip(1.1f)
                              .Move("", {{0, {0, -24}}, {1.1f, {0, -100}, Ease::kOut}})
                              .Scale("", {{0, 0.5f}, {0.2f, 1, Ease::kOutBack}})
                              .Fade("", {{0.75f, 1}, {1.1f, 0}})
                              .Event(1.1f, 0))
        .onEvent = [object = number.Handle()](int) { object->Destroy(); };
    return number;
}

// The log gets a builder for one line of text instead of a finished node, so that lines can be
// made as they are needed. At first the list holds only its caption.
Node Log(ExploreLog& log) {
    log.perfabBoardTextExplore = [] { return Body().TextSize(20); };
    return Card(Scroll(Column({}, Caption("航行日志")).BIND(log.contentLog)).MaxHeight(108))
        .Hidden()
        .BIND(log.gameObjectLog);
}

/// What lies inside the loop, above the shortcut.
Node UpperSky(SimgameExploreControl& board) {
    const Node planet =
        Stack(Hovering(Picture("explore/planet").Size(400, 240), 8, 5).At(0, -8),
              Title("星际探索").TextSize(44).Outlined(6).Pin(Align::kCentre, Align::kCentre).At(0, 96));
    return Stack(planet, Markers(board.events).Pin(Align::kStretch, Align::kStart),
                 Log(board.log).Pin(Align::kStretch, Align::kEnd));
}

Node Board(SimgameExploreControl& board, const BoardPlan& plan) {
    const Vec2 pitch = SquarePitch();
    // Fills the inside of the loop, five columns by three rows, less 8 for a small gap. With a
    // pitch of 100 by 132 the content measures 492 by 388, and `rowsDown` of -2 centres it 264
    // above the middle. The contents at -2 and 2 leave the middle row free.
    const auto inLoop = [&](Node content, float rowsDown) {
        return content.Size(5 * pitch.x - 8, 3 * pitch.y - 8).At(0, rowsDown * pitch.y);
    };
    // Later children lie on top: the track covers the edges of the inner contents, and the die
    // rolls above both.
    return Stack(inLoop(UpperSky(board), -2), inLoop(ChestStand(board), 2), BoardTrack(board, plan, pitch),
                 Die().At(0, -2 * pitch.y - 24).BIND(board.dice.gameObjectDice));
}

Node Explore(const BoardPlan& plan, std::shared_ptr<ExploreChoices> choices) {
    const Node root = Stack().Pin().Name("explore");
    auto& board = root.Attach<SimgameExploreControl>(std::move(choices));
    board.perfabUINumbers = FloatingNumber;

    const Node info = Row({.padding = {20, 4, 20, 0}}, Overlay().BIND(board.textLevel), Spacer(),
                          Overlay().TextColor(palette::kMoney).BIND(board.textIncome));
    // The order in which children are added is the order of the layers. The effects group comes
    // last so that whatever is put into it appears over the dialogs and the top bar too.
    root.Add(Space(), Column({.padding = {0, kTopBarHeight, 0, 0}}, info.Height(kInfoHeight),
                             Board(board, plan).Grow(), DiceConsole(board).Height(kConsoleHeight)));
    // The top bar lies over the panels, so that the player can always leave.
    return root.Add(
        WheelDialog(board), GoldenDiceDialog(board), DiceShopDialog(board), ChestDialog(board),
        BetDialog(board).BIND(board.layerBetGame), EventCard().BIND(board.events.panel),
        MiniGameTopBar("星际探索", Bound(board, &SimgameExploreControl::OnClick, MiniGameRoot::kLeave)),
        Group().BIND(board.contentEffect));
}

}  // namespace

Template<> ExploreTemplate(BoardPlan plan) {
    // The choices are created in the capture, once for each template. Creating them in the body
    // would give every new board fresh ones. Each call copies the plan's and the choices' captures
    // into `Explore`, so the closure can be called again.
    return [plan = std::move(plan), choices = std::make_shared<ExploreChoices>()] {
        return Explore(plan, choices);
    };
}

}  // namespace myriad
