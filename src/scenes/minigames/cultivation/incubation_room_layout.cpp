/*
 * Builds the hatching dialog: rows of incubator slots above, a row of egg buttons below. Slots
 * takes the number of slots from the pet rules and the evolution table, and each EggSlot gets its
 * own PerfabEggsControl and stacks the faces of all its states over one pod, bound for the
 * component to switch. The nodes are also collected in the room's two lists, listEggs and
 * listButtonEggControl. No slot or button is told its index or kind while being built.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/layer_incubation_room.h"
#include "minigames/cultivation/perfab_button_egg_control.h"
#include "minigames/cultivation/perfab_eggs_control.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/cultivation/simgame_cultivation_control.h"
#include "scenes/minigames/cultivation/cultivation_layouts.h"
#include "scenes/theme/ambience.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

// Three slots of 184 with two gaps of 16 take 584 units, which fits the dialog's width of 680. A
// fourth would need 784.
constexpr int kSlotsInARow = 3;
// The pod's 200 and the strip of 64 that BelowPod pins to the bottom make 264, so the two do not
// overlap in the slot's height of 270.
constexpr Vec2 kPodSize{180, 200};

/// The evolution node that adds slots; null when the tree has none.
const ConfigEvolutionHome* SlotNode() {
    // This has to stay a reference. The function returns a pointer to one of these elements, and a
    // local copy would be gone by the time the caller used it.
    const auto& nodes = ConfigDescription::configEvolution().configEvolution.treesHome;
    const auto node =
        std::ranges::find(nodes, emEvolutionHomeClass::ERC_Pet_Eggs_Counts, &ConfigEvolutionHome::kind);
    return node != nodes.end() ? &*node : nullptr;
}

// The node is a handle: the animator attached here belongs to the same node that is returned, so
// the call can wrap a node in place.
Node Moving(Node node, const Clip& clip) {
    node.Attach<Animator>(clip).usesRealTime = true;
    return node;
}

/// One of the layers of the incubator, which all have the same size.
Node PodLayer(std::string_view picture) { return Picture(picture).Size(kPodSize.x, kPodSize.y); }
Node InPod(Node layers) { return layers.Size(kPodSize.x, kPodSize.y).Pin(Align::kCentre, Align::kStart); }
Node BelowPod(Node node) { return node.Height(64).Pin(Align::kStretch, Align::kEnd); }
Node OnDisplay(Node text) { return text.Size(124, 30).Pin(Align::kCentre, Align::kEnd).At(0, -15); }

// The order of the layers gives the depth: rays and the ripe text at the back, then the egg, the
// glass over it and the timer in front of the glass. The two buttons share the strip under the
// pod, so they are meant to take turns; each passes its own code to the same OnClick.
Node Egg(PerfabEggsControl& slot) {
    // The egg breathes for the first 1.6 seconds, widest at 0.8, and then rocks by -9, 8 and -4
    // degrees before the loop starts again at 2.4. Stretch is back at 1 by 1.6, so the two motions
    // do not mix.
    const Node egg = Moving(Icon({}, 108).At(0, -12).BIND(slot.icon),
                            Clip::Loop(2.4f)
                                .Rotate("", {{1.6f, 0}, {1.75f, -9}, {1.95f, 8}, {2.15f, -4}})
                                .Stretch("", {{0.8f, {1.03f, 0.98f}}, {1.6f, {1, 1}}}));
    const Node shine = Rays(palette::kMoney, 210).At(0, -16);
    const Node ripe = Stack(shine, OnDisplay(Overlay("可以孵化").TextSize(20).TextColor(palette::kGood)));
    const Node timer = OnDisplay(Value().Centred().TextColor(palette::kSky)).BIND(slot.textTimer);
    const Node pod = Stack(ripe.BIND(slot.gameObjectRipe), egg, PodLayer("pets/pod_glass"),
                           Stack(timer).BIND(slot.gameObjectTimer));
    return Stack(InPod(pod),
                 BelowPod(VideoButton("加速"))
                     .BIND(slot.buttonAD)
                     .OnTap(slot, &PerfabEggsControl::OnClick, PerfabEggsControl::kSpeedUp),
                 BelowPod(GoldButton("孵化"))
                     .BIND(slot.buttonOK)
                     .OnTap(slot, &PerfabEggsControl::OnClick, PerfabEggsControl::kHatch));
}

Node Hatchling(PerfabEggsControl& slot) {
    const Node head = Moving(
        Icon({}, 120).BIND(slot.iconHatchling),
        Clip(2)
            .Scale("", {{0, 0.3f}, {0.25f, 1.35f, Ease::kOut}, {0.45f, 1.1f}})
            .Move("", {{0.25f, {0, -44}, Ease::kOut}, {0.5f, {0, -16}}, {1.5f, {0, -16}}, {2, {0, -56}}})
            .Fade("", {{1.5f, 1}, {2, 0}}));
    return InPod(Stack(StarBurst(), head)).Hidden();
}

Node LockedSlot() {
    const ConfigEvolutionHome* node = SlotNode();
    // With no such node in the tree the name stays empty, and the hint and the message are still
    // built from it.
    const std::string name = node != nullptr ? node->key : "";
    const Node pod = Stack(PodLayer("pets/pod").Tinted(Color::Hex(0x59639a)),
                           Icon("icons/lock", 64).At(0, -22), OnDisplay(Caption("未开启").Centred()));
    const Node hint = Caption(Format("跃迁[{0}]开启", name)).Centred();
    // The name is captured by value because the tap comes long after this function has returned; a
    // reference to the local string would dangle.
    return Tappable(Stack(InPod(pod), BelowPod(hint))).OnTap([name] {
        MainCanvasControl::IPopText(Format("在跃迁中升级[{0}]即可开启", name));
    });
}

// The plain pod at the bottom is bound to nothing and shows in every state. Above it lie the
// vacant, filled and locked faces, and the hatchling last, so that it can rise over whichever face
// is showing.
Node EggSlot() {
    const Node root = Stack().Size(184, 270);
    auto& slot = root.Attach<PerfabEggsControl>();
    const Node vacant = Stack(InPod(Stack(PodLayer("pets/pod_glass"), OnDisplay(Caption("空闲").Centred()))),
                              BelowPod(Caption("等待放入宠物蛋").Centred()));
    return root.Add(InPod(PodLayer("pets/pod")), vacant.BIND(slot.gameObjectFree),
                    Egg(slot).BIND(slot.gameObjectEggs), LockedSlot().BIND(slot.buttonOpen),
                    Hatchling(slot).BIND(slot.gameObjectHatchling));
}

/// As many slots as the player can ever earn.
Node Slots(LayerIncubationRoom& room) {
    const ConfigEvolutionHome* node = SlotNode();
    // The node is read at its highest level, not at the player's present one, so slots still to be
    // earned are built too and can show their locked face. With 2 slots from the rules and 5 from
    // the node the count is 7; without a node only the rules count.
    const int count = PetRules().pet_count + (node != nullptr ? node->ValueForLevel(node->LevelMax()) : 0);
    const Node rows = Column({.gap = 14, .padding = {0, 24, 0, 10}});
    // Each pass starts a row. For a count of 7 the rows start at 0, 3 and 6, and the std::min
    // below stops the last one after a single slot, which the row then centres. A count of 0 gives
    // no rows.
    for (int first = 0; first < count; first += kSlotsInARow) {
        const Node row = Row({.gap = 16, .justify = Align::kCentre});
        for (int i = first; i < std::min(count, first + kSlotsInARow); ++i)
            row.Add(EggSlot().BIND(room.listEggs));
        rows.Add(row);
    }
    return Well(Scroll(rows).MaxHeight(720)).Padding(4);
}

// The well with the notice lies beneath the card, so the card covers it when shown. The two are
// bound separately as gameObjectNone and button.
Node EggButton() {
    const Node root = Stack().Height(160);
    auto& stock = root.Attach<PerfabButtonEggControl>();
    const Node face =
        Column({.align = Align::kCentre}, Icon({}, 100).BIND(stock.icon), Overlay().BIND(stock.textName));
    const Node card = Tappable(Card(face)).Padding({6, 12}).Add(RedPoint().BIND(stock.redPoint));
    return root.Add(Well(Caption("敬请期待").Centred()).BIND(stock.gameObjectNone),
                    card.BIND(stock.button).OnTap(stock, &PerfabButtonEggControl::OnClick));
}

}  // namespace

Node IncubationRoomDialog(SimgameCultivationControl& garden) {
    const Node root = ScreenRoot();
    auto& room = root.Attach<LayerIncubationRoom>();
    room.layerCultivationControl = garden;
    // The same constant sets the columns and the number of buttons, so the eggs fill exactly one
    // row however many kinds there are.
    const Node eggs = Grid({.gap = 10, .columns = ConfigGameCultivationConfig::kPetKinds});
    for (int i = 0; i < ConfigGameCultivationConfig::kPetKinds; ++i)
        eggs.Add(EggButton().BIND(room.listButtonEggControl));
    const Node heading = Row({.gap = 12, .padding = {6, 0}}, Heading("宠物蛋"), Caption("点击放入孵化舱"),
                             Spacer(), Caption().BIND(room.textSpeedUps));
    return root.Add(
        Dialog("孵化室", {.onClose = SwitchesRoom(root, false), .tool = HelpButton("孵化说明"), .width = 680},
               Column({.gap = 12}, Slots(room), heading, eggs)));
}

}  // namespace myriad
