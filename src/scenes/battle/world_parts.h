#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/gfx/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/nodes.h"

// Small building blocks of the battle's templates.

namespace myriad {

class Animator;

/// The colours of energy, shared by bodies, bullets and effects.
namespace light {
inline constexpr Color kPlasma = Color::Hex(0x5ff2ff);
inline constexpr Color kFire = Color::Hex(0xff9a3c);
inline constexpr Color kGold = Color::Hex(0xffd76a);
inline constexpr Color kPetal = Color::Hex(0xff9ccb);
inline constexpr Color kLife = Color::Hex(0x9dff8a);
}  // namespace light

/// The layer of what flies over the fighters, who stand on layer 0.
inline constexpr int kInFront = 1;

/// Puts `node` at a point given in the units of the drawings, y up.
inline Node Drawn(Node node, Vec2 point) {
    return node.At(point.x / kCanvasPerWorldUnit, point.y / kCanvasPerWorldUnit);
}

/// Gives `node` an animator whose clips' sounds are heard.
Animator& Animate(Node node, AnimatorControllerPtr controller);

/// `node`, playing `controller`.
Node Playing(Node node, AnimatorControllerPtr controller);

/// A soft round light, `width` world units across.
Node Halo(Color color, float width);

/// The patch of shade under something `width` world units across.
Node Shadow(float width);

Node Particles(ParticleSettings settings);

/// Twinkles that fly apart over about `reach` world units.
Node Sparks(Color color, int count, float reach);

/// A cloud that billows out over about `reach` world units.
Node Smoke(Color color, int count, float reach);

/// Bits of a sprite that are thrown up and fall again.
Node Debris(std::string sprite, Color color, int count, float speed);

}  // namespace myriad
