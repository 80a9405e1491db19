#pragma once

#include <cstdint>
#include <optional>

#include "foundation/numbers/big_integer.h"

namespace myriad {

struct ConfigLodeItem;
struct ConfigMonsterWork;

/// One entry of a wave with its values at one level.
struct MonsterCreator {
    /// None, and a line in the log, when the entry names a monster that is not in the table.
    static std::optional<MonsterCreator> For(const ConfigMonsterWork& entry, std::int64_t level);

    const ConfigMonsterWork* configMonsterWork = nullptr;
    const ConfigLodeItem* configLodeItem = nullptr;
    BigInteger hp;
    BigInteger power;
    BigInteger money;
    std::int64_t score = 0;
    std::int64_t count = 0;
};

}  // namespace myriad
