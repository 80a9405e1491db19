/*
 * Assembles the two sorts of fighter, role and monster, and the drone that a role is given. Each
 * template attaches the controlling component to a fresh root, fills in its tables, then adds
 * child nodes and binds them into the component's fields, through which it can reach them later.
 * Bullets, effects and the drone are handed over as functions and not as nodes, so none of them is
 * built until its function is called. Parts for passing states, such as the dizzy stars, start
 * hidden.
 */
#include "scenes/battle/templates/fighter_templates.h"

#include "battle/bullets/uav_control.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_effect_control.h"
#include "scenes/battle/bodies/monster_bodies.h"
#include "scenes/battle/bodies/role_bodies.h"
#include "scenes/battle/templates/bullet_templates.h"
#include "scenes/battle/templates/effect_templates.h"
#include "scenes/battle/world_parts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

constexpr Color kRoleLife = Color::Hex(0x6be86b);
constexpr Color kMonsterLife = Color::Hex(0xff5a5a);

/// A small bar whose `fill` the fighter sets.
Node Gauge(Color color, Ref<Bar>& fill) {
    // `fill` refers to a field of the fighter's component, which is thus set as a side effect of
    // building the gauge. At 50 by 6 in a track of 54 by 10, the bar leaves the edge of the track
    // to be seen as a frame.
    const Node bar = Node().Size(50, 6);
    fill = bar.Attach<Bar>();
    fill->SetSprite("bodies/gauge_fill");
    fill->style = {.color = color, .border = 3};
    return Picture("bodies/gauge_track").Size(54, 10).Add(bar);
}

/// The god bar over the shield over the life, growing upward.
Node RoleGauges(PerfabHomeRole& role) {
    const Node count =
        Overlay().TextSize(18).TextColor(palette::kMoney).Pin(Align::kStart, Align::kCentre).At(-18, 0);
    // Three gauges 10 high that overlap by 2 take up 26 of the 28. Packing them towards the end
    // keeps the life at the bottom, in the same place whether or not the upper two, hidden at
    // first, are shown.
    return InWorld(
        Column({.gap = -2, .justify = Align::kEnd},
               Gauge(light::kGold, role.iamgeGoldSlider)
                   .Add(count.Size(24, 26).BIND(role.textGoldSlider))
                   .Hidden()
                   .BIND(role.gameObjectGoldSlider),
               Gauge(light::kPlasma, role.imageShieldSlider).Hidden().BIND(role.gameObjectShieldSlider),
               Gauge(kRoleLife, role.imageSlider))
            .Size(54, 28));
}

/// The name over the life, which is at the node's origin.
Node MonsterGauge(PerfabHomeLode& monster) {
    const Node name = Overlay().TextSize(16).Centred().Size(110, 24).Pin(Align::kCentre, Align::kCentre);
    return InWorld(Gauge(kMonsterLife, monster.imageSlider).Add(name.At(0, -16).BIND(monster.textName)));
}

// The opening passes into `lit` by itself, where the bubble pulses. `close` names no successor: it
// ends on its last key, swollen to 1.3 and fully transparent.
AnimatorControllerPtr AuraStates() {
    AnimatorController states;
    states.State("closed", Clip().Scale("", {{0, 0}}));
    states.State("open", Clip(0.3f).Scale("", {{0, 0}, {0.3f, 1, Ease::kOutBack}}))
        .OnTrigger("open")
        .Then("lit");
    states.State("lit", Clip::Loop(0.6f).Scale("", {{0.3f, 1.06f}}));
    states.State("close", Clip(0.25f).Scale("", {{0.25f, 1.3f}}).Fade("", {{0.25f, 0}})).OnTrigger("close");
    return states.Share();
}

/// The golden bubble in which a brave cannot be hurt.
Node BraveAura() {
    static const AnimatorControllerPtr states = AuraStates();
    return Playing(WorldSprite("effects/bubble").Tinted(light::kGold), states);
}

Node BraveBlaze() {
    return Particles({.sprite = "effects/spark",
                      .rate = 18,
                      .life = 0.6f,
                      .area = {1.1f, 0.4f},
                      .speed = {1.5f, 2.8f},
                      .direction = 90,
                      .size = {0.25f, 0.45f},
                      .color = light::kGold});
}

Node DizzyStars() {
    // The keys are offsets from each star's own place. The left one starts at -0.3, crosses the
    // middle 0.1 low after a quarter of the loop, is at 0.3 after half and comes back 0.1 high.
    // The right one does the reverse, so the two stay opposite each other on a flat ellipse.
    // Gaining speed towards the middle and losing it towards the sides makes this look like a
    // circle seen almost from its edge.
    static const auto circling =
        AnimatorController::Of(Clip::Loop(0.7f)
                                   .Move("left", {{0.175f, {0.3f, -0.1f}, Ease::kIn},
                                                  {0.35f, {0.6f, 0}, Ease::kOut},
                                                  {0.525f, {0.3f, 0.1f}, Ease::kIn}})
                                   .Move("right", {{0.175f, {-0.3f, 0.1f}, Ease::kIn},
                                                   {0.35f, {-0.6f, 0}, Ease::kOut},
                                                   {0.525f, {-0.3f, -0.1f}, Ease::kIn}}));
    return Playing(Group(WorldSprite("effects/star").At(-0.3f, 0).Name("left"),
                         WorldSprite("effects/star").At(0.3f, 0).Name("right")),
                   circling);
}

