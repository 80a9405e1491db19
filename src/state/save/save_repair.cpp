/*
 * Forces a loaded save, in place, into ranges that the game can compute with. A first generic pass
 * walks the described members of the whole tree, removes null list elements and trims extreme
 * numbers. The `Repair` overloads then apply narrower bounds field by field, some of them read
 * from the config tables. They rely on the first pass and dereference list elements without
 * checking, so `RepairSave` must keep that order.
 */
#include "state/save/save_repair.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "foundation/json/json_adapters.h"
#include "state/progress/role_collection.h"
#include "state/save/save_fields.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

// Each bound lies far beyond what play reaches, yet keeps sums from overflowing and powers affordable.
constexpr int kMaxInt = 1'000'000'000;
constexpr std::int64_t kMaxInt64 = std::int64_t{1} << 62;
constexpr std::int64_t kMaxCount = 1'000'000'000'000'000;
/// As many as a save is read with.
constexpr int kMaxDigits = kMostReadDigits;
constexpr int kMaxMapLevel = 10'000'000;
constexpr int kMaxLevel = 100'000;
/// For merges and reforges, which are exponents.
constexpr int kMaxExponent = 10'000;
constexpr int kMaxDays = 1'000'000;
constexpr int kMaxBoardSteps = 1000;
constexpr int kMaxBoardPoints = 100'000'000;
constexpr int kMaxAttackDelayMilliseconds = 60'000;
constexpr double kMaxPlaySeconds = 1e10;

constexpr int kTopGameSpeed = 3;
// A role's kind is its avatar + 1, hence the 1 here.
constexpr int kLastRoleKind = static_cast<int>(RoleBodyAvatar::RBA_hunter) + 1;

// `type_identity_t` leaves the deduction of T to `value` alone, so an int64 field accepts int
// bounds. `std::clamp` is undefined when the upper bound is below the lower one; raising it to
// `min` makes such a call yield `min`.
template <class T>
void Bound(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    value = std::clamp(value, min, std::max(min, max));
}

/// Brings each value between 0 and `max`.
template <class... Values>
void Limit(std::int64_t max, Values&... values) {
    ((values = static_cast<Values>(std::clamp<std::int64_t>(values, 0, std::max<std::int64_t>(max, 0)))),
     ...);
}

// Big numbers get only a lower bound here, as `Tidy` has already cut their length.
template <class... Values>
void RaiseToZero(Values&... values) {
    ((values = std::max<BigInteger>(values, 0)), ...);
}

/// Walks the whole tree: drops the nulls from lists and leaves every number room to grow.
struct Tidy {
    // This overload and the next two are exact matches that win over the template below, which is
    // how the walk ends at a number. Negative values survive here; the fields that must not be
    // negative are raised later.
    void operator()(int& value) const { Bound(value, -kMaxInt, kMaxInt); }
    void operator()(std::int64_t& value) const { Bound(value, -kMaxInt64, kMaxInt64); }
    void operator()(BigInteger& value) const {
        // 10^n - 1 is the largest number of n digits, so an oversized value keeps its sign and
        // becomes all nines: with a limit of 3 digits, -12345 would turn into -999.
        if (value.DigitCount() > kMaxDigits) value = value.Sign() * (BigInteger::Pow(10, kMaxDigits) - 1);
    }

    template <class T>
    void operator()(std::vector<std::shared_ptr<T>>& list) const {
        // Nulls go first because the loop dereferences each element. Only vectors lose them: in a
        // fixed array such as `roleGameTools` a null marks an empty slot, and the array takes the
        // generic path below.
        std::erase(list, nullptr);
        for (const auto& element : list) (*this)(*element);
    }

    // Picks the way down by the shape of the type: described structs by member, containers by
    // element, optionals and pointers by content if they hold any. What fits none of these, such
    // as a bool, an enum or a floating-point number, is left untouched.
    template <class T>
    void operator()(T& value) const {
        using namespace boost::describe;
        // `mod_inherited` is needed to reach the base members of `SaveGameAttributeExtends`, such
        // as its rolled value.
        if constexpr (has_describe_members<T>::value) {
            boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
                [&](auto field) { (*this)(value.*field.pointer); });
        } else if constexpr (requires { value.begin(); }) {
            for (auto& element : value) (*this)(element);
        } else if constexpr (requires { *value; }) {
            if (value) (*this)(*value);
        }
    }
};

