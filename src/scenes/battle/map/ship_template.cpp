/*
 * Builds the ship as nested groups, so that several movements add up without touching the same
 * node. The map's clips move the outer group, a loop makes the hull inside it hover, and shadow
 * and dust stay outside on the ground. Texts and hearts are made on the canvas and brought into
 * the world with `InWorld`.
 */
#include "scenes/battle/map/ship_template.h"

#include "battle/ship/perfab_heart.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/text.h"
#include "scenes/battle/map/map_clips.h"
#include "scenes/battle/world_parts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

// The most hearts that can be shown.
constexpr int kHeartSlots = 8;
/// From the middle of the hull up to the muzzle, in world units.
constexpr float kGunHeight = 1;

// The red heart lies over the empty one, so hiding it alone leaves the empty one in view.
Node Heart() {
    const Node root = Picture("ship/heart_empty").Size(30).Hidden();
    return root.Add(Picture("ship/heart").BIND(root.Attach<PerfabHeart>().redHeart));
}

// Neighbours overlap by 6, so eight hearts of 30 take 8 * 30 - 7 * 6 = 198 canvas units.
Node Hearts(PerfabMotherShip& ship) {
    const Node row = Row({.gap = -6});
    for (int i = 0; i < kHeartSlots; ++i) row.Add(Heart().BIND(ship.hearts));
    return InWorld(row);
}

Node Jets() {
    return Particles({.sprite = "effects/dot",
                      .rate = 90,
                      .life = 0.45f,
                      .area = {1.1f, 0.1f},
                      .speed = {1.5f, 3},
                      .direction = {255, 285},
                      .size = {0.4f, 0.8f},
                      .endScale = 0.2f,
                      .color = light::kPlasma,
                      .trails = true});
}

// One puff on each side of the hull, flattened to lie along the ground.
Node LandingDust() {
    return Group(Smoke(Color{}.WithAlpha(0.8f), 12, 1.1f).At(-0.9f, 0),
                 Smoke(Color{}.WithAlpha(0.8f), 12, 1.1f).At(0.9f, 0))
        .Scaled(1, 0.6f);
}

}  // namespace

Node MotherShip(EffectSwitch& particles) {
    // The hull is 0.07 higher after 1.2 s and back at 2.4 s, while the glow dims twice in each
    // round.
    static const auto hovering =
        AnimatorController::Of(Clip::Loop(2.4f)
                                   .Move("", {{1.2f, {0, 0.07f}}})
                                   .Fade("glow", {{0.6f, 0.6f}, {1.2f, 1}, {1.8f, 0.6f}}));
    const Node root;
    auto& ship = root.Attach<PerfabMotherShip>();

    const Node hull =
        Group(Group(Halo(light::kPlasma, 2.6f)).Scaled(1, 0.35f).At(0, -0.52f).Name("glow"),
              WorldSprite("ship/hull").BIND(ship.spriteRenderer), WorldSprite("ship/dome"),
              InWorld(Overlay().TextSize(18).BIND(ship.textHP)).At(0, -0.17f), Hearts(ship).At(0, -0.74f));
    // The wrapper is entered in `particles` and the clip shows the hidden node inside it, so the
    // two do not switch the same object. The dust is wrapped likewise.
    const Node jets =
        Group(Jets().Hidden().Name(stage::kShipJets)).At(0, -0.5f).BIND(particles.particleSystemUpdate);
    const Node look = Group(
        Shadow(2.5f).At(0, -0.5f).Name(stage::kShipShadow),
        Group(LandingDust().Hidden().Name(stage::kLanding)).At(0, -0.5f).BIND(particles.particleSystemUpdate),
        Group(jets, Playing(hull, hovering)).Name(stage::kShip));
    // Lowers everything by `kGunHeight`, which puts the root at the muzzle. With the root at y =
    // -3.1 the middle of the hull lies at -4.1.
    return root.Add(look.At(0, -kGunHeight)).Layer(kInFront);
}

}  // namespace myriad
