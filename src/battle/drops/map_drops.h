#pragma once

#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "foundation/random/random_weight_helper.h"

namespace myriad {

class PerfabDropItem;
class PerfabHomeLode;
class PerfabHomeMap;
class RoleItem;
struct ConfigQualityTrees;

/// The equipment and fragments that monsters leave, from the roll to the package.
class MapDrops {
public:
    explicit MapDrops(PerfabHomeMap& map) : map(map) {}

    Template<PerfabDropItem> perfabDropItem;
    Ref<Object> contentDrop;

    void ReloadRandomEquip();
    /// None when no quality can drop on this level.
    std::shared_ptr<RoleItem> RandDropItem();
    void AddDropItem(Vec2 point);
    void OnMonsterUpgradeChip(const PerfabHomeLode& monster);

    /// Stores the item, or sells it and shows the essence near `point`.
    void Collect(const std::shared_ptr<RoleItem>& item, Vec2 point);
    /// Hands over at once whatever is still in flight.
    void SettleAll();

    std::vector<Ref<PerfabDropItem>> listDrop;  ///< In flight.

private:
    PerfabDropItem& CreateDrop(Vec2 point);
    void AddWorldChip(Vec2 point, bool isBig);
    void OnEventDropItem(PerfabDropItem& drop);

    PerfabHomeMap& map;
    RandomWeightHelper<const ConfigQualityTrees*> randomWeightHelper;
    std::int64_t WeightDropPercentLast = 0;  ///< The team's drop bonus when the pool was built.
};

}  // namespace myriad
