#pragma once

#include <string_view>

#include "battle/hit.h"
#include "engine/math/geometry.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeRole;

/// A role's life and shield. Both are kept as damage taken, so they follow a maximum that changes in battle.
class RoleLife {
public:
    explicit RoleLife(PerfabHomeRole& role) : role(role) {}

    /// `rate` is per 10000 of the role's life.
    void RaiseShield(std::int64_t rate);
    void RepairShield(const BigInteger& amount);
    /// Invulnerability and timed regeneration.
    void Update(float dt);

    /// Negative for damage. Returns the change shown, 0 when nothing happened.
    BigInteger AddRoleHP(const BigInteger& change, HitCode code);
    /// Full life, and a moment in which nothing hurts.
    void Restore();
    void Drain();

    const BigInteger& bigHPMax() const;
    BigInteger LifeLeft() const;
    bool isFullHP() const { return bigHP.IsZero(); }
    /// The share of life lost, in hundredths.
    float PercentHP() const;
    float LifeFill() const;
    float ShieldFill() const;

    BigInteger bigHP;
    BigInteger bigShieldHP;
    BigInteger bigShieldHPMax;

private:
    bool IsSpent() const { return bigHP >= bigHPMax(); }
    // Both take and give a size, not a change.
    BigInteger Heal(const BigInteger& amount);
    BigInteger Hurt(const BigInteger& damage);
    /// What gets past the defences; 0, and the reason shown, when nothing does.
    BigInteger Defend(const BigInteger& hit);
    BigInteger Avert(std::string_view reason) const;
    Vec2 TextPlace() const;

    PerfabHomeRole& role;
    float time_relife = 0;
    float restore_energy_for_time = 0;
};

}  // namespace myriad
