/*
 * Builds the pet garden: a backdrop, two houses that open the rooms, a lawn with pets, petals and
 * butterflies, and the income panel. PetGarden attaches the game's component and passes it to the
 * parts, which bind their widgets to it and send it their taps. The rooms are built before the
 * houses, whose tap callbacks need them, but added to the root last, so that an open room covers
 * the garden and its top bar. SwitchesRoom joins the two by showing or hiding a room with a
 * matching sound.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/random.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "minigames/cultivation/perfab_baby_pet_control.h"
#include "minigames/cultivation/simgame_cultivation_control.h"
#include "scenes/battle/bodies/monster_bodies.h"
#include "scenes/battle/world_parts.h"
#include "scenes/minigames/cultivation/cultivation_layouts.h"
#include "scenes/minigames/mini_game_layouts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

using Garden = SimgameCultivationControl;

/// Pins `node` at a point of the backdrop, in canvas units from the middle of the screen.
Node Placed(Node node, float x, float y) { return node.Pin(Align::kCentre, Align::kCentre).At(x, y); }

Node WanderingPet() {
    const Node root;
    auto& pet = root.Attach<PerfabBabyPetControl>();
    pet.bodys = MonsterBodies();
    const Node hearts = Particles({.sprite = "pets/heart",
                                   .rate = LookRandom().Range(0.12f, 0.3f),
                                   .life = {1.2f, 2.2f},
                                   .area = {0.7f, 0.2f},
                                   .speed = {0.25f, 0.4f},
                                   .direction = {70, 110},
                                   .size = {0.2f, 0.28f},
                                   .endScale = 1.3f,
                                   .rotation = {-20, 20},
                                   .fadeIn = 0.2f});
    // Together with the lawn's scale of 0.86 a pet appears at 1.36 * 0.86, about 1.17 times its
    // own size. The hearts are children of the same root, so they follow the pet and scale with
    // it.
    return root.Scaled(1.36f).Add(Node().BIND(pet.body), hearts.At(0, 1.1f));
}

Node Butterfly(Color color, float seconds, Vec2 reach) {
    const Node wings = Icon("pets/butterfly", 36).Tinted(color);
    // The wings narrow to 0.35 of their width halfway through the 0.3 second loop and open again,
    // which looks like a flap.
    wings.With<Animator>(Clip::Loop(0.3f).Stretch("", {{0.15f, {0.35f, 1}}}));
    // The flight is a closed loop scaled by `reach`. With 13 seconds and {190, 70} the butterfly
    // is at (114, -70) after 2.6 seconds, at (190, 21) after 5.85 and at (76, 70) after 9.1, then
    // returns to its start. A negative x mirrors the path.
    const Clip flight = Clip::Loop(seconds)
                            .Move("", {{seconds * 0.2f, {reach.x * 0.6f, -reach.y}},
                                       {seconds * 0.45f, {reach.x, reach.y * 0.3f}},
                                       {seconds * 0.7f, {reach.x * 0.4f, reach.y}}})
                            .Rotate("", {{seconds * 0.2f, 25}, {seconds * 0.7f, -25}});
    // Flight moves the outer stack and flapping stretches the inner picture, so the two clips do
    // not write to the same node.
    return Stack(wings).With<Animator>(flight);
}

Node Breeze() {
    // At one petal a second and lives of 7 to 11 seconds, some nine are in the air. Without the
    // prewarm the lawn would open with none and take that long to fill.
    return Particles({.sprite = "effects/petal",
                      .rate = 1,
                      .life = {7, 11},
                      .shape = ParticleSettings::Shape::kBox,
                      .area = {11, 14},
                      .speed = {0.3f, 0.6f},
                      .direction = {205, 245},
                      .size = {0.16f, 0.26f},
                      .rotation = {0, 360},
                      .spin = {-70, 70},
                      .color = light::kPetal,
                      .fadeIn = 0.15f,
                      .fadeOut = 0.2f,
                      .prewarm = true});
}

Node NameBoard(std::string_view name) {
    return Sliced("pets/name_board", 22)
        .Height(52)
        .Padding({34, 0})
        .Add(Overlay(name).TextSize(26).At(0, -2));
}

/// A house at the far end of the lawn that leads to one of the rooms.
Node House(std::string_view picture, std::string_view name, Node room) {
    // The whole picture is the button, and the board with the name is a child of it, so it moves
    // with the house.
    return Tappable(Picture(picture).Size(240, 220))
        .Add(NameBoard(name).Pin(Align::kCentre, Align::kEnd).At(0, 26))
        .OnTap(SwitchesRoom(room, true));
}

Node Lawn(Garden& garden) {
    // Pets and petals live inside the world view and use its units, hence sizes such as 0.2. The
    // butterflies and the note lie outside it and are measured in canvas units.
    const Node pets = Node().Scaled(0.86f).SortsChildren().BIND(garden.contentPet);
    const Node note = Sign(Body("花园里还没有宠物<br>击败首领得到宠物蛋，再去孵化室孵化吧").Centred());
    return Stack(Placed(Stack(WorldView().Add(pets, Breeze())), 0, 112),
                 Placed(Butterfly(Color::Hex(0xfff3a0), 13, {190, 70}), -290, -130),
                 Placed(Butterfly(Color::Hex(0xffc2e6), 17, {-230, 110}), 290, 210),
                 Placed(note.Padding({28, 16}), 0, -110).BIND(garden.emptyNote));
}

Node IncomePanel(Garden& garden) {
    const Node money = Value().TextSize(26).TextColor(palette::kMoney).BIND(garden.textMoney);
    const Node energy = ProgressBar(palette::kSky, 36).BIND(garden.imageSlider);
    // The figure is a child of the bar, so it is drawn over the fill and keeps its place when the
    // bar grows with the row.
    energy.Add(Overlay().TextSize(20).BIND(garden.textSlider));
    const Node cards =
        Well(Row({.gap = 4}, Icon("icons/cards", 34), Value().BIND(garden.textAmountCollections)))
            .Padding({8, 4, 14, 4})
            .Add(RedPoint().At(16, -10).BIND(garden.imageRed));
    const Node collect = ToneButton(Tone::kGold, Column({.align = Align::kCentre, .justify = Align::kCentre},
                                                        Icon("pets/basket", 60), ButtonLabel("收取")))
                             .Size(132, 116)
                             .BIND(garden.buttnMoney)
                             .OnTap(garden, &Garden::OnClick, Garden::kCollect);
    const Node gauges = Column({.gap = 10}, Counter("icons/money", money),
                               Row({.gap = 8}, Icon("icons/energy", 44), energy.Grow(), cards));
    // The panel reaches 3 past the sides and 28 below the screen, which puts its lower corners out
    // of sight. The larger bottom padding makes up for this: 38 - 28 leaves 10 between the content
    // and the edge.
    return Panel(Column({.gap = 6}, Row({.gap = 14}, gauges.Grow(), collect),
                        Caption("网络异常，宠物暂停产出").Centred().BIND(garden.textTimer)))
        .Add(NameBoard("宠物花园").Pin(Align::kCentre, Align::kStart).At(0, -34))
        .Padding({22, 26, 22, 38})
        .Pin(Align::kStretch, Align::kEnd)
        .Margin({-3, 0, -3, -28});
}

}  // namespace

std::function<void()> SwitchesRoom(Node room, bool show) {
    // The sound is played through the garden's class and not by the room, which is about to be
    // hidden when `show` is false.
    return [room = room.Handle(), show] {
        Garden::PlayEffect(show ? "openui" : "closeui");
        room->SetShown(show);
    };
}

Node StarBurst() {
    // There is no steady rate, just 16 stars at once. Drag slows them as they spread, and each
    // shrinks to 0.4 of its size, so a star of 34 ends at about 14. Real time keeps the burst
    // independent of the game speed.
    return Stack(Particles({.sprite = "effects/star",
                            .burst = 16,
                            .life = {0.6f, 1},
                            .speed = {180, 380},
                            .drag = 3,
                            .size = {18, 34},
                            .endScale = 0.4f,
                            .spin = {-200, 200},
                            .usesRealTime = true}));
}

Node PetGarden() {
    // Clipping cuts off whatever reaches past the garden, such as the lowest 28 units of the
    // income panel.
    const Node root = Stack().Pin().Clips().With<TouchArea>();
    auto& garden = root.Attach<Garden>();
    garden.perfabBabyPetControl = WanderingPet;
    root.OnTap(garden, &Garden::OnEventTrigger);

    // BIND stores the rooms in the component here, although they join the tree at the very end.
    const Node eggRoom = IncubationRoomDialog(garden).BIND(garden.layerIncubationRoom);
    const Node growRoom = GrowRoomDialog(garden).BIND(garden.layerGrowRoom);
    const Node hatchery = House("pets/hatchery", "孵化室", eggRoom).Name("open.incubation");
    hatchery.Add(RedPoint().At(-38, 186).BIND(garden.redIncubationRoom));
    root.Add(Placed(Picture("backdrops/garden").Size(740, 1800), 0, 0), Placed(hatchery, -170, -432),
             Placed(House("pets/cottage", "培育室", growRoom).Name("open.grow"), 170, -432));
    // The lawn comes after the houses, so pets and butterflies pass in front of them, and the
    // income panel lies over the lawn.
    root.Add(Lawn(garden), IncomePanel(garden));
    return root.Add(MiniGameTopBar("宠物培育", Bound(garden, &Garden::OnClick, Garden::kLeave)), eggRoom,
                    growRoom);
}

}  // namespace myriad
