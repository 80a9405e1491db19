#pragma once

#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace myriad {

class Object;
class PointerTarget;

/// The active objects below `root`, in tree order.
std::vector<Object*> ActiveObjects(const Object& root);

/// What a finger on `object` is meant for: the object itself, or else the first control or other target
/// below it.
PointerTarget* TargetWithin(const Object& object);

/// A point of the canvas at which a finger reaches `wanted`, which is "#" and an object's name, or a text as
/// the player reads it. Of several matches the first that is not covered is taken, and scrolled into view.
/// Throws `DriverError` when the target is missing, covered or disabled.
Vec2 AimAt(const Object& root, std::string_view wanted);

}  // namespace myriad
