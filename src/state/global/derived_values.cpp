/*
 * Rebuilds the values that follow from the save and the tables: bonuses, role totals, collection
 * counts and package size. Calculate is the entry point and runs the steps in a fixed order, since
 * roles add to the fresh bonus and the totals are read from roles already calculated. The Apply
 * overloads translate table kinds into bonus fields. Buff sums are the exception: SumBuffs owns
 * them and they are carried through unchanged.
 */
#include "state/global_role.h"

#include "foundation/numbers/rate.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

// Adds instead of assigning, because several cards and group rows can feed the same field.
void Apply(CollectionBonus& bonus, ValueCollection kind, std::int64_t value) {
    switch (kind) {
        using enum ValueCollection;
        case VC_Power_Percent: bonus.bigCollectionPower += value; break;
        case VC_Energy_Percent: bonus.bigCollectionEnergy += value; break;
        case VC_Money_Percent: bonus.bigCollectionMoney += value; break;
        case VC_Double_Value: bonus.nCollectionDoubleValue += value; break;
        case VC_Jump: bonus.nCollectionJump += value; break;
        case VC_None: break;
    }
}

void Apply(CollectionBonus& bonus, const RoleCollectionGroup& group) {
    const ConfigCollectionGroupValue* row = group.ValueGroup();
    // A group row of the double value kind is left out here; that bonus comes from single cards
    // alone.
    if (row && row->kind != ValueCollection::VC_Double_Value) Apply(bonus, row->kind, row->value);
    for (const RoleCollectionPtr& card : group.listCollections) {
        // A card without a current level row contributes nothing.
        if (const auto* level = card->NowCollectionPrice())
            Apply(bonus, card->collectionItem->kind, level->value);
    }
}

// Assigns instead of adding, so a field holds the value of one node. If two active nodes shared a
// kind, the one whose name sorts last in mapEvolutionRole would win.
void Apply(RoleTreeBonus& bonus, const RoleEvolution& node) {
    const int v = node.ValueLevel();
    // Two forms of one value: integer fields keep the raw rate v, while the float fields for times
    // and radii take it converted to a factor.
    const auto real = static_cast<float>(RateToFactor(v));
    switch (node.config()->kind) {
        using enum emEvolutionRoleClass;
        case ERC_Power_Percent: bonus.bigEvolutionPower = v; break;
        case ERC_Energy_Percent: bonus.bigEvolutionEnergy = v; break;
        case ERC_Run_Speed_Percent: bonus.nEvolutionRunSpeed = v; break;
        case ERC_Attack_Speed_Percent: bonus.nEvolutionAttackSpeed = v; break;
        case ERC_Attack_Double_value: bonus.nEvolutionRoleAttackDoubleValue = v; break;
        case ERC_Attack_Double_Percent: bonus.nEvolutionRoleAttackDoublePercent = v; break;
        case ERC_Attack_CD_Time: bonus.nEvolutionRoleAttackCDTime = v; break;
        // The index is the map's position in aryEvolutionMapDefence: fire 0, forest 1, desert 2,
        // ice 3. Readers of the array must use the same order.
        case ERC_Map_Fire_Hurt: bonus.aryEvolutionMapDefence[0] = v; break;
        case ERC_Map_Forest_Hurt: bonus.aryEvolutionMapDefence[1] = v; break;
        case ERC_Map_Desert_Hurt: bonus.aryEvolutionMapDefence[2] = v; break;
        case ERC_Map_Ice_Hurt: bonus.aryEvolutionMapDefence[3] = v; break;
        case ERC_Brave_Attack: bonus.nEvolutionBraveAttackAdd = v; break;
        case ERC_Brave_Skill_Time: bonus.fEvolutionBraveSkillTime = real; break;
        case ERC_Flower_Bullets: bonus.nEvolutionFlowerBulletDivides = v; break;
        case ERC_Flower_Skill: bonus.nEvolutionFlowerSkill = v; break;
        case ERC_Flower_Skill_Radius: bonus.fEvolutionFlowerSkillRadius = real; break;
        case ERC_Robot_Skill_Radius: bonus.fEvolutionRobotSkillRadius = real; break;
        case ERC_Robot_Defence: bonus.nEvolutionRobotDefence = v; break;
        case ERC_Hunter_Line_Count: bonus.nEvolutionHunterLineCouns = v; break;
        case ERC_Hunter_Robot_Power: bonus.nEvolutionHunteRobotPower = v; break;
        case ERC_Role_Double_Power_Value: bonus.bigEvolutionDoublePowerValue = v; break;
    }
}

