/*
 * Builds the bodies of the four kinds of role. Each kind has a function that keeps its states in a
 * static, so they are made at the first body and shared by the later ones; it makes the kind's
 * flourish and lets BodyOf assemble the rest. Here RoleBody itself is the relay for the animator's
 * events, where monsters have a separate RoleEvent.
 */
#include "scenes/battle/bodies/role_bodies.h"

#include "battle/bodies/body_control.h"
#include "engine/animation/animator.h"
#include "scenes/battle/bodies/rig.h"
#include "scenes/battle/bodies/role_clips.h"
#include "scenes/battle/templates/effect_templates.h"
#include "scenes/battle/world_parts.h"

namespace myriad {
namespace {

using namespace limb;

constexpr Piece kBrave[]{{kBack, {6, 39}}, {kOffFoot, {8, 14}}, {kFoot, {-7, 14}}, {kBody, {0, 15}},
                         {kHead, {0, 39}}, {kOffArm, {14, 33}}, {kArm, {-12, 32}}};
constexpr Piece kFlower[]{{kOffFoot, {7, 14}}, {kFoot, {-6, 14}}, {kBody, {0, 15}},
                          {kOffArm, {10, 33}}, {kHead, {0, 39}},  {kArm, {-10, 32}}};
constexpr Piece kRobot[]{{kOffFoot, {10, 14}}, {kFoot, {-10, 14}}, {kOffArm, {20, 36}},
                         {kBody, {0, 15}},     {kHead, {0, 44}},   {kArm, {-20, 36}}};
// There is no off arm, although the shared clips name one.
constexpr Piece kHunter[]{{kBack, {10, 36}}, {kOffFoot, {8, 14}}, {kFoot, {-7, 14}},
                          {kBody, {0, 15}},  {kHead, {0, 39}},    {kArm, {0, 27}}};

constexpr Rig kBraveRig{"brave", kBrave, 98, 52, {-50, 36}};
constexpr Rig kFlowerRig{"flower", kFlower, 104, 52, {-52, 48}};
constexpr Rig kRobotRig{"robot", kRobot, 100, 62, {-52, 32}};
constexpr Rig kHunterRig{"hunter", kHunter, 90, 52, {-60, 32}};

/// Nine of them must leave room for the monsters.
constexpr float kRoleScale = 0.88f;

/// `flourish` is what the clips show at the moment of a blow.
Node BodyOf(const Rig& rig, const AnimatorControllerPtr& states, Node flourish) {
    // The scale is on the root, so strike point and ornaments shrink along with the figure.
    const Node root = Node().Scaled(kRoleScale);
    auto& body = root.Attach<RoleBody>();
    body.animator = AnimateBody(root, states, body);
    // The clips show and hide the flourish itself, while BodyControl is handed the group around
    // it. That leaves the flourish's own visibility to the clips.
    const Node ornaments = Group(flourish.Hidden());
    root.Attach<BodyControl>().particleSystemUpdate.emplace_back(ornaments);
    return root.Add(Figure(rig), ornaments, Drawn(Node(), rig.strikePoint).BIND(body.pointAttacked));
}

Node Brave() {
    static const AnimatorControllerPtr states = BraveStates();
    // The outer node is the pivot, near the shoulder, and the slash hangs 42 units in front of it.
    // When a clip turns the flourish, the slash therefore sweeps round the brave instead of
    // spinning on the spot.
    const Node arc = Drawn(Group(Drawn(WorldSprite("effects/slash"), {-42, 8})), {-16, 36});
    const Node body = BodyOf(kBraveRig, states, arc.Name(kFlourish));
    // Brave and robot set their own hit effect; the other two leave the field as it is.
    body.Get<RoleBody>().effectAttacked = SwordHitEffect;
    return body;
}

Node Flower() {
    static const AnimatorControllerPtr states = FlowerStates();
    return BodyOf(kFlowerRig, states, Drawn(Halo(light::kPetal, 1), kFlowerRig.strikePoint).Name(kFlourish));
}

Node Robot() {
    static const AnimatorControllerPtr states = RobotStates();
    const Node bubble = Drawn(WorldSprite("effects/bubble"), {0, 46}).Tinted(light::kPlasma);
    // Bears the shield's name instead of kFlourish, because ShieldGlint shows it and the punch
    // does not.
    const Node body = BodyOf(kRobotRig, states, bubble.Name(kRobotShield));
    body.Get<RoleBody>().effectAttacked = PunchHitEffect;
    return body;
}

Node Hunter() {
    static const AnimatorControllerPtr states = HunterStates();
    const Node flash = Drawn(WorldSprite("effects/impact"), kHunterRig.strikePoint).Scaled(0.7f, 0.45f);
    return BodyOf(kHunterRig, states, flash.Name(kFlourish));
}

}  // namespace

const std::vector<Template<RoleBody>>& RoleBodies() {
    // The index is the avatar, so the order matters.
    static const std::vector<Template<RoleBody>> bodies{Brave, Flower, Robot, Hunter};
    return bodies;
}

}  // namespace myriad
