/*
 * Assembles the nodes and the EnemyBodyControl of each kind of monster from the table kBreeds.
 * MonsterBodies makes the list of templates once; each template holds its row of the table and one
 * set of states, and builds a new body through BodyOf whenever it is called. The clips find
 * pieces, death effects and flourishes by node name, so the names given here have to be those that
 * the clips use. A row's place in the table decides its avatar.
 */
#include "scenes/battle/bodies/monster_bodies.h"

#include "battle/bodies/role_event.h"
#include "battle/effects/effect_switch.h"
#include "engine/animation/animator.h"
#include "scenes/battle/bodies/monster_clips.h"
#include "scenes/battle/bodies/rig.h"
#include "scenes/battle/world_parts.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

using namespace limb;

// The order of the pieces is the order of drawing: here feet and arms lie behind the body, and the
// head covers them all. Moving an entry changes what overlaps what.
constexpr Piece kTree[]{{kOffFoot, {7, 10}}, {kFoot, {-7, 10}}, {kOffArm, {11, 26}},
                        {kArm, {-11, 26}},   {kBody, {0, 10}},  {kHead, {0, 40}}};
constexpr Piece kStone[]{
    {kOffFoot, {10, 6}}, {kFoot, {-10, 6}}, {kOffArm, {18, 27}}, {kBody, {0, 8}}, {kArm, {-18, 27}}};
constexpr Piece kStoneGiant[]{{kOffFoot, {20, 32}}, {kFoot, {-18, 32}}, {kOffArm, {43, 90}},
                              {kBody, {0, 34}},     {kHead, {-7, 90}},  {kArm, {-43, 90}}};
constexpr Piece kFireBoss[]{
    {kBack, {0, 110}}, {kOffArm, {56, 96}}, {kBody, {0, 50}}, {kHead, {0, 60}}, {kArm, {-56, 96}}};
// A worm has no limbs. Its Crawl works on just these three pieces.
constexpr Piece kCrystalWorm[]{{kBack, {14, 11}}, {kBody, {0, 6}}, {kHead, {-8, 18}}};
constexpr Piece kPlantBoss[]{{kOffFoot, {22, 24}}, {kFoot, {-22, 24}}, {kOffArm, {38, 96}},
                             {kArm, {-38, 96}},    {kBody, {0, 26}},   {kHead, {0, 136}}};
constexpr Piece kBee[]{{kBack, {5, 48}}, {kBody, {3, 37}}, {kHead, {-5, 38}}};
constexpr Piece kBombSpider[]{
    {kOffFoot, {8, 18}}, {kFoot, {-8, 18}}, {kBack, {10, 51}}, {kBody, {0, 13}}, {kHead, {-10, 19}}};
// "mound" is not one of the names in limb, so none of the monsters' clips moves it by itself; it
// follows the figure as a whole.
constexpr Piece kDesertBoss[]{{kBack, {50, 16}}, {kOffArm, {34, 92}}, {kBody, {0, 12}},
                              {kHead, {0, 116}}, {"mound", {0, 0}},   {kArm, {-28, 86}}};
constexpr Piece kStarfish[]{
    {kOffFoot, {8, 18}}, {kFoot, {-8, 18}}, {kOffArm, {13, 34}}, {kArm, {-13, 34}}, {kBody, {0, 14}}};
constexpr Piece kSeaMonster[]{
    {kOffFoot, {13, 25}}, {kFoot, {-13, 25}}, {kOffArm, {32, 45}}, {kArm, {-32, 45}}, {kBody, {0, 27}}};
constexpr Piece kIceBoss[]{{kBack, {10, 124}}, {kOffFoot, {20, 38}}, {kFoot, {-20, 38}}, {kOffArm, {46, 112}},
                           {kBody, {0, 42}},   {kHead, {-4, 122}},   {kArm, {-46, 112}}};

// Radii of the colliders, in world units.
constexpr float kSmall = 0.3f;
constexpr float kLarge = 0.45f;
// The radii double as size classes: code below compares a breed's radius with them to choose cage
// and death effects. A breed should use one of the three as it stands; 0.5, say, would get the
// large cage and no throes.
constexpr float kHuge = 0.7f;

// One row of the table: the rig, and what a body needs beyond its figure.
struct Breed {
    Rig rig;
    float radius;
    Color remains;  ///< Of the bits that it bursts into.
    // Makes the node that the clips show as kFlourish. It stays null for kinds whose clips do not
    // use one.
    Node (*flourish)(const Rig&) = nullptr;
};

// Sits at 0.8 of the figure's height: for the fire boss, 230 high, at 184.
Node Eruption(const Rig& rig) {
    return Drawn(Particles({.sprite = "effects/flame",
                            .rate = 30,
                            .life = 0.5f,
                            .area = {1.4f, 0.3f},
                            .speed = {7, 11},
                            .direction = {70, 110},
                            .size = {0.5f, 0.9f}}),
                 {0, rig.height * 0.8f});
}

Node IceSpikes(const Rig& rig) { return Drawn(WorldSprite("effects/ice_spikes"), rig.strikePoint); }

