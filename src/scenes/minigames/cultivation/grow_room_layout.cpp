/*
 * Builds the pet dialog as a tree of nodes and ties its parts to components through BIND, so that
 * the components can later fill, show or hide them. GrowRoomDialog attaches the room to the root
 * first, because the helpers below it bind into the room's fields and send their taps to it. The
 * sheet and each head carry a component of their own, attached at the start of their builder for
 * the same reason. Heads and entry lines are not created here: the room and the sheet receive the
 * functions GrowHead and EntryLine and can call them for as many nodes as they need.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "minigames/cultivation/layer_grow_room.h"
#include "minigames/cultivation/perfab_grow_head_control.h"
#include "minigames/cultivation/pet_actions.h"
#include "minigames/cultivation/pet_sheet.h"
#include "minigames/cultivation/simgame_cultivation_control.h"
#include "scenes/minigames/cultivation/cultivation_layouts.h"
#include "scenes/theme/ambience.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"

namespace myriad {
namespace {

using Room = LayerGrowRoom;
using Head = PerfabGrowHeadControl;

// Used twice: EntryLine takes it as its height, and Sheet multiplies it by kPetEntries to limit
// the scroll area. If only one of them changed, the area would no longer end on a whole line.
constexpr float kEntryLineHeight = 36;

// Sends the tap to the room's one OnClick, where the code tells the buttons apart. It returns the
// button, so a call can sit inside a layout expression and be followed by Grow, Name or BIND.
Node Does(Node button, Room& room, Room::Code code) { return button.OnTap(room, &Room::OnClick, code); }

/// A coloured frame with a word across the head.
Node Mark(Color frame, Color plate, std::string_view word) {
    const Node tag = Patch(plate, Overlay(word).TextSize(20)).Pin(Align::kCentre, Align::kCentre);
    return Stack(Selection(frame), tag.At(0, 4)).Pin();
}

// Both switches of a head are pinned to the same lower right corner, 8 and 9 units inwards, so
// they cover each other if both are shown. The flag is what OnClickLock receives: the closed
// padlock passes false, the open one true.
Node LockSwitch(Head& head, std::string_view icon, bool locks) {
    return Tappable(Icon(icon, 34))
        .Pin(Align::kEnd, Align::kEnd)
        .At(-8, -9)
        .OnTap(head, &Head::OnClickLock, locks);
}

// Makes one place in the grid and gives it its own Head. The well with the pale paw is added first
// and the pet's card second, so the card covers the well; hiding gameObjectUsed leaves the look of
// an empty place.
Node GrowHead() {
    const Node root = Stack().Height(148);
    auto& head = root.Attach<Head>();
    const Node grade = Row({.gap = 2}, Icon("icons/money", 24),
                           Value().TextSize(20).TextColor(palette::kMoney).BIND(head.textMoneyAdd));
    const Node used = Tappable(Sliced("ui/card", 24)).BIND(head.gameObjectUsed).OnTap(head, &Head::OnClick);
    // Later children lie over earlier ones, so the marks cover the picture and the padlocks come
    // last. The food mark has two bound levels: gameObjectAnnex encloses gameObjectAnnexSelect,
    // and hiding the outer one hides the mark whatever the state of the inner one.
    used.Add(Icon({}, 88).Pin(Align::kCentre, Align::kStart).At(0, 16).BIND(head.icon),
             Overlay().TextSize(20).Pin(Align::kStart, Align::kStart).At(10, 4).BIND(head.textLevel),
             Icon("icons/attack", 34).Pin(Align::kEnd, Align::kStart).At(-5, 5).BIND(head.gameObjectPlay),
             grade.Pin(Align::kStart, Align::kEnd).At(10, -11), Selection().BIND(head.gameObjectLight),
             Stack(Mark(palette::kBad, Color::Hex(0xd8404a), "食物").BIND(head.gameObjectAnnexSelect))
                 .BIND(head.gameObjectAnnex),
             Mark(palette::kGood, Color::Hex(0x2f9e48), "重生").BIND(head.gameObjectSelected),
             LockSwitch(head, "icons/lock", false).BIND(head.buttonLock),
             LockSwitch(head, "icons/unlock", true)
                 .Tinted(palette::kWhite.WithAlpha(0.45f))
                 .BIND(head.buttonUnlock));
    return root.Add(Well(Icon("icons/paw", 52).Tinted(palette::kLabel.WithAlpha(0.2f))), used);
}

// The head and the paw share the stage, one bound for a pet and one for the lack of it. The
// sparkle starts hidden and lies on top until something shows it through the sheet.
Node Portrait(PetSheet& sheet) {
    const Node head = Hovering(Icon({}, 132).At(0, -4).BIND(sheet.iconHead), 7, 1.8f);
    return Picture("pets/stage")
        .Size(200, 200)
        .Add(head, Icon("icons/paw", 88).Tinted(palette::kWhite.WithAlpha(0.7f)).BIND(sheet.iconNone),
             StarBurst().Hidden().BIND(sheet.sparkle));
}

// The caller binds the value node before handing it over; here it is only stretched over the width
// the icon leaves.
Node Bonus(std::string_view icon, Node value) {
    return Row({.gap = 8}, Icon(icon, 30), value.Grow()).Height(36);
}

// The stripe is an empty patch that fills the line. It is added before the text so that it tints
// the background and does not cover the words.
Node EntryLine() {
    const Node root = Stack().Height(kEntryLineHeight);
    auto& line = root.Attach<PetEntryRow>();
    const Node stripe = Patch(palette::kEdge.WithAlpha(0.16f), Stack()).Pin().BIND(line.stripe);
    const Node text = Row({.gap = 10, .padding = {12, 2}}, Icon({}, 26).BIND(line.iconEntry),
                          Value().Grow().BIND(line.textEntry));
    return root.Add(stripe, text);
}

Node Sheet(Room& room) {
    const Node root = Column({.gap = 10});
    auto& sheet = root.Attach<PetSheet>();
    // This check box stands in the sheet but belongs to the room: both its binding and its handler
    // are the room's, which is why Sheet takes the room as well.
    const Node battle = CheckBox("出战").BIND(room.toggle).OnToggle(room, &Room::OnEventTogglePublic);
    const Node name = Row({.gap = 12}, Heading().TextSize(30).BIND(sheet.textName),
                          Heading().TextColor(palette::kMoney).BIND(sheet.textLevel), Spacer(), battle);
    // The name row of 56 and four bonus rows of 36 add up to 200, the height of the portrait
    // beside them. Another row would make this column the taller one.
    const Node facts = Column({}, name.Height(56), Bonus("icons/attack", Value().BIND(sheet.textEntryPower)),
                              Bonus("icons/life", Value().BIND(sheet.textEntryHP)),
                              Bonus("icons/money", Value().BIND(sheet.textMoneyPetsAdd)),
                              Bonus("icons/devour", Value().BIND(sheet.textAnnex)));
    // Only the function is handed over. The column bound as contentEntries below is left empty,
    // and lines made with this function belong in it.
    sheet.perfabEntry = EntryLine;
    // Five lines show at once; those of a pet that has grown more entries scroll.
    const Node entries =
        Scroll(Column({}).BIND(sheet.contentEntries)).MaxHeight(kPetEntries * kEntryLineHeight);
    return root.Add(Card(Row({.gap = 18}, Portrait(sheet), facts.Grow())).Padding({14, 12, 22, 14}),
                    Well(entries).Padding(8));
}

// Of the three lower buttons, two switch the room into a picking mode and the third releases. The
// rebirth button is given a name and no binding, so it cannot be reached through a field of the
// room.
Node UpgradePanel(Room& room) {
    const Node upgrade = ToneButton(Tone::kGold, ButtonLabel().BIND(room.textUpgrade)).BIND(room.btnUpgrade);
    return Column(
        {.gap = 10},
        Row({.gap = 16}, Does(upgrade, room, Room::kUpgrade).Grow(),
            CheckBox("连续升级").BIND(room.toggleAuto).Width(160)),
        Grid(
            {.gap = 12, .columns = 3},
            Does(IconButton(Tone::kBlue, "icons/devour", "吞噬"), room, Room::kAnnexMode).BIND(room.btnAnnex),
            Does(IconButton(Tone::kBlue, "icons/rebirth", "重生"), room, Room::kRebirthMode)
                .Name("btnReburn"),
            Does(IconButton(Tone::kRed, "icons/release", "放生"), room, Room::kRelease)
                .BIND(room.btnDelete)));
}

/// The panel of a mode in which heads are picked and then confirmed.
Node PickingPanel(Room& room, Node title, std::string_view hint, Node confirm) {
    // The title arrives as a node, not as text, so that a caller can bind it, as the rebirth panel
    // does with textReburn. The confirm button arrives already wired to its own code, while the
    // way back is the same for both modes.
    return Column(
        {.gap = 10}, Column({}, title.Centred(), Caption(hint).Centred()).Height(64),
        Grid({.gap = 12, .columns = 2}, Does(DarkButton("返回"), room, Room::kUpgradeMode), confirm));
}

Node ModePanels(Room& room) {
    const Node annex =
        PickingPanel(room, Heading("选择被吞噬的宠物"), "食物须带有已开启的同类词条，吞噬后消失",
                     Does(GreenButton("确认吞噬"), room, Room::kConfirmAnnex).BIND(room.btnAnnexOK));
    const Node rebirth =
        PickingPanel(room, Heading().BIND(room.textReburn), "同类宠物合为一只新宠物，词条从它们身上抽取",
                     Does(GreenButton("确认重生"), room, Room::kConfirmRebirth).BIND(room.btnReburnOK));
    // The three panels are stacked in one place, so they need to be shown one at a time. The bound
    // fields are the handles for that; no panel is hidden while building.
    return Stack(UpgradePanel(room).BIND(room.gameObjectUpgrad), annex.BIND(room.gameObjectAnnex),
                 rebirth.BIND(room.gameObjectReburn));
}

}  // namespace

Node GrowRoomDialog(SimgameCultivationControl& garden) {
    const Node root = ScreenRoot();
    auto& room = root.Attach<Room>();
    room.simgameCultivationControl = garden;
    room.perfabGrowHeadControl = GrowHead;
    const Node heading =
        Row({.gap = 12, .padding = {6, 0, 0, 0}}, Heading("我的宠物"), Caption().BIND(room.textPlayPets),
            Spacer(), Counter("icons/fragment", Value().BIND(room.textChip)).Width(220));
    // Starts empty and is filled with GrowHead nodes. Under the limit of 384 below, two full rows
    // and their gaps end at 4 + 148 + 8 + 148 + 8 = 316, so 68 units of a third row stay visible
    // and show that the list goes on.
    const Node heads = Grid({.gap = 8, .padding = 4, .columns = 5}).BIND(room.contentScrollViewGrowHead);
    const Node content = Column({.gap = 10}, Sheet(room).BIND(room.sheet), heading,
                                Scroll(heads).MaxHeight(384), ModePanels(room));
    return root.Add(
        Dialog("培育室", {.onClose = SwitchesRoom(root, false), .tool = HelpButton("宠物培育"), .width = 696},
               content));
}

}  // namespace myriad
