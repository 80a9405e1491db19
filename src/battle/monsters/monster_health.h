#pragma once

#include <vector>

#include "battle/hit.h"
#include "engine/core/ref.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabBullet;
class PerfabHomeLode;
class PerfabHomeRole;

/// A monster's hit points and every way in which they change. Changes are negative for damage.
class MonsterHealth {
public:
    explicit MonsterHealth(PerfabHomeLode& monster) : monster(monster) {}

    void Init(const BigInteger& full);
    /// Regeneration, and the damage that roles have returned.
    void Update(float dt);

    /// Returns the change really made.
    BigInteger AddHP(const BigInteger& change, HitCode code, HitSource source);
    /// One strike of a role, with or without a bullet; returns the change really made.
    BigInteger RoleAttacked(PerfabHomeRole& role, PerfabBullet* bullet);
    /// Lets a piercing bullet strike, once, if it is near enough.
    void BulletTestOnly(PerfabBullet& bullet);
    void OnBulletDestroy(PerfabBullet& bullet);

    bool isHalfHP() const { return hp < hp_max / 2; }
    bool isFullHP() const { return hp >= hp_max; }
    /// What is left, in hundredths.
    float Fill() const;

    BigInteger hp;
    BigInteger hp_max;
    BigInteger hp_max_base;      ///< As spawned.
    BigInteger ReAttackedPower;  ///< Returned by roles, and taken on the next frame.
    bool bHate = false;  ///< It has survived a hit: it sees the whole map, and never turns into a seed.

private:
    BigInteger Strike(PerfabHomeRole& role, const BigInteger& power);
    void Survive();
    void Fall(HitSource source);

    PerfabHomeLode& monster;
    float hp_restore_time = 0;
    bool isStruck = false;  ///< By a role; the first strike may be critical.
    bool wasSeed = false;
    std::vector<Ref<PerfabBullet>> mapBullets;  ///< Those that have struck already.
};

}  // namespace myriad