// Assigns like the role version, so one node sets each field. Some kinds need the node's level as
// well as its value.
void Apply(HomeTreeBonus& bonus, const HomeEvolution& node) {
    const int v = node.ValueLevel();
    switch (node.config()->kind) {
        using enum emEvolutionHomeClass;
        case EHC_Shield_Percent: bonus.nEvolutionShieldHP = v; break;
        case EHC_Relife: bonus.nEvolutionRelife = v; break;
        case EHC_Boss_Hurt: bonus.nEvolutionBossHurt = v; break;
        case EHC_Count_People: bonus.nEvolutionTeams = v; break;
        case EHC_Quality_Role: bonus.nEvolutionRoleLevel = v; break;
        // Stored one higher than the node's value, so a value of 0 gives an intensity of 1 and 3
        // gives 4. CalculateEvolution multiplies by this and raises anything lower to 1.
        case EHC_Game_Intensity: bonus.nEvolutionGameIntensity = SaturatingAdd(v, 1); break;
        case EHC_Money_Offline: bonus.nEvolutionOfflinePercent = v; break;
        case EHC_Time_Offline: bonus.nEvolutionOfflineTime = v; break;
        case EHC_Role_Grow: bonus.nEvolutionRoleGrow = v; break;
        case EHC_Monster_Drop_Percnet: bonus.nEvolutionDropPercent = v; break;
        case EHC_Honters_Amount: bonus.nEvolutionHontersAmount = v; break;
        case EHC_Package_CountMax: bonus.nEvolutionPackageCount = v; break;
        case EHC_Home_Attack_Power: bonus.nEvolutionHomeAttakPower = v; break;
        case EHC_Home_Attack_Radius_:
            bonus.nEvolutionHomeAttakRadius = v;
            // The level is kept beside the value, because the value alone does not tell how far
            // the node has been raised.
            bonus.nLevelEvolutionHomeAttakRadius = node.Level();
            break;
        case EHC_Home_Attack_Begin_:
            bonus.nEvolutionHomeAttakBegin = v;
            bonus.nLevelEvolutionHomeAttakBegin = node.Level();
            break;
        case ERC_Pet_Eggs_Counts: bonus.nEvolutionPetEggsCount = v; break;
        case ERC_Pet_Counts: bonus.nEvolutionPetCount = v; break;
        case ERC_Equip_GroupB: bonus.nEvolutionEquipGroupB = v; break;
        case ERC_Fly_MapStart:
            // Worked out from the level directly rather than from ValueLevel: level 3 with an
            // int_value of 50 starts a new run from 150. InitEvolution passes the result on to the
            // save.
            bonus.nEvolutionFlyStartMap = SaturatingMultiply(node.Level(), node.config()->int_value);
            break;
        case ERC_Fly_LoadLevel: bonus.nEvolutionFlyLoadLevel = v; break;
        case ERC_Fly_Recovery: bonus.nEvolutionFlyRecovery = v; break;
        case ERC_Fly_JumpScore: bonus.nEvolutionFlyJumpScore = v; break;
        case ERC_Fly_Auto: bonus.nEvolutionFlyAuto = v; break;
        // These kinds set no bonus field.
        case EHC_Monster_Box:
        case EHC_Monster_Box_time: break;
    }
}

}  // namespace

// Call this after a change to roles, nodes, cards or pets that affects bonuses. It can be repeated
// freely, as each derived sum starts again from its base value.
void GlobalRole::Calculate() {
    listPetPlay = saveGameCultivation().PetsInPlay();
    // Must come before the role loop: it clears jumpMap, and otherwise every call would add the
    // roles' jumps on top of the previous ones.
    DataEvolution();
    for (const RoleDataPtr& role : listRoleData) {
        role->CalculateOnce();
        bonus.jumpMap = SaturatingAdd(bonus.jumpMap, role->jumpMap);
    }
    // Reads the levels and weapon percentages of the roles, so it has to follow their
    // CalculateOnce.
    TotalAttribute();
    CountOwnCollection();
    Reload();

    SaveAchievement& record = dataSave.saveAchievement;
    // Records rise and never fall here, even when the current totals drop.
    record.powerLevelTotalMax = std::max<std::int64_t>(record.powerLevelTotalMax, totals.TotalPowerLevel);
    record.energyLevelTotalMax = std::max<std::int64_t>(record.energyLevelTotalMax, totals.TotalEnergyLevel);
    // Posted last, so that whoever listens finds bonus, totals and countPackage up to date.
    Host().PostRoleAttribute();
}

void GlobalRole::DataEvolution() {
    // Copies the buff part out, resets the whole of bonus and puts the copy back. Without it the
    // buff sums would be zero until the next SumBuffs.
    const BuffBonus buffs = bonus;
    bonus = {buffs};
    for (const auto& group : listCollectionGroup) {
        // The group is loaded before Apply reads its value row.
        group->load();
        Apply(bonus, *group);
    }
    for (const auto& [name, node] : mapEvolutionRole) {
        // Role nodes count from level 1. The home loop below has no such check, so an active home
        // node at level 0 is applied too, which matters for fields such as intensity that add one.
        if (node->Level() >= 1 && node->IsActive()) Apply(bonus, *node);
    }
    for (const auto& [name, node] : mapEvolutionHome) {
        if (node->IsActive()) Apply(bonus, *node);
    }
}

void GlobalRole::TotalAttribute() {
    totals = {};
    for (const RoleDataPtr& role : listRoleData) {
        totals.TotalPowerLevel += role->PowerLevel();
        totals.TotalEnergyLevel += role->EnergyLevel();
        totals.TotalAgileLevel += role->AgileLevel();
        totals.TotalWeaponPercent = SaturatingAdd(totals.TotalWeaponPercent, role->TotalWeaponPercent());
        for (std::size_t i = 0; i < totals.WeaponPercent.size(); ++i) {
            totals.WeaponPercent[i] = SaturatingAdd(totals.WeaponPercent[i], role->WeaponPercent[i]);
        }
        // Counted per avatar, which CountRoleGodForKind later uses as the index.
        if (role->isGodRole()) ++totals.CountRoleGod[static_cast<int>(role->configRoleBase->avatar)];
    }
    totals.TotalLevel = totals.TotalPowerLevel + totals.TotalEnergyLevel + totals.TotalAgileLevel;
}

void GlobalRole::Reload() {
    // Table size plus evolution bonus; CountFreePackages measures the room left against it, so it
    // must run after DataEvolution.
    countPackage =
        ConfigDescription::configHome().configRoleData.count_package + bonus.nEvolutionPackageCount;
}

int GlobalRole::CountRoleGodForKind(int kind) const {
    // A kind outside the array counts as 0 instead of being read.
    return HasIndex(totals.CountRoleGod, kind) ? totals.CountRoleGod[kind] : 0;
}

}  // namespace myriad