// Used twice by `DroneTemplate`. The flying clip finds the rotor by the name given here, so the
// two have to agree.
Node DroneLook() {
    return Group(WorldSprite("bodies/drone/body"),
                 Drawn(WorldSprite("bodies/drone/rotor"), {0, 21}).Name("rotor"))
        .At(0, 0.5f);
}

Node DroneTemplate() {
    // The rotor changes between full and a fifth of its width every 0.08 s, three times narrow in
    // a loop of 0.48 s, which reads as turning blades.
    static const auto flying = AnimatorController::Of(Clip::Loop(0.48f)
                                                          .Move("", {{0.24f, {0, 0.08f}}})
                                                          .Stretch("rotor", {{0.08f, {0.2f, 1}},
                                                                             {0.16f, {1, 1}},
                                                                             {0.24f, {0.2f, 1}},
                                                                             {0.32f, {1, 1}},
                                                                             {0.4f, {0.2f, 1}}}));
    const Node root;
    auto& drone = root.Attach<UAVControl>();
    drone.effect = DroneBlastEffect;
    root.Attach<SoundEffectControl>().soundStart = "drone";
    // The look exists twice, flying and still, so that changing over means showing one node and
    // hiding the other. The shadow stays outside `body`, so whatever moves that group leaves the
    // shadow on the ground.
    return root.Add(Shadow(0.36f),
                    Group(Playing(DroneLook(), flying).BIND(drone.gameObjects[UAVControl::kAnimated]),
                          DroneLook().Hidden().BIND(drone.gameObjects[UAVControl::kStill]))
                        .BIND(drone.body));
}

Node Seed() {
    // Stretching to 1.08 by 0.92 keeps the area nearly the same (0.99), so the seed looks soft and
    // does not seem to grow.
    static const auto stirring = AnimatorController::Of(
        Clip::Loop(0.8f).Stretch("", {{0.4f, {1.08f, 0.92f}}}).Rotate("", {{0.2f, 4}, {0.6f, -4}}));
    return Playing(WorldSprite("bodies/seed").Scaled(0.8f), stirring);
}

}  // namespace

Node RoleTemplate() {
    const Node root;
    auto& role = root.Attach<PerfabHomeRole>();
    role.roleBodys = RoleBodies();
    role.flowerBullet = FlowerBullet;
    role.hunterBullet = HunterBullet;
    role.perfabUAV = DroneTemplate;
    role.effectRobotSkill = RobotPullEffect;
    role.effectAddBlood = HealEffect;
    role.effectRoleDeath = RoleDeathEffect;
    // The two bare nodes have no look of their own; they are places for the component to use.
    // Heights are measured from the root: the bubble is centred at 0.58, the stars circle at 1.15
    // and the gauges stand above them at 1.5.
    return root.Add(
        Group(Halo(light::kGold, 2.2f).At(0, 0.6f), BraveBlaze().BIND(role.gameObjectBraveSkillEffect))
            .Hidden()
            .BIND(role.gameObjectBraveSkill),
        Node().BIND(role.brave), BraveAura().At(0, 0.58f).Hidden().BIND(role.animatorBrave),
        DizzyStars().At(0, 1.15f).Hidden().BIND(role.effectDizzy), Node().BIND(role.contentAddBlood),
        RoleGauges(role).At(0, 1.5f));
}

Node MonsterTemplate() {
    const Node root;
    auto& monster = root.Attach<PerfabHomeLode>();
    monster.bodys = MonsterBodies();
    // A reference, so that the lines below fill the monster's own table and not a copy of it.
    MonsterAttacks& attacks = monster.attacks;
    attacks.perfabBullet = TreeBullet;
    attacks.perfabFireBossBullet = MeteorBullet;
    attacks.effectAttackStoneXBg = GroundCrackEffect;
    attacks.effectAttackStoneXGog = DustEffect;
    attacks.effectFireBossNormal = FireStrikeEffect;
    attacks.effectAttackTreeBoss = RootsEffect;
    attacks.effectBombSpider = FireBlastEffect;
    // With two nested nodes, scaling the inner one does not disturb what is done to the outer one.
    // Vines, seed and gauge lie outside both and keep their own size and place.
    return root.Add(Group(Node().BIND(monster.bodyScale)).BIND(monster.body),
                    WorldSprite("effects/vines").Hidden().BIND(monster.effectSlowTree),
                    Seed().Hidden().BIND(monster.gameObjectSeed),
                    MonsterGauge(monster).Hidden().BIND(monster.gameObjectUI));
}

}  // namespace myriad
