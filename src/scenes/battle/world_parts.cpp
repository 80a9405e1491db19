/*
 * Supplies the sprites, lights and particle bursts from which bodies, bullets and effects are put
 * together. Callers give sizes and distances in world units, and the functions turn them into
 * sprite scales or particle speeds. `Animate` and `Playing` add the animator; the first returns it
 * for further setting up, the second returns the node for chaining.
 */
#include "scenes/battle/world_parts.h"

#include "engine/animation/animator.h"
#include "foundation/audio/audio_effect_manager.h"

namespace myriad {
namespace {

// Widths of the drawings, in world units.
constexpr float kGlowWidth = 92 / kCanvasPerWorldUnit;
constexpr float kShadowWidth = 80 / kCanvasPerWorldUnit;

/// With this drag a particle comes to rest after its speed / `kBurstDrag` units.
constexpr float kBurstDrag = 6;

// Follows from speed = distance x drag. A reach of 1 gives speeds from 2.4 to 6, and so distances
// from 0.4 to 1: the burst fills the area and does not form a bare ring.
Between SpeedFor(float reach) { return {reach * kBurstDrag * 0.4f, reach * kBurstDrag}; }

}  // namespace

Animator& Animate(Node node, AnimatorControllerPtr controller) {
    auto& animator = node.Attach<Animator>(std::move(controller));
    // Set here for all animators made through this function, so that a template need not think of
    // it.
    animator.onSound = &AudioEffectManager::Play;
    return animator;
}

Node Playing(Node node, AnimatorControllerPtr controller) {
    Animate(node, std::move(controller));
    return node;
}

Node Halo(Color color, float width) {
    // Dividing by the width of the drawing turns the wanted width into a scale; the constant has
    // to change along with the drawing.
    return WorldSprite("effects/glow").Scaled(width / kGlowWidth).Tinted(color);
}

Node Shadow(float width) { return WorldSprite("bodies/shadow").Scaled(width / kShadowWidth); }

Node Particles(ParticleSettings settings) { return Node().With<ParticleSystem>(std::move(settings)); }

Node Sparks(Color color, int count, float reach) {
    return Particles({.sprite = "effects/spark",
                      .burst = count,
                      .life = {0.2f, 0.4f},
                      .speed = SpeedFor(reach),
                      .drag = kBurstDrag,
                      .size = {0.25f, 0.45f},
                      .endScale = 0.3f,
                      .color = color});
}

Node Smoke(Color color, int count, float reach) {
    // The negative gravity lets the smoke drift upward, the opposite of `Debris`. The puffs grow
    // with the reach, from 0.78 to 1.3 for a reach of 1.3, so that a wide cloud has no gaps.
    return Particles({.sprite = "effects/smoke",
                      .burst = count,
                      .life = {0.25f, 0.4f},
                      .speed = SpeedFor(reach),
                      .gravity = -3,
                      .drag = kBurstDrag,
                      .size = {reach * 0.6f, reach},
                      .endScale = 0.4f,
                      .rotation = {0, 360},
                      .color = color});
}

Node Debris(std::string sprite, Color color, int count, float speed) {
    // Thrown within 60 degrees of straight up. At speed 7 against a gravity of 14, a bit that goes
    // straight up turns after 0.5 s at 1.75 units; slower ones turn sooner and are seen to fall.
    return Particles({.sprite = std::move(sprite),
                      .burst = count,
                      .life = {0.35f, 0.55f},
                      .speed = {speed / 2, speed},
                      .direction = {30, 150},
                      .gravity = 14,
                      .size = {0.22f, 0.38f},
                      .rotation = {0, 360},
                      .spin = {-400, 400},
                      .color = color,
                      .fadeOut = 0.3f});
}

}  // namespace myriad
