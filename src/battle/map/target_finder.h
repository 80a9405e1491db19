#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/geometry.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeMap;
class PerfabHomeRole;

/// A monster and its distance from the point that was asked about.
struct BulletTargetSort {
    float distance;
    Ref<PerfabHomeLode> monster;
};

/// Searches among the fighters that can be hit. Of two at one distance the earlier is found.
class TargetFinder {
public:
    explicit TargetFinder(const PerfabHomeMap& map) : map(map) {}

    /// To the ship.
    PerfabHomeLode* NearestMonster() const;
    /// Ordinary monsters come first; a boss is left alone while its escort is being born.
    PerfabHomeLode* FindTarget(Vec2 point) const;
    PerfabHomeRole* FindNeareastRole(Vec2 point, float radius) const;

    std::vector<Ref<PerfabHomeRole>> listDistanceRole(Vec2 point, float radius) const;
    /// In order of creation; `radius` is widened by each monster's `bodyRadius`.
    std::vector<BulletTargetSort> listDistanceSortMonster(Vec2 point, float radius,
                                                          const PerfabHomeLode* exclude = nullptr) const;

private:
    const PerfabHomeMap& map;
};

}  // namespace myriad
