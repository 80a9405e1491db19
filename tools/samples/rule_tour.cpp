/*
 * Calls the state's rules one after another and drops nearly every result, since what matters is
 * that each call returns. `TourRules` first starts the buffs and runs one update at a fixed time,
 * then goes through the team, the package, the pets and the longer-term progress. All parts share
 * the one state and change it as they go, so a later part meets whatever the earlier ones left
 * behind.
 */
#include "samples/rule_tour.h"

#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

void Tour(RoleItem& item) {
    item.BaseName();
    item.FormatDescribeBase();
    // The end is inclusive: when `countEntrys` returns 2, the indexes asked for are 0, 1 and 2,
    // and an item without entries still gets one call.
    for (int i = 0; i <= item.countEntrys(); ++i) item.FormatDescribeExtends(i);
    item.Compare(item);
    item.CheckLock();
    item.UpgradeLevel();
    item.DoUpgradeLevel();
    item.Merge();
}

void TourTeam(GlobalRole& state) {
    state.switchUpgrade = 10;
    state.CalculateTotalPrice(true);
    for (const RoleDataPtr& role : state.listRoleData) {
        role->FormatStarNameQuality();
        role->OneAttacking();
        for (int kind = 0; kind < kEquipKinds; ++kind) {
            // An empty slot gives null and is passed over.
            if (const RoleItemPtr item = role->EffectiveEquip(kind)) Tour(*item);
        }
        role->SwitchIndexEquip();
    }
    state.scoreHire();
    for (const auto& offer : state.dataSave.saveNewRole.listNewRoles) {
        SaveRoleBase hired;
        hired.Copy(*offer);
        state.AddNewRole(hired);
    }
    // A lone role stays, so the team is never emptied here. It waits until the loops are done,
    // because a role must not leave `listRoleData` while the list is being walked.
    if (state.listRoleData.size() > 1) state.DeleteRole(state.Captain());
}

void TourPackage(GlobalRole& state) {
    for (const RoleItemPtr& item : state.gameRolePackage.trees) {
        state.isAutoSell(*item);
        Tour(*item);
        item->NewBuildEntry();
    }
    // Sorting and adding wait for the end of the loop, as either may reorder or grow the list that
    // it walks.
    state.gameRolePackage.Sort();
    const ConfigToolItem& base = ConfigDescription::configPackage().configTools.trees.back();
    // The last tool gives its own name if it has nothing below it, and otherwise the name of its
    // last child.
    state.AddRoleItemQuick(base.trees.empty() ? base.name : base.trees.back().name);
}

void TourPets(GlobalRole& state, DateTime now) {
    SaveGameCultivation& record = state.saveGameCultivation();
    for (const PetPtr& pet : record.listCultivationPet) {
        for (const SaveEntryPet& entry : pet->listEntrys) entry.FormatDescribe();
        pet->OutputSeconds();
        pet->UpLevel();
        record.PlayPet(pet);
    }
    for (const auto& egg : record.listCultivationPetEgg) egg->timeOver();
    record.UpdatePetMoney(1, 1, now);
    state.AddPetCount(0, 1);
    state.CountPet();
    state.AddPetChipX(1);
    state.AddDicesAD(1);
    state.AddGameBox(state.saveGameExplore().idxTreasureChest, 1);
}

void TourProgress(GlobalRole& state) {
    for (const auto& [name, node] : state.mapEvolutionRole) node->Pirce();
    for (const auto& [name, node] : state.mapEvolutionHome) node->Pirce();
    for (const auto& group : state.listCollectionGroup) {
        group->ValueString();
        for (const RoleCollectionPtr& card : group->listCollections) {
            if (card->CanUpgrade()) card->RandomUpgrade();
        }
    }
    for (const auto& group : state.roleAchievement.listRoleAchievements) group->CanUp();
    state.MissionMapFire(1);
    state.dataSave.saveMission.isComplete();
    state.dataSave.saveMission.loadMission();
    state.AddMoney(state.DoubleValueMoney());
    state.AddScore(state.DoubleValueScore(state.secondsScore()));
    state.dataSave.loadSave.Again();
    state.NextGameWave(1 + state.GetJumpMap());
    state.CalculateEvolution(true);
    state.InitEvolution();
}

}  // namespace

void TourRules(GlobalRole& state) {
    // Five minutes after the default time of `LateSaveOptions`, so buffs and eggs that started
    // then have been running for 300 seconds.
    const DateTime now(2026, 3, 20, 12, 5);
    state.initRoleBuff(now);
    for (const auto& name : ConfigDescription::configHome().configAD.buffADNames)
        state.AddOneBuffer(name, now.ToTicks());
    state.Update(now.ToTicks());
    state.SumBuffs();
    TourTeam(state);
    TourPackage(state);
    TourPets(state, now);
    TourProgress(state);
}

}  // namespace myriad
