#pragma once

#include "engine/core/object.h"

namespace myriad {

class Animator;
class RoleEvent;

/// The look of one kind of monster.
class EnemyBodyControl final : public Component {
public:
    /// Has the integer "status", the booleans "live" and "anger", the state "onhit", and "color" on layer 1.
    Ref<Animator> animator;
    Ref<RoleEvent> roleEvent;
    // No clip may move the three points.
    Ref<Object> pointsBehit;
    Ref<Object> pointsBlood;  ///< A child: where the bar sits.
    Ref<Object> pointAttacked;
    Ref<Object> gameObjectLock;  ///< Hidden in the template. A body without one cannot be locked.
    float colliderRadius = 0.3f;

    Vec2 PostionBlood() const { return pointsBlood->position * Owner().scale.y; }
    bool CanLock() const { return static_cast<bool>(gameObjectLock); }
    bool LockTarget() const { return gameObjectLock && gameObjectLock->IsShown(); }
    void SetLockTarget(bool isLocked) {
        if (gameObjectLock) gameObjectLock->SetShown(isLocked);
    }
};

}  // namespace myriad
