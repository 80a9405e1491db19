/*
 * Builds short effects out of sprites and bursts of particles. Each public function chooses a
 * length and some parts and passes them to `Effect`, which groups them under one root with an
 * animator and a `DeathEvent`. The clip finds its sprites by name: helpers such as `Impact`,
 * `Ring` and `Crack` set that name, while a part without one, such as a burst of particles,
 * follows its own settings alone. The clip ends with an event that calls the `DeathEvent`.
 */
#include "scenes/battle/templates/effect_templates.h"

#include "engine/animation/animator.h"
#include "foundation/audio/sound_effect_control.h"
#include "foundation/scene/removal_events.h"
#include "scenes/battle/world_parts.h"

namespace myriad {
namespace {

// Every effect plays the same clip, at one of three lengths; a part's name chooses what it does.
constexpr char kFlash[] = "flash";    ///< Pops up and fades.
constexpr char kWave[] = "wave";      ///< Spreads out thinly.
constexpr char kStain[] = "stain";    ///< Is there at once and lingers.
constexpr char kSpike[] = "spike";    ///< Shoots out of the ground and sinks back.
constexpr char kColumn[] = "column";  ///< Narrows to nothing.
constexpr char kWhirl[] = "whirl";    ///< Spins inward.

constexpr Color kDust = Color::Hex(0xd9c9b0);
constexpr Color kSoot = Color::Hex(0x6b5566);

/// A circle on the ground is seen this flat.
constexpr float kGroundTilt = 0.55f;

// The values index the array of clips in `Effect`, so both have to keep the same order.
enum class Length { kBlink, kShort, kLong };

// Key times are shares of the whole length, so one description serves all three. At 0.9 s, a flash
// has its full size at 0.225 s and is gone at 0.54 s, while a spike is up at 0.18 s, stands until
// 0.54 s and has sunk at 0.9 s. The event belongs at the very end: any earlier, it would cut short
// the stains and spikes, whose last keys lie there.
AnimatorControllerPtr PlayOnce(float seconds) {
    const auto at = [seconds](float share) { return seconds * share; };
    return AnimatorController::Of(
        Clip(seconds)
            .Scale(kFlash, {{0, 0.35f}, {at(0.25f), 1, Ease::kOut}, {at(0.6f), 1.1f}})
            .Fade(kFlash, {{at(0.22f), 1}, {at(0.6f), 0}})
            .Scale(kWave, {{0, 0.2f}, {at(0.7f), 1.1f, Ease::kOut}})
            .Fade(kWave, {{at(0.75f), 0, Ease::kIn}})
            .Fade(kStain, {{at(0.6f), 1}, {seconds, 0}})
            .Stretch(kSpike, {{0, {0.7f, 0}},
                              {at(0.2f), {1, 1}, Ease::kOutBack},
                              {at(0.6f), {1, 1}},
                              {seconds, {0.9f, 0}, Ease::kIn}})
            .Stretch(kColumn, {{0, {1.6f, 0.7f}}, {at(0.8f), {0, 1.2f}, Ease::kIn}})
            .Rotate(kWhirl, {{at(0.45f), 260, Ease::kLinear}})
            .Scale(kWhirl, {{at(0.45f), 0, Ease::kIn}})
            .Event(seconds, 0));
}

// Takes one or more parts, each of exactly the type `Node`. As this is a template, each number of
// parts has its own set of clips, made on the first call with that number and shared by the later
// ones.
Node Effect(Length length, std::same_as<Node> auto... parts) {
    static const AnimatorControllerPtr clips[]{PlayOnce(0.35f), PlayOnce(0.55f), PlayOnce(0.9f)};
    const Node root = Group(parts...);
    // The handler keeps its own copy of this `Ref`, since it runs when the clip ends, after this
    // function has returned.
    const Ref<DeathEvent> death = root.Attach<DeathEvent>();
    Animate(root, clips[static_cast<int>(length)]).onEvent = [death](int) { death->OnEventDestory(); };
    return root;
}

Node Impact(float scale) { return WorldSprite("effects/impact").Scaled(scale).Name(kFlash); }

Node Ring(Color color, float radius) {
    return WorldSprite("effects/ring").Tinted(color).Scaled(radius).Name(kWave);
}

// The squash sits on a wrapper, which leaves the named part inside free for the clip to scale or
// turn. A part scaled to 1.8 comes out at 1.8 across and 0.99 up.
Node OnGround(Node part) { return Group(part).Scaled(1, kGroundTilt); }

Node Fireball(float scale) { return WorldSprite("effects/blast").Scaled(scale).Name(kFlash); }

Node Crack(float scale) { return WorldSprite("effects/crack").Scaled(scale).Name(kStain); }

/// Sprites that drift upward from around a body.
Node Rising(std::string sprite, Color color, int count) {
    // The longest life, 0.85 s, fits into the 0.9 s of `kLong`, which the effects with rising
    // sprites use. A shorter clip would end while sprites are still on their way.
    return Particles({.sprite = std::move(sprite),
                      .burst = count,
                      .life = {0.5f, 0.85f},
                      .area = {0.9f, 0.7f},
                      .speed = {0.6f, 1.5f},
                      .direction = 90,
                      .size = {0.3f, 0.5f},
                      .endScale = 0.5f,
                      .color = color,
                      .fadeIn = 0.15f});
}

}  // namespace

Node SwordHitEffect() { return Effect(Length::kBlink, Impact(0.6f), Sparks(light::kPlasma, 4, 0.7f)); }

Node PunchHitEffect() { return Effect(Length::kBlink, Ring({}, 0.6f), Impact(0.9f)); }

Node PetalHitEffect() {
    return Effect(Length::kShort, Halo(light::kPetal, 1.1f).Name(kFlash), Debris("effects/petal", {}, 5, 4));
}

Node TracerHitEffect() { return Effect(Length::kBlink, Impact(0.5f), Sparks(light::kGold, 4, 0.6f)); }

Node PlasmaBlastEffect() {
    return Effect(Length::kShort, Halo(light::kPlasma, 2.4f).Name(kFlash), Ring(light::kPlasma, 1),
                  Sparks({}, 8, 1));
}

Node DroneBlastEffect() {
    return Effect(Length::kBlink, Ring(light::kGold.WithAlpha(0.45f), 1), Fireball(0.4f),
                  Sparks(light::kGold, 4, 0.6f));
}

Node FireBlastEffect() {
    return Effect(Length::kLong, Crack(1.2f), OnGround(Ring(light::kFire, 1.8f)), Smoke(kSoot, 8, 1.3f),
                  Fireball(1.2f).At(0, 0.3f), Debris("effects/flame", {}, 8, 7));
}

Node BigAttackEffect() {
    // Emitting 70 a second for 0.3 s gives about 21 beams. Each falls 2.1 units in its life of 0.3
    // s, and the last is gone by 0.6 s, well within the clip.
    return Effect(Length::kLong, Halo(light::kPlasma.WithAlpha(0.75f), 22).Name(kFlash), Ring({}, 7),
                  Particles({.sprite = "effects/beam",
                             .rate = 70,
                             .duration = 0.3f,
                             .life = 0.3f,
                             .shape = ParticleSettings::Shape::kBox,
                             .area = {8, 5},
                             .speed = 7,
                             .direction = 270,
                             .size = {0.7f, 1.1f},
                             .color = light::kPlasma})
                      .At(0, 3));
}

Node GroundCrackEffect() { return Effect(Length::kLong, Crack(1), OnGround(Ring(kDust, 1.4f))); }

Node DustEffect() {
    return Effect(Length::kShort, Smoke(kDust, 7, 0.8f), Debris("effects/shard", kDust, 6, 5));
}

Node RootsEffect() {
    return Effect(Length::kLong, Crack(0.9f), WorldSprite("effects/roots").Scaled(1.2f).Name(kSpike),
                  Debris("effects/leaf", {}, 7, 6));
}

Node FireStrikeEffect() {
    return Effect(Length::kShort, OnGround(Ring(light::kFire, 1.3f)), Fireball(0.75f),
                  Debris("effects/flame", {}, 6, 5));
}

Node RobotPullEffect() {
    // The tilt goes round the turning sprite, so the vortex spins like a disc lying on the ground;
    // with the two swapped, the flattened shape itself would turn. It has shrunk to nothing at
    // 0.405 s, while the ring goes on spreading until 0.63 s.
    const Node whirl = WorldSprite("effects/vortex").Tinted(light::kPlasma.WithAlpha(0.7f)).Scaled(2.6f);
    return Effect(Length::kLong, OnGround(whirl.Name(kWhirl)), OnGround(Ring(light::kPlasma, 2.6f)));
}

Node HealEffect() {
    return Effect(Length::kLong, Halo(light::kLife.WithAlpha(0.7f), 1.8f).Name(kFlash),
                  Rising("effects/plus", {}, 6));
}

Node BurnEffect() { return Effect(Length::kLong, Rising("effects/flame", {}, 2).At(0, 0.1f)); }

Node TransferEffect() {
    const Node effect = Effect(Length::kLong, OnGround(Ring(light::kPlasma, 0.8f)),
                               WorldSprite("effects/beam").Tinted(light::kPlasma).At(0, 0.9f).Name(kColumn),
                               Rising("effects/spark", {}, 6).At(0, 0.4f));
    // The one effect here that brings a sound along, placed on the root beside the animator.
    effect.Attach<SoundEffectControl>().soundStart = "blessing";
    return effect;
}

Node RoleDeathEffect() {
    return Effect(Length::kLong, Smoke({}, 6, 0.7f).At(0, 0.4f),
                  Debris("effects/star", {}, 5, 5).At(0, 0.8f));
}

}  // namespace myriad