void Repair(SaveGameBase& base) {
    RaiseToZero(base.money, base.evolution, base.evolutionOffline, base.secondsMoney);
    Limit(kMaxInt64, base.secondsScore, base.secondsEvolution);
    Limit(kMaxMapLevel, base.gameWave);
    Limit(kMaxDays, base.sign, base.signMax);
}

// Only the extra entries have their attack counts raised to 0 or more; the base entry keeps just
// the wide bounds of `Tidy`.
void Repair(SaveGameTool& tool) {
    Limit(kMaxLevel, tool.level);
    Limit(kMaxExponent, tool.upgrade, tool.clear);
    for (auto& entry : tool.listSaveGameAttribute) Limit(kMaxInt, entry.value_save);
}

/// For a hired role and for a candidate.
template <class Role>
void RepairTraits(Role& role) {
    const ConfigRoleData& table = ConfigDescription::configHome().configRoleData;
    // The kind is settled first because the attack speed's lower bound is read from its row.
    if (role.kind < 0 || role.kind > kLastRoleKind) role.kind = 0;
    Limit(kMaxLevel, role.level, role.grow);
    // A role may be as fast as its kind's range allows, and 0 is always admitted: a range from
    // -200 gives a lower bound of -200, one from 50 gives 0.
    const int fastest = std::min(table.RoleBaseForKind(role.kind).AttackSpeedRange.min, 0);
    Bound(role.AttackSpeed, fastest, kMaxAttackDelayMilliseconds);
}

void Repair(SaveGameRole& team) {
    // Surplus roles are cut from the end of the list, so the earliest ones stay.
    if (std::ssize(team.listRoleBase) > ConfigRoleData::MaxRoleCount)
        team.listRoleBase.resize(ConfigRoleData::MaxRoleCount);
    // A table that allows more than `kMaxLevel` raises the limit, so that levels gained by its
    // rules are not cut on load.
    const int topLevel = std::max(kMaxLevel, ConfigDescription::configHome().configRoleData.power_level_max);
    for (const auto& role : team.listRoleBase) {
        RepairTraits(*role);
        Limit(topLevel, role->power_level, role->energy_level, role->agile_level);
        // An unknown set falls back to the first one; clamping would have picked the last for a
        // large index.
        if (role->indexEquip < 0 || role->indexEquip >= kEquipSets) role->indexEquip = 0;
        for (const auto& tool : role->roleGameTools) {
            // An unworn slot is null, even after the first pass.
            if (tool) Repair(*tool);
        }
    }
}

void Repair(SaveGameRolePackage& package) {
    for (const auto& tool : package.trees) Repair(*tool);
    Limit(kMaxExponent, package.upgrademax, package.LockQualityLevel);
}

void Repair(SaveNewRole& offers) {
    Limit(kMaxInt, offers.countHire);
    for (const auto& offer : offers.listNewRoles) {
        RepairTraits(*offer);
        // Kind 0 is the default role, which is never offered, so a candidate that ended up there
        // becomes the first avatar.
        offer->kind = std::max(offer->kind, 1);
    }
}

void Repair(SaveAchievement& record) {
    Limit(kMaxMapLevel, record.mapLevelMax, record.mapLevelMaxA);
    Limit(kMaxCount, record.countAD, record.countADHome, record.countADOneDay);
    // `Tidy` passes over floating-point numbers, so this is the field's only bound.
    Bound(record.TotalGameTime, 0, kMaxPlaySeconds);
}

void Repair(SaveGameExplore& board) {
    const ConfigGameExploreConfig& table = ConfigDescription::configGameExplore().GameExploreConfig;
    // The table itself decides which chest kinds exist; an index without a row starts again at 0.
    if (!table.indexTreasureChest(board.idxTreasureChest)) board.idxTreasureChest = 0;
    // The pending steps and the score may be negative, so both are bounded on either side of 0.
    Bound(board.dice, -kMaxBoardSteps, kMaxBoardSteps);
    Bound(board.score, -kMaxBoardPoints, kMaxBoardPoints);
    Limit(kMaxInt, board.diceAD, board.games, board.gameDoubleAD, board.lookADs, board.steps_score,
          board.base_steps_score, board.steps_money, board.base_steps_money, board.bet_score_dice,
          board.gameEventValue);
    for (std::int64_t& chests : board.countTreasureChest) Limit(kMaxInt, chests);
}

