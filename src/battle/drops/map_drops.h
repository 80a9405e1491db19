#pragma once

#include <optional>
#include <vector>

#include "engine/core/template.h"
#include "state/equipment/drop_pool.h"

namespace myriad {

class PerfabDropItem;
class PerfabHomeLode;
class PerfabHomeMap;

/// The equipment and fragments that monsters leave, from the roll to the package.
class MapDrops {
public:
    explicit MapDrops(PerfabHomeMap& map) : map(map) {}

    Template<PerfabDropItem> perfabDropItem;
    Ref<Object> contentDrop;

    void ReloadRandomEquip();
    /// None when no quality can drop on this level.
    RoleItemPtr RandDropItem();
    void AddDropItem(Vec2 point);
    void OnMonsterUpgradeChip(const PerfabHomeLode& monster);

    /// Stores the item, or sells it and shows the essence near `point`.
    void Collect(const RoleItemPtr& item, Vec2 point);
    /// Hands over at once whatever is still in flight.
    void SettleAll();

    std::vector<Ref<PerfabDropItem>> listDrop;  ///< In flight.

private:
    PerfabDropItem& CreateDrop(Vec2 point);
    void AddWorldChip(Vec2 point, bool isBig);
    void OnEventDropItem(PerfabDropItem& drop);

    PerfabHomeMap& map;
    std::optional<DropPool> pool;
    std::int64_t WeightDropPercentLast = 0;  ///< The team's drop bonus when the pool was built.
};

}  // namespace myriad
