/*
 * Decides which achievement steps can be claimed and pays for them. RoleAchievement::init builds
 * the groups from the table and indexes their steps by name, so it has to run before
 * AddRoleAchievement can find one. Progress is read from the global state at each call and never
 * stored here; what a step itself keeps is whether it is owned. A group offers its steps in table
 * order, one at a time.
 */
#include "state/progress/role_achievement.h"

#include "foundation/numbers/arithmetic.h"
#include "state/global_role.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {

std::optional<BigInteger> RoleAchievementItem::Progress() const {
    const GlobalRole& state = GameState();
    const SaveAchievement& record = state.saveAchievement();
    // Selects the quality, star level or character to count; the other kinds ignore it.
    const auto counted = static_cast<int>(itemAchievement->int_value2);
    switch (group->groupAchievement->kind) {
        using enum emAchievementKind;
        case AK_TotalMoney: return record.moneyTotal;
        case AK_TotalAttributeLevel: return state.totals.TotalLevel;
        case AK_TotalPowerLevel: return state.totals.TotalPowerLevel;
        case AK_TotalEnergyLevel: return state.totals.TotalEnergyLevel;
        case AK_TotalAgileLevel: return state.totals.TotalAgileLevel;
        case AK_TotalEquip: return record.TotalEquips;
        case AK_TotalEquipQuality: return state.GetTotalEquipsQuality(counted);
        case AK_TotalPeople: return record.TotalRole;
        case AK_TotalPeopleQuality: return state.GetRoleQualityAmount(counted);
        case AK_TotalPeopleCharacter: return state.GetRoleCharacterAmount(counted);
        case AK_TotalDismiss: return record.TotalRoleDismiss;
        case AK_GameTime: return TruncateToInt64(record.TotalGameTime);
        case AK_GameDays: return record.timeGameDays;
        case AK_LookAD: return record.countAD;
        case AK_CollectionCount: return state.CountsOwnCollection;
        case AK_CollectionLevel: return state.StarsOwnCollection;
        case AK_GameCount: return record.countDicesExplore;
        case AK_TotalBoxForGame: return record.countBoxExplore;
        case AK_PetGameLevelMaxCounts: return record.countMaxLevelPets;
        case AK_CountPetEggs: return record.countPetEggs;
        case AK_CountPetReleases: return record.countPetReleases;
        case AK_GameMapLevel: return state.mapLevelMax();
        // No value instead of 0, so that CanUp refuses an unknown kind even when its target is 0.
        default: return std::nullopt;
    }
}

BigInteger RoleAchievementItem::Target() const {
    const bool isMoney = group->groupAchievement->kind == emAchievementKind::AK_TotalMoney;
    return isMoney ? itemAchievement->bigValue : itemAchievement->int_value;
}

bool RoleAchievementItem::CanUp() const {
    if (own) return false;
    const std::optional<BigInteger> progress = Progress();
    // Reaching the target exactly is enough: 100 of 100 can be claimed.
    return progress && *progress >= Target();
}

RoleAchievementGroup::RoleAchievementGroup(const GroupAchievement& row) : groupAchievement(&row) {
    // Steps hold plain pointers to this group and to their rows, so the group must not move and
    // the table must outlive it. RoleAchievement keeps its groups behind shared pointers, so
    // growth of its list leaves them in place.
    for (const ItemAchievement& step : row.trees) {
        listRoleAchievementItem.push_back(
            std::make_shared<RoleAchievementItem>(RoleAchievementItem{this, &step}));
    }
}

RoleAchievementItemPtr RoleAchievementGroup::LastRoleAchievementItem() const {
    for (const RoleAchievementItemPtr& step : listRoleAchievementItem) {
        if (!step->own) return step;
    }
    // With each step owned this gives the last one, whose CanUp is false, so the group then has
    // nothing to claim. The result is null only for a group without steps.
    return EndRoleAchievementItem();
}

RoleAchievementItemPtr RoleAchievementGroup::EndRoleAchievementItem() const {
    return listRoleAchievementItem.empty() ? nullptr : listRoleAchievementItem.back();
}

bool RoleAchievementGroup::CanUp() const {
    const RoleAchievementItemPtr step = LastRoleAchievementItem();
    return step && step->CanUp();
}

void RoleAchievement::init() {
    // Built on the first call only; later calls keep the same step objects and just clear their
    // ownership.
    if (listRoleAchievements.empty()) {
        for (const GroupAchievement& row : ConfigDescription::configCollection().configAchievement.trees) {
            listRoleAchievements.push_back(std::make_shared<RoleAchievementGroup>(row));
            for (const auto& step : listRoleAchievements.back()->listRoleAchievementItem) {
                mapRoleAchievements[step->itemAchievement->name] = step;
            }
        }
    }
    for (const auto& [name, step] : mapRoleAchievements) step->own = false;
    ownRoleAchievements.clear();
}

// Does not test CanUp, so checking the progress is up to the caller. A result of 0 does not mean
// failure: it also comes from a step without essence and from loading.
std::int64_t RoleAchievement::AddRoleAchievement(const std::string& name, bool loading) {
    const RoleAchievementItemPtr step = ValueOrDefault(mapRoleAchievements, name);
    // An unknown name or a repeated claim changes nothing, so a step pays once at most until init
    // clears it.
    if (!step || step->own) return 0;
    step->own = true;
    ownRoleAchievements.push_back(name);
    const std::int64_t essence = step->itemAchievement->score;
    // While loading, the step is marked and listed as owned but not paid, or its essence would be
    // granted again with each load.
    if (loading || essence <= 0) return 0;
    GameState().AddScore(essence);
    return essence;
}

}  // namespace myriad