void Repair(SaveGameCultivation& pets) {
    // `chipS` must be bounded before the next limit is computed from it. With `chipS` at
    // `kMaxCount` - 7, at most 7 / 3 = 2 big fragments remain, and the 6 ordinary ones they are
    // worth still fit.
    Limit(kMaxCount, pets.chipS, pets.pet_enginer, pets.pet_enginer_seconds);
    // The load goes on to convert the big fragments, and the sum must keep the bound too.
    Limit((kMaxCount - pets.chipS) / SaveGameCultivation::kChipsPerChipX, pets.chipX);
    RaiseToZero(pets.pet_money, pets.pet_money_seconds);
    for (std::int64_t& eggs : pets.counts) Limit(kMaxInt, eggs);
    for (const PetPtr& pet : pets.listCultivationPet) {
        Limit(kMaxLevel, pet->level, pet->playd, pet->annex, pet->money);
        for (SaveEntryPet& entry : pet->listEntrys) Limit(kMaxLevel, entry.level);
    }
}

void Repair(SaveEvolution& evolution) {
    for (const auto& node : evolution.treesEvolutionRole) Limit(kMaxLevel, node->level);
    for (const auto& node : evolution.treesEvolutionHome) Limit(kMaxLevel, node->level);
    // `kMapPoints` itself is a valid value, so the test is for greater, not for equal.
    if (evolution.mapPoint < 0 || evolution.mapPoint > SaveEvolution::kMapPoints) evolution.mapPoint = 0;
}

void Repair(SaveCollection& collection) {
    for (const auto& card : collection.listCollections) {
        Limit(kMaxLevel, card->level, card->countFails);
        Limit(RoleCollection::kMaxChips, card->chip);
    }
}

void Repair(SaveMission& missions) {
    // A mission without a row can never be complete, so keeping it would stop
    // `SaveMission::isComplete` from ever becoming true for the list.
    std::erase_if(missions.listMissions, [](const auto& mission) { return !mission->configMissionItem(); });
    for (const auto& mission : missions.listMissions) Limit(kMaxInt, mission->value);
    // `days` may still lie past the table's end here; `nowMissionDay` wraps it on first use.
    Limit(kMaxDays, missions.days, missions.count, missions.countAD);
}

/// No zone lies further than this from UTC, in seconds.
constexpr std::int64_t kFurthestZone = 18 * 3600;

void Repair(SaveZone& zone) {
    // A zone without an offset stays without one; 18 hours are 64800 seconds either way.
    if (zone.offset) Bound(*zone.offset, -kFurthestZone, kFurthestZone);
    for (SaveZoneChange& change : zone.changes) Bound(change.offset, -kFurthestZone, kFurthestZone);
}

void Repair(SaveOfflineOffer& offer) {
    Limit(kMaxInt, offer.tickOffline);
    RaiseToZero(offer.offlineMoney, offer.offlineScore, offer.offlineEvolution);
}

}  // namespace

void RepairSave(DataSave& save) {
    // Must run before the rest, which neither expects null list elements nor checks for them.
    Tidy{}(save);
    Repair(save.saveGameBase);
    Repair(save.saveGameRole);
    Repair(save.package);
    Repair(save.saveNewRole);
    Repair(save.saveAchievement);
    Repair(save.saveSimGame.saveGameExplore);
    Repair(save.saveSimGame.saveGameCultivation);
    Repair(save.saveEvolution);
    Repair(save.saveCollection);
    Repair(save.saveMission);
    Limit(kMaxDays, save.saveSignBoard.lookCountMoney, save.saveSignBoard.lookCountScore);
    Limit(kMaxLevel, save.saveHeadhunter.value_star, save.saveHeadhunter.value_quality);
    Limit(kMaxMapLevel, save.saveAutoFly.autoFly);
    Limit(kTopGameSpeed, save.saveAutoFly.speed);
    Repair(save.offlineOffer);
    Repair(save.zone);
}

}  // namespace myriad
