/*
 * Scans the map's monsters and roles afresh on each call, so the answer fits the positions of that
 * moment. The single-target searches feed a `Nearest` and return a raw pointer, or null when no
 * candidate qualifies. The list searches return handles in a vector of their own. `CanLook` is the
 * gate in all of them.
 */
#include "battle/map/target_finder.h"

#include <limits>

#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/ship/perfab_mother_ship.h"

namespace myriad {
namespace {

/// Keeps the nearest of the fighters offered to it.
template <class Fighter>
struct Nearest {
    void Offer(Fighter& fighter) {
        const float distance = glm::distance(point, fighter.Position());
        // An equal distance does not replace the holder: of offers at 5, 3 and 3 the second is
        // kept.
        if (distance >= best) return;
        best = distance;
        found = &fighter;
    }

    Vec2 point;
    Fighter* found = nullptr;
    float best = std::numeric_limits<float>::infinity();
};

}  // namespace

PerfabHomeLode* TargetFinder::NearestMonster() const {
    Nearest<PerfabHomeLode> nearest{map.motherShip->Position()};
    for (const Ref<PerfabHomeLode>& monster : map.waves.listHomeHomeLode) {
        if (monster->CanLook()) nearest.Offer(*monster);
    }
    return nearest.found;
}

PerfabHomeLode* TargetFinder::FindTarget(Vec2 point) const {
    Nearest<PerfabHomeLode> ordinary{point};
    Nearest<PerfabHomeLode> boss{point};
    bool anyBeingBorn = false;
    for (const Ref<PerfabHomeLode>& handle : map.waves.listHomeHomeLode) {
        PerfabHomeLode& monster = *handle;
        anyBeingBorn = anyBeingBorn || monster.isBorn();
        if (monster.CanLook()) (monster.isBoss() ? boss : ordinary).Offer(monster);
    }
    // An ordinary monster wins even if the boss is nearer. With none to hit but one in `SM_Born`,
    // the result is null; seeds and reviving monsters do not hold the boss back.
    return ordinary.found != nullptr || anyBeingBorn ? ordinary.found : boss.found;
}

PerfabHomeRole* TargetFinder::FindNeareastRole(Vec2 point, float radius) const {
    Nearest<PerfabHomeRole> nearest{point};
    for (const Ref<PerfabHomeRole>& role : map.team.listHomeHomeRole) {
        if (role->CanLook()) nearest.Offer(*role);
    }
    // The limit is inclusive here but exclusive in `listDistanceRole`: a role exactly 3 away is
    // within a radius of 3 only here.
    return nearest.best <= radius ? nearest.found : nullptr;
}

std::vector<Ref<PerfabHomeRole>> TargetFinder::listDistanceRole(Vec2 point, float radius) const {
    std::vector<Ref<PerfabHomeRole>> roles;
    for (const Ref<PerfabHomeRole>& role : map.team.listHomeHomeRole) {
        if (role->CanLook() && glm::distance(point, role->Position()) < radius) roles.push_back(role);
    }
    return roles;
}

std::vector<BulletTargetSort> TargetFinder::listDistanceSortMonster(Vec2 point, float radius,
                                                                    const PerfabHomeLode* exclude) const {
    std::vector<BulletTargetSort> monsters;
    for (const Ref<PerfabHomeLode>& handle : map.waves.listHomeHomeLode) {
        const PerfabHomeLode& monster = *handle;
        if (!monster.CanLook() || &monster == exclude) continue;
        const float distance = glm::distance(point, monster.Position());
        // With a `bodyRadius` of 2 and a `radius` of 3, a monster 4.5 away is listed. The distance
        // stored is still the 4.5 to its centre.
        if (distance < monster.bodyRadius + radius) monsters.push_back({distance, handle});
    }
    return monsters;
}

}  // namespace myriad
