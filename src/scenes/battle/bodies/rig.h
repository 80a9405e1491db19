#pragma once

#include <span>

#include "engine/animation/animator_controller.h"
#include "engine/ui/node.h"

namespace myriad {

class Animator;
class RoleEvent;

/// Names of a figure's objects, for its clips. A piece's name is also that of its drawing. Figures face
/// left: forward is -x, and a positive turn leans forward or swings a raised weapon down.
namespace limb {
inline constexpr char kLook[] = "look";      ///< The figure with its shadow.
inline constexpr char kFigure[] = "figure";  ///< All pieces; it turns and stretches about the feet.
inline constexpr char kBack[] = "back";      ///< Cape, wings, tail or flames.
inline constexpr char kBody[] = "body";
inline constexpr char kHead[] = "head";
inline constexpr char kArm[] = "arm";  ///< The leading one, with the weapon.
inline constexpr char kOffArm[] = "off_arm";
inline constexpr char kFoot[] = "foot";
inline constexpr char kOffFoot[] = "off_foot";
inline constexpr char kFlourish[] = "flourish";  ///< Hidden but for the moment of a blow.
}  // namespace limb

/// One drawing of a figure. Each is centred on its joint.
struct Piece {
    const char* name;
    Vec2 joint;
};

/// How a figure is put together. Points are in the units of the drawings, from between the feet, y up.
struct Rig {
    const char* folder;             ///< Below art/bodies.
    std::span<const Piece> pieces;  ///< From back to front.
    float height;
    float shadowWidth;
    Vec2 strikePoint;  ///< Where its shots start or its blows land.
};

/// The figure on its shadow.
Node Figure(const Rig& rig);

/// Gives a body its animator, whose codes and sounds go to `relay`.
Animator& AnimateBody(Node body, AnimatorControllerPtr states, RoleEvent& relay);

}  // namespace myriad
