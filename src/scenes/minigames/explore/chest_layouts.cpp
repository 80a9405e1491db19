/*
 * Builds the chest corner of the board and the dialog in which chests are opened. Both bind into
 * the board's one ExploreChests, so the same component can update the score outside and the counts
 * inside. A chest's kind is its index throughout: it picks the sprite and the name, gives the
 * position in the bound lists and is what a tap passes on. ChestStand also places a label that
 * belongs to the board's dice.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "minigames/explore/explore_data.h"
#include "scenes/gifts/gift_layouts.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/theme/ambience.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/gifts/perfab_gift_show.h"

namespace myriad {
namespace {

using Board = SimgameExploreControl;

constexpr int kKinds = ConfigGameExploreConfig::kChestKinds;
// Ordered by kind. The array's size comes from the config: with fewer kinds than sprites this
// would not compile, but with more kinds the added entries would be empty names, so a new kind
// needs its sprite here.
constexpr std::string_view kChestSprites[kKinds] = {"explore/chests/bronze", "explore/chests/silver",
                                                    "explore/chests/gold", "explore/chests/starlight",
                                                    "explore/chests/stardust"};

// Returns a reference into the table, not a copy. The kind is not checked, so the table needs a
// chest for each index below kKinds.
const std::string& ChestName(int kind) { return ExploreTable().treesTreasureChest[kind].name; }

// "rest" keeps the flash at zero size, so nothing shows behind an idle chest. "open" squashes the
// chest to 1.2 by 0.8, stretches it while it hops 18 units, and drops it back by 0.4 seconds as
// the flash grows and fades; then "rest" takes over again.
AnimatorControllerPtr ChestClips() {
    AnimatorController clips;
    clips.State("rest", Clip().Scale("flash", {{0, 0}}));
    clips
        .State(
            "open",
            Clip(0.4f)
                .Stretch("chest", {{0, {1.2f, 0.8f}}, {0.14f, {0.9f, 1.2f}}, {0.4f, {1, 1}, Ease::kOutBack}})
                .Move("chest", {{0.14f, {0, -18}, Ease::kOut}, {0.4f, {0, 0}, Ease::kOutBounce}})
                .Scale("flash", {{0, 0.4f}, {0.4f, 1.2f, Ease::kOut}})
                .Fade("flash", {{0.15f, 1}, {0.4f, 0}}))
        .Then("rest");
    return clips.Share();
}

// The animator sits on the button because the parts it moves, "flash" and "chest", are found by
// name beneath it. Renaming either part means changing ChestClips as well.
Node ChestButton(Board& board, int kind) {
    ExploreChests& chests = board.chests;
    const Node picture = Stack(Rays(palette::kMoney, 220).Name("flash"),
                               Picture(kChestSprites[kind]).Size(112, 105).Name("chest"));
    const Node count = Well(Value().Centred().TextSize(20).BIND(chests.textBoxOpenCount)).Padding({4, 4});
    return Tappable(Card(Column({.gap = 4}, picture, Value(ChestName(kind)).Centred(), count)))
        .Padding({6, 8, 6, 12})
        .With<Animator>(ChestClips())
        .BIND(chests.buttonBoxGame)
        .OnTap(board, &Board::OnClickBoxGame, kind);
}

// Prizes are to be made with GiftShowRow and placed in the grid, which starts empty. The note lies
// over the scroll area and has its own binding, so it can give way once there is something to
// show.
Node Results(ChestResults& results) {
    results.perfabGiftShow = GiftShowRow;
    const Node rows = Grid({.gap = 8, .padding = 8, .columns = 4}).BIND(results.contentBoxOpenScrollView);
    return Well(Stack(
                    Scroll(Column({}, rows)),
                    EmptyNote("icons/chest", "点击下方的宝箱，看看里面有什么").BIND(results.gameObjectEmpty)))
        .Padding(6);
}

}  // namespace

Node ChestStand(Board& board) {
    ExploreChests& chests = board.chests;
    // All kinds are stacked on the same spot, each with its name, and added in order, so an index
    // into imageTreasureChestKind is the kind. One is meant to show at a time.
    const Node kinds = Stack();
    for (int kind = 0; kind < kKinds; ++kind) {
        // The pop from 0.3 to full size acts on the outer node and the hovering on the picture
        // inside it, so the two motions do not compete for one node.
        kinds.Add(Stack(Hovering(Picture(kChestSprites[kind]).Size(160, 150), 7, 2.4f).At(0, -22),
                        Overlay(ChestName(kind)).Pin(Align::kCentre, Align::kCentre).At(0, 106))
                      .With<Animator>(Clip(0.35f).Scale("", {{0, 0.3f}, {0.35f, 1, Ease::kOutBack}}))
                      .BIND(chests.imageTreasureChestKind));
    }
    const Node stand = Tappable(Stack(Rays(palette::kMoney.WithAlpha(0.55f), 280).At(0, -16),
                                      Picture("explore/pedestal").Size(200, 70).At(0, 58), kinds));

    const Node bar =
        ProgressBar(palette::kMoney, 34).BIND(chests.sliderScore).Add(Overlay().BIND(chests.textScore));
    // The badge is pinned to the upper right corner of the button and pushed 8 units out and 22
    // up. The minimum width keeps it from becoming a sliver around a single digit.
    const Node total = Patch(Color::Hex(0xe03c4b), Overlay().TextSize(20).BIND(chests.textChestTotal))
                           .MinWidth(36)
                           .Height(34)
                           .Pin(Align::kEnd, Align::kStart)
                           .At(8, -22);
    const Node open = GoldButton("打开宝箱").Name("chests").Add(total.BIND(chests.gameObjectChestRed));
    const Node boost =
        Patch(Color::Hex(0x2a9a45), Overlay().TextSize(20).BIND(board.dice.textADDouble)).Height(36);
    // The stand and the button both call OpenBoxGame, so a tap on the chest itself works like a
    // tap on the button.
    return Row({.gap = 12, .padding = {4, 0, 12, 0}}, stand.Size(210, 250).OnTap(board, &Board::OpenBoxGame),
               Column({.gap = 10}, boost.BIND(board.dice.gameObjectADDouble),
                      Card(Column({.gap = 8}, Heading("宝箱积分").Centred(), bar,
                                  open.Margin({0, 12, 0, 0}).OnTap(board, &Board::OpenBoxGame)))
                          .Padding({18, 12, 18, 16}))
                   .Grow());
}

Node ChestDialog(Board& board) {
    ExploreChests& chests = board.chests;
    // As many columns as kinds, so the chests stay in one row; the loop adds them by kind, which
    // is the number OnClickBoxGame receives.
    const Node buttons = Grid({.gap = 6, .columns = kKinds});
    for (int kind = 0; kind < kKinds; ++kind) buttons.Add(ChestButton(board, kind));

    const Node progress =
        ProgressBar(palette::kSky, 40).BIND(chests.sliderOpenBox).Add(Overlay().BIND(chests.textOpenBox));
    // The bar starts hidden and is shown through the stack around it. The spacer keeps the caption
    // and the button at the right end while the bar is absent.
    const Node footer =
        Row({.gap = 14}, Stack(progress).Hidden().Grow(20).BIND(chests.gameObjectOpenBoxSlider), Spacer(),
            Caption("每次打开"),
            BlueButton().Width(180).BIND(chests.textDoubleGameBox).OnTap(board, &Board::SwitchDoubleGameBox));
    // The root is bound and kept in a variable because the dialog's close handler needs the node
    // it has to close.
    const Node root = ScreenRoot().BIND(chests.gameObjectBoxOpen);
    return root.Add(Dialog("宝箱", {.onClose = Closes(root), .tool = HelpButton("宝箱说明"), .width = 696},
                           Column({.gap = 14}, Results(chests.results).Height(560), buttons, footer)));
}

}  // namespace myriad
