#pragma once

#include "engine/core/ref.h"
#include "engine/math/geometry.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeRole;
struct ConfigBufferItem;

/// What a monster does while it stands or walks: find a role, go there and begin an attack.
class MonsterChase {
public:
    explicit MonsterChase(PerfabHomeLode& monster) : monster(monster) {}

    void Update(float dt);
    void UpdateSlow(float dt);

    /// Pulls the monster to `point`.
    void StopMoveToPostion(Vec2 point, float seconds);
    /// Slows it by `value` per 100, unless it is immune or slower already.
    bool AddBuffer(const ConfigBufferItem* buff, int value, float time);
    void RemoveSlow();
    float RunSpeed() const;

    Ref<PerfabHomeRole> targetHomeRole;

private:
    /// True while the pull lasts.
    bool UpdatePull(float dt);
    void Decide(float dt);
    void Search(float dt);
    void Chase(PerfabHomeRole& target);
    void ShowGait();

    PerfabHomeLode& monster;
    float time_finder = 0;

    bool isStop = false;  ///< It is being pulled.
    Vec2 posMoveCenterLast{0, 0};
    Vec2 posMoveCenter{0, 0};
    float move_time = 0;
    float move_timeMax = 0;

    int buff_slow_value = 0;
    float buff_slow_time = 0;
};

}  // namespace myriad
