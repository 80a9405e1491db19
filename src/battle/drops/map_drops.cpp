/*
 * Rolls the equipment and fragments a monster leaves and flies them to the ship. An item goes from
 * RandDropItem through CreateDrop into flight and is booked by Collect only when it lands. A
 * fragment is credited at the roll, so its flight is only for show. Both kinds wait in listDrop,
 * which lets SettleAll book items that have not landed yet.
 */
#include "battle/drops/map_drops.h"

#include "battle/battle_rules.h"
#include "battle/drops/perfab_drop_item.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/core/random.h"

namespace myriad {

// Call this once before the first roll: WeightDropPercentLast starts at 0, so a team bonus of 0
// would look unchanged to RandDropItem and no pool would be built.
void MapDrops::ReloadRandomEquip() {
    WeightDropPercentLast = GameState().totals.TotalWeaponPercent;
    pool.emplace(map.MapLevelNow);
}

RoleItemPtr MapDrops::RandDropItem() {
    if (GameState().totals.TotalWeaponPercent != WeightDropPercentLast) ReloadRandomEquip();
    RoleItemPtr item = pool->Draw();
    if (item) item->CheckLock();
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
    // The lambda refers to locals of this call, so it has to run before Collect returns.
    state.AddRoleItemQuick(item, {.onSell = sell});
}

void MapDrops::SettleAll() {
    // The exchange empties listDrop first, so the loop walks a list of its own. These drops never
    // reach their callback, and items are booked without the floating essence.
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
    // Only the list entry goes here; PerfabDropItem::Close discards the object after this callback
    // returns.
    std::erase(listDrop, &drop);
}

}  // namespace myriad
