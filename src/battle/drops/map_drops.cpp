#include "battle/drops/map_drops.h"

#include "battle/battle_rules.h"
#include "battle/drops/perfab_drop_item.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/core/random.h"

namespace myriad {
namespace {

/// The qualities from this one on are those that the team's entries make likelier.
constexpr std::size_t kFirstRaisedQuality = 6;

int QualityWeight(std::size_t quality, int order) {
    const DropWeights& raises = GameState().totals.WeaponPercent;
    if (quality < kFirstRaisedQuality || quality >= kFirstRaisedQuality + raises.size()) return order;
    return SaturatingAdd(order, ApplyRate(order, std::max(raises[quality - kFirstRaisedQuality], 0)));
}

}  // namespace

void MapDrops::ReloadRandomEquip() {
    const DescriptionPackageConfig& table = ConfigDescription::configPackage();
    const auto& rows = table.onfigOutputPercent.trees;
    const auto& qualities = table.configTools.listQuality;
    WeightDropPercentLast = GameState().totals.TotalWeaponPercent;
    randomWeightHelper.ClearAll();
    for (std::size_t i = 0; i < rows.size() && i < qualities.size() && rows[i].wave <= map.MapLevelNow; ++i)
        randomWeightHelper.AddWeightItem(&qualities[i], QualityWeight(i, rows[i].order));
}

RoleItemPtr MapDrops::RandDropItem() {
    if (GameState().totals.TotalWeaponPercent != WeightDropPercentLast) ReloadRandomEquip();
    const ConfigQualityTrees* quality = randomWeightHelper.GetRandomWeightValue();
    const ConfigToolItem* base = quality != nullptr ? quality->RandomItem() : nullptr;
    if (base == nullptr) return nullptr;
    const ConfigToolItem* tier = base->RandomValueAD(map.MapLevelNow);
    RoleItemPtr item = GameState().CreateRoleItem(tier != nullptr ? *tier : *base);
    item->CheckLock();
    return item;
}

void MapDrops::AddDropItem(Vec2 point) {
    RoleItemPtr item = RandDropItem();
    if (!item) return;
    CreateDrop(point).RunToTarget(map.motherShip->Position(), std::move(item),
                                  [this](PerfabDropItem& drop) { OnEventDropItem(drop); });
}

void MapDrops::OnMonsterUpgradeChip(const PerfabHomeLode& monster) {
    const ConfigMonsterLevel& plan = *map.waves.MonsterLevel;
    const bool isBig = monster.isBoss();
    if (!Chance(isBig ? plan.PetUpgradXChipsPercnet : plan.PetUpgradChipsPercnet)) return;
    AddWorldChip(monster.Position(), isBig);
    if (isBig) {
        GameState().AddPetChipX(1);
    } else {
        // `AddPetChip` multiplies by the money buff again, on purpose.
        GameState().AddPetChip(std::max<std::int64_t>(Bonus().gBufferMoneyX, 1));
    }
}

void MapDrops::Collect(const RoleItemPtr& item, Vec2 point) {
    GlobalRole& state = GameState();
    const auto sell = [&] {
        state.AddAchievementItem(*item->configToolItem);
        const Vec2 scatter{LookRandom().Range(-0.3f, 0.3f), LookRandom().Range(-0.1f, 0.1f)};
        map.effects.AddWorldScore(point + scatter, state.PayForSale(item->Price()));
    };
    state.AddRoleItemQuick(item, {.onSell = sell});
}

void MapDrops::SettleAll() {
    for (const Ref<PerfabDropItem>& drop : std::exchange(listDrop, {})) {
        if (drop->roleItem) GameState().AddRoleItemQuick(drop->roleItem);
        Discard(drop->Owner());
    }
}

PerfabDropItem& MapDrops::CreateDrop(Vec2 point) {
    return *listDrop.emplace_back(CreateAt(perfabDropItem, *contentDrop, point));
}

void MapDrops::AddWorldChip(Vec2 point, bool isBig) {
    CreateDrop(point).ChipRunToTarget(map.motherShip->Position(), isBig,
                                      [this](PerfabDropItem& drop) { OnEventDropItem(drop); });
}

void MapDrops::OnEventDropItem(PerfabDropItem& drop) {
    if (drop.roleItem) Collect(drop.roleItem, drop.Owner().position);
    std::erase(listDrop, &drop);
}

}  // namespace myriad
