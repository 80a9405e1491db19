#pragma once

#include <optional>
#include <vector>

#include "engine/core/template.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabBullet;
class PerfabHomeLode;
class PerfabHomeMap;

/// The mother ship's weapons: its gun, the area attack that opens a wave, and the one blow to each boss.
class ShipFire {
public:
    explicit ShipFire(PerfabHomeMap& map) : map(map) {}

    Template<PerfabBullet> perfabHomeBullet;
    Template<> effecttBigAttack;  ///< Fills the screen; shown at the field's origin.

    void Begin();
    void LoadHomeSttribute();
    /// Automatic fire, or else fire at the held finger.
    void UpdateGun(float dt);
    void HomeFire(Vec2 target);
    void OnBulletOver() { --countBulletHome; }

    /// The flash, a beat, then `HomeAttack`.
    Routine OpenWave();
    void HomeAttack();

    void MarkBoss(PerfabHomeLode& boss);
    /// Strikes the marked bosses that have finished their birth.
    void HurtBosses();

    std::optional<Vec2> posTouch;  ///< Where the player holds a finger.
    BigInteger HomeTotalPower;
    BigInteger HomeBulletPower;

private:
    PerfabHomeMap& map;
    float HomeBulletSpeed = 5;
    float HomeBulletRadius = 1;
    int HomeBulletCount = 1;
    int countBulletHome = 0;
    float timeAutoAttack = -1;  ///< Seconds between automatic shots; none unless positive.
    float timeAutoAttackOP = 0;
    std::vector<Ref<PerfabHomeLode>> listHomeHomeBoss;
};

}  // namespace myriad
