#pragma once

#include <cstdint>

#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeRole;

/// A role's blows: the melee strike, its critical rolls, and what it gains from damage dealt.
class RoleStrikes {
public:
    explicit RoleStrikes(PerfabHomeRole& role) : role(role) {}

    /// Strike number `frame` of a combo, at the role's target.
    void Melee(int frame);

    bool isOneBlow() const;
    /// The critical value of the next strike per 10000; 0 for a plain one.
    std::int64_t DoubleWork() const;

    /// After a strike that changed a monster's hit points by `change`, which is negative. `isFirst` is false
    /// for a splinter and for all but the first strike of a piercing shot.
    void Landed(const BigInteger& change, bool isFirst);

    bool isHitIn = false;  ///< The last melee strike left a target to go on with.

private:
    bool isDoubleAttaked() const;
    void OneEffectiveAttack(const BigInteger& change);
    void TakeAttack(const BigInteger& change);

    PerfabHomeRole& role;
    std::int64_t amountAttacked = 0;
};

}  // namespace myriad