/// By avatar.
constexpr Breed kBreeds[]{
    {{"tree", kTree, 86, 46, {-22, 54}}, kSmall, Color::Hex(0x9be36a)},
    {{"stone", kStone, 54, 56, {-44, 22}}, kSmall, Color::Hex(0xb5b9c9)},
    {{"stone_giant", kStoneGiant, 142, 116, {-72, 4}}, kLarge, Color::Hex(0xb5b9c9)},
    {{"fire_boss", kFireBoss, 230, 120, {-100, 14}}, kHuge, Color::Hex(0xff7a1f), Eruption},
    {{"crystal_worm", kCrystalWorm, 66, 72, {-44, 22}}, kSmall, Color::Hex(0xc8fff6)},
    {{"plant_boss", kPlantBoss, 230, 150, {-104, 0}}, kHuge, Color::Hex(0xd977d0)},
    {{"bee", kBee, 80, 40, {-36, 36}}, kSmall, Color::Hex(0xffe96b)},
    {{"bomb_spider", kBombSpider, 75, 70, {0, 26}}, kSmall, Color::Hex(0xa66bff)},
    {{"desert_boss", kDesertBoss, 228, 170, {-30, 130}}, kHuge, Color::Hex(0xe0704a)},
    {{"starfish", kStarfish, 69, 54, {-40, 24}}, kSmall, Color::Hex(0xff8f8f)},
    {{"sea_monster", kSeaMonster, 140, 104, {-70, 16}}, kLarge, Color::Hex(0x7fa6ff)},
    {{"ice_boss", kIceBoss, 226, 140, {-124, 0}}, kHuge, Color::Hex(0xbfeaff), IceSpikes},
};

Node Throes() {
    return Particles({.sprite = "effects/blast",
                      .rate = 14,
                      .duration = 0.85f,
                      .life = 0.25f,
                      .area = {2.2f, 2.4f},
                      .size = {0.5f, 0.9f},
                      .endScale = 2,
                      .rotation = {0, 360}});
}

// Reach and number of bits follow from the radius: 0.3 gives a reach of 0.72 and 6 bits, 0.7 gives
// 1.68 and 15, as the cast drops the fraction. Both effects start hidden and wait for a death clip
// to show them by name.
Node DeathEffects(const Breed& breed) {
    const float reach = breed.radius * 2.4f;
    const int count = static_cast<int>(breed.radius * 22);
    const Node cloud =
        Group(Smoke({}, count, reach), Debris("effects/shard", breed.remains, count, 3 + 3 * reach));
    const Node effects = Group(cloud.Name(kDeathCloud).Hidden());
    // The exact comparison holds because a breed's radius is copied from the same constant. All
    // four kinds that die by BossDeath, the clip that shows the throes, are of this size.
    if (breed.radius == kHuge) {
        // A Node is a handle, so the sparks still join the cloud that was put into `effects`
        // above.
        cloud.Add(Sparks(light::kGold, 24, 3.2f));
        effects.Add(Throes().Name(kDeathThroes).Hidden());
    }
    return effects;
}

// Puts control, event relay and animator on one root, then adds the figure and the points that the
// rules refer to. The control's fields are filled by BIND as the nodes are added.
Node BodyOf(const Breed& breed, const AnimatorControllerPtr& states) {
    const Rig& rig = breed.rig;
    const Node root;
    auto& body = root.Attach<EnemyBodyControl>();
    // The relay has to exist before the next line, which binds the animator's callbacks to it.
    body.roleEvent = root.Attach<RoleEvent>();
    body.animator = AnimateBody(root, states, *body.roleEvent);
    body.colliderRadius = breed.radius;

    // The points are empty nodes placed by the height of the rig. For the bee, 80 high, hits go to
    // 36 and the blood point to 88, just above its head.
    const Vec2 middle{0, rig.height * 0.45f};
    root.Add(Figure(rig), Drawn(Node(), middle).BIND(body.pointsBehit),
             Drawn(Node(), {0, rig.height + 8}).BIND(body.pointsBlood),
             Drawn(Node(), rig.strikePoint).BIND(body.pointAttacked));
    // With effects off these nodes are not made at all, although the clips go on naming them.
    if (EffectsAreOn()) {
        root.Add(Drawn(DeathEffects(breed), middle));
        if (breed.flourish != nullptr) root.Add(breed.flourish(rig).Name(kFlourish).Hidden());
    }
    // No cage is big enough for the huge ones.
    if (breed.radius < kHuge) {
        root.Add(WorldSprite("effects/cage")
                     .Scaled(breed.radius == kSmall ? 1 : 1.8f)
                     .Hidden()
                     .BIND(body.gameObjectLock));
    }
    return root;
}

std::vector<Template<EnemyBodyControl>> MakeBodies() {
    std::vector<Template<EnemyBodyControl>> bodies;
    for (const Breed& breed : kBreeds) {
        // The size before the insertion is the index of the current row, so the first row becomes
        // avatar 0. The rows therefore have to keep the order of MonsterAvatar, or a body would
        // get the clips of another kind.
        const auto avatar = static_cast<MonsterAvatar>(bodies.size());
        // The row is captured by reference, which holds because kBreeds lives as long as the
        // program. The states are made once here, and all bodies of the kind share them.
        bodies.emplace_back([&breed, states = MonsterStates(avatar)] { return BodyOf(breed, states); });
    }
    return bodies;
}

}  // namespace

const std::vector<Template<EnemyBodyControl>>& MonsterBodies() {
    // Built at the first call; later calls return the same list, so callers may keep the
    // reference.
    static const std::vector<Template<EnemyBodyControl>> bodies = MakeBodies();
    return bodies;
}

}  // namespace myriad
