/*
 * Builds the bullets on one common body. `Bullet` makes the node, its `PerfabBullet` and the
 * trail; each function then sets what differs, such as turning, the effect of a hit and the names
 * of sounds, and returns the node that owns the component. Fields that a function leaves out keep
 * the defaults of `PerfabBullet`.
 */
#include "scenes/battle/templates/bullet_templates.h"

#include "battle/bullets/perfab_bullet.h"
#include "scenes/battle/templates/effect_templates.h"
#include "scenes/battle/world_parts.h"

namespace myriad {
namespace {

/// A bullet that shows `look`, and leaves specks of `trail` colour and `width` behind it.
PerfabBullet& Bullet(Node look, Color trail, float width) {
    const Node root = Node().Layer(kInFront);
    auto& bullet = root.Attach<PerfabBullet>();
    const Node specks = Particles({.sprite = "effects/dot",
                                   .rate = 70,
                                   .life = 0.2f,
                                   .speed = {0, 0.5f},
                                   .size = width,
                                   .endScale = 0.2f,
                                   .color = trail,
                                   .fadeOut = 1,
                                   .trails = true});
    // The specks come first, so the look is drawn over them. They are bound twice: by themselves,
    // and with the look as part of the whole body, so the trail can be handled apart from the
    // bullet.
    root.Add(Group(specks.BIND(bullet.gameObjectsEffectOpen), look).BIND(bullet.gameObjectBullet));
    return bullet;
}

}  // namespace

Node TreeBullet() {
    PerfabBullet& bullet = Bullet(WorldSprite("bullets/thorn"), light::kLife, 0.25f);
    // A thorn has a point, so it has to face the way it flies.
    bullet.turnsToHeading = true;
    bullet.soundEffectBurn = "thorn";
    bullet.soundEffectDestory = "monsterhit";
    bullet.soundEffectHitPlay = true;
    return Node(bullet.Owner());
}

Node FlowerBullet() {
    // A full turn in half a second, linear so that the loop shows no jerk where it starts again.
    // Only the petal is turned, not the root, which leaves the trail alone.
    static const auto spin =
        AnimatorController::Of(Clip::Loop(0.5f).Rotate("", {{0.5f, 360, Ease::kLinear}}));
    PerfabBullet& bullet = Bullet(Playing(WorldSprite("bullets/petal"), spin), light::kPetal, 0.35f);
    bullet.gameObjectEffect = PetalHitEffect;
    bullet.soundEffectBurn = "petal";
    bullet.soundEffectDivision = "split";
    bullet.soundEffectDestory = "hit";
    bullet.soundEffectHitPlay = true;
    return Node(bullet.Owner());
}

// The sprite is stretched to 1.9 by 0.6, so it would look wrong if it did not turn to its heading.
// Unlike the other bullets it names a sound for the hit and none for its end.
Node HunterBullet() {
    PerfabBullet& bullet = Bullet(WorldSprite("bullets/tracer").Scaled(1.9f, 0.6f), light::kGold, 0.28f);
    bullet.turnsToHeading = true;
    bullet.gameObjectEffect = TracerHitEffect;
    bullet.soundEffectBurn = "shot";
    bullet.soundEffectHit = "hit";
    return Node(bullet.Owner());
}

// Does not turn to its heading, and leaves a wider trail than the bullets of the team.
Node ShipBullet() {
    PerfabBullet& bullet = Bullet(WorldSprite("bullets/plasma"), light::kPlasma, 0.55f);
    bullet.gameObjectEffect = PlasmaBlastEffect;
    bullet.soundEffectBurn = "shipfire";
    bullet.soundEffectDestory = "shipboom";
    return Node(bullet.Owner());
}

Node MeteorBullet() {
    static const auto pulse =
        AnimatorController::Of(Clip::Loop(0.5f).Scale("", {{0.25f, 0.85f}}).Fade("", {{0.25f, 0.6f}}));
    // The bullet is turned over, so the meteor's tail has to point down its y axis.
    PerfabBullet& bullet = Bullet(WorldSprite("bullets/meteor").Rotated(180), light::kFire, 1);
    bullet.gameObjectEffect = FireBlastEffect;
    bullet.soundEffectDestory = "meteor";
    // The target mark is added to the root, beside the group bound as `gameObjectBullet`, so what
    // is done to the meteor's body does not affect it. At half its width in height it looks as if
    // it lay on the ground.
    return Node(bullet.Owner()).Add(Playing(WorldSprite("bullets/target").Scaled(1.1f, 0.55f), pulse));
}

}  // namespace myriad
