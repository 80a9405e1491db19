#pragma once

#include <cstdint>

#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeLode;

/// What a monster is worth, and the paying of it.
class MonsterRewards {
public:
    explicit MonsterRewards(PerfabHomeLode& monster) : monster(monster) {}

    /// Pays the money, and leaves half as much for the final death.
    void PaySeed();
    void PayOrdinary();
    void PayBoss();

    BigInteger money;
    std::int64_t score = 0;

private:
    /// Returns what was paid, multiplier included.
    BigInteger PayMoney() const;
    /// The chance of equipment, per 10000.
    std::int64_t PercentDrop() const;

    PerfabHomeLode& monster;
};

}  // namespace myriad
