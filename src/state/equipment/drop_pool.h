#pragma once

#include <cstdint>

#include "foundation/random/random_weight_helper.h"
#include "state/equipment/role_item.h"

namespace myriad {

struct ConfigQualityTrees;

/// The equipment that can drop at a level, weighted with the drop bonuses that the team has now.
class DropPool {
public:
    explicit DropPool(std::int64_t level);

    /// A new item; null when no quality drops at this level.
    RoleItemPtr Draw() const;

private:
    std::int64_t level;
    RandomWeightHelper<const ConfigQualityTrees*> qualities;
};

}  // namespace myriad
