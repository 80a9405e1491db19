#pragma once

#include "engine/core/component.h"

namespace myriad {

class PerfabHomeMap;

/// The state of a monster.
class HomeLodeBase : public Component {
public:
    /// Also the value of the body animator's "status", which is not told of `SM_Seed`.
    enum emStatusMonster {
        SM_Born = -1,
        SM_Stand = 0,
        SM_Run = 1,
        SM_Attacking = 2,
        SM_Behit = 3,
        SM_UltimateSkills = 5,
        SM_Revive = 6,
        SM_Seed = 7,
        SM_Death = 10,
    };

    emStatusMonster Status() const { return status; }
    bool isBorn() const { return status == SM_Born; }
    bool isRevive() const { return status == SM_Revive; }
    bool isSeed() const { return status == SM_Seed; }
    bool isDeath() const { return status == SM_Death; }
    /// Standing or walking.
    bool IsFree() const { return status == SM_Stand || status == SM_Run; }
    /// Whether it can be targeted and hurt.
    bool CanLook() const { return !isBorn() && !isRevive() && !isSeed() && !isDeath(); }

    Ref<PerfabHomeMap> homeMap;

protected:
    emStatusMonster status = SM_Born;
};

}  // namespace myriad
