#include "state/roles/role_data.h"

#include <algorithm>

#include "foundation/numbers/rate.h"
#include "state/global_role.h"
#include "state/roles/entry_effects.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

/// The most that critical chance, block, cool-down cut and plain damage reduction reach, per 10000.
constexpr int kRateCap = 8000;
constexpr int kRobotCapPerGod = 500;
constexpr int kHighestRobotCap = 9500;
constexpr float kMillisecondsPerSecond = 1000;

bool IsStacking(const SaveGameAttribute& entry) {
    return entry.toolsAttribute == emToolsAttribute::TC_attack_power_add;
}

int RobotDefence(const BonusTable& bonus) {
    const int percentTaken = bonus.nEvolutionRobotDefence >= 1
                                 ? bonus.nEvolutionRobotDefence
                                 : ConfigDescription::configHome().configRoleData.configRobotSkill.shield;
    return kRateOne - percentTaken * kRatePerPercent;
}

/// Turns a reduction per 10000 into one per `kDefenceOne`. Beyond the cap, each further share of the cap's
/// size closes the remaining gap by the gap's own ratio.
std::int64_t SoftenDefence(std::int64_t rate, int cap) {
    constexpr std::int64_t kOne = RoleAttributes::kDefenceOne;
    std::int64_t defence = std::min<std::int64_t>(rate, cap) * kRateOne;
    for (std::int64_t surplus = rate - cap; surplus > 0; surplus -= cap) {
        const std::int64_t gain = (kOne - defence) * (kOne - defence) / kOne;
        if (gain == 0) break;
        defence += gain;
    }
    return defence;
}

void ApplySets(RoleAttributes& role, const std::vector<RoleItemPtr>& items) {
    std::vector<const ConfigEquipGroup*> seen;
    for (const RoleItemPtr& item : items) {
        const ConfigEquipGroup* set = item->GetEquipGroup();
        if (!set) continue;
        seen.push_back(set);
        const auto worn = std::count(seen.begin(), seen.end(), set);
        if (worn == 2 && set->isEntryTwo()) ApplySetBonus(role, set->entryTwo);
        if (worn == 3 && set->isEntryThree()) ApplySetBonus(role, set->entryThree);
    }
}

/// Which base the role's own rate multiplies: power's rate takes the base that the game-wide rate has raised,
/// life's the base as the levels give it.
enum class OwnRateOf { kRaisedBase, kLevelBase };

/// Raises one attribute by the game-wide rate and the role's own, and returns its total. The game-wide rate
/// reaches the flat additions only when the role has a rate of its own.
BigInteger Total(BigInteger& base, BigInteger& added, const BigInteger& gameRate, const BigInteger& ownRate,
                 OwnRateOf of) {
    const BigInteger levelBase = base;
    if (gameRate > 0) base += ApplyRate(base, gameRate);
    if (ownRate > 0) {
        added +=
            ApplyRate(of == OwnRateOf::kRaisedBase ? base : levelBase, ownRate) + ApplyRate(added, gameRate);
    }
    return base + added;
}

BigInteger AtLeastOne(const BigInteger& value) { return std::max<BigInteger>(value, 1); }

void ApplyStrength(RoleData& role, const BonusTable& bonus) {
    role.role_power_total =
        Total(role.role_power, role.power_add, bonus.bigEvolutionPower + bonus.bigCollectionPower,
              role.bigPowerPercent + role.bigPowerPercent_add, OwnRateOf::kRaisedBase);
    role.role_energy_total =
        Total(role.role_energy, role.energy_add, bonus.bigEvolutionEnergy + bonus.bigCollectionEnergy,
              role.bigEnergyPercent, OwnRateOf::kLevelBase);
    const auto& factors = role.configRoleBase->configAttributeQuality.QualityForLevel(role.role_level());
    role.power = AtLeastOne(ApplyRate(role.role_power_total, factors.PowerGame(role.role_grow())));
    role.energy = AtLeastOne(ApplyRate(role.role_energy_total, factors.EnergyGame(role.role_grow())));
}

void ApplySpeeds(RoleData& role, const BonusTable& bonus) {
    const ConfigRoleBase& kind = *role.configRoleBase;
    role.runSpeedBase = static_cast<float>(RateToFactor(kind.valueBaseSpeed));
    role.runSpeedAdd =
        static_cast<float>(RateToFactor(SaturatingAdd(role.move_speed, bonus.nEvolutionRunSpeed)));
    role.SpeedAttackBase =
        kind.speedAttack + static_cast<float>(role.saveRoleBase->AttackSpeed) / kMillisecondsPerSecond;
    role.AttakSpeed = SaturatingAdd(role.AttakSpeed, bonus.nEvolutionAttackSpeed);
    role.roleAttackSpeedAdd = static_cast<float>(RateToFactor(role.AttakSpeed));
}

}  // namespace

void RoleData::CalculateOnce() {
    const GlobalRole& state = GameState();
    const BonusTable& bonus = state.bonus;
    const bool isRobot = configRoleBase->avatar == RoleBodyAvatar::RBA_robot;
    // The critical values drawn for the role when it joined are its own; a save without them gives no chance
    // and plain critical damage.
    static_cast<RoleAttributes&>(*this) = {
        .role_power = powerLevels.ValueAt(PowerLevel()),
        .role_energy = energyLevels.ValueAt(EnergyLevel()),
        .DoublePercent =
            SaturatingAdd(std::max(saveRoleBase->DoublePercent, 0), bonus.nEvolutionRoleAttackDoublePercent),
        .DoubleValue = SaturatingAdd(std::max(saveRoleBase->DoubleValue, kRateOne),
                                     bonus.nEvolutionRoleAttackDoubleValue),
        .work_DefensePercent = isRobot ? RobotDefence(bonus) : 0,
        .work_SkillTime = bonus.nEvolutionRoleAttackCDTime,
    };

    countedItems.clear();
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        RoleItemPtr item = EffectiveEquip(kind);
        if (!item) continue;
        item->CheckUpgrade();
        ApplyItem(*this, *item);
        countedItems.push_back(std::move(item));
    }
    for (const PetPtr& pet : state.listPetPlay) ApplyPet(*this, *pet);
    ApplySets(*this, countedItems);

    for (int* rate : {&DoublePercent, &work_DefensePerfect, &work_SkillTime})
        *rate = std::min(*rate, kRateCap);
    const int godRobots =
        isRobot ? state.CountRoleGodForKind(static_cast<int>(RoleBodyAvatar::RBA_robot)) : 0;
    work_DefensePercent = SoftenDefence(work_DefensePercent,
                                        std::min(kRateCap + kRobotCapPerGod * godRobots, kHighestRobotCap));
    ApplyStrength(*this, bonus);
    ApplySpeeds(*this, bonus);
}

void RoleData::OneAttacking() {
    bool hasGrown = false;
    for (const RoleItemPtr& item : countedItems) {
        for (SaveGameAttributeExtends& entry : item->saveGameTool->listSaveGameAttribute) {
            if (!IsStacking(entry) || entry.StackBonus() >= entry.int_value) continue;
            const int stepsBefore = entry.StackSteps();
            entry.value_save = SaturatingAdd(entry.value_save, 1);
            hasGrown |= entry.StackSteps() != stepsBefore;
        }
    }
    if (!hasGrown) return;
    GameState().Calculate();
    GameState().LookExtendsAttribute = true;
}

}  // namespace myriad
