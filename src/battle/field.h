#pragma once

#include <cstdint>

#include "engine/core/template.h"

// What everything on the battle field shares. Points are in the space of `PerfabHomeMap::field`.

namespace myriad {

/// Collision layers.
inline constexpr std::uint16_t kRoleLayer = 1 << 0;
inline constexpr std::uint16_t kMonsterLayer = 1 << 1;
inline constexpr std::uint16_t kDroneLayer = 1 << 2;
inline constexpr std::uint16_t kShipLayer = 1 << 3;

inline constexpr float kRoleRadius = 0.3f;

/// Where floating numbers start, from a fighter's feet.
inline constexpr Vec2 kPosHP{0, 1};

/// A copy of something without a body, at a point of one of the field's layers.
template <class T>
T& CreateAt(const Template<T>& source, Object& layer, Vec2 point) {
    T& made = source.Create(layer);
    if constexpr (std::is_same_v<T, Object>) {
        made.position = point;
    } else {
        made.Owner().position = point;
    }
    return made;
}

/// Destroys the object, and keeps it out of what is left of the frame, which may hold many physics steps.
inline void Discard(Object& object) {
    object.Hide();
    object.Destroy();
}

}  // namespace myriad
