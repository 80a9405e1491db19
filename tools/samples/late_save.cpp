/*
 * Fills a game state with what a long-time player would have: upgraded nodes, cards, a team with
 * full equipment, pets and a history. BuildLateSave starts from an empty state and calls the
 * helpers in turn, and they write partly through the state's own methods and partly straight into
 * its save records. It ends by adopting its own snapshot. Choices are drawn at random, so the
 * result depends on the state of the random source.
 */
#include "samples/late_save.h"

#include "state/global_role.h"
#include "tables/config_description.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

/// A fully upgraded item of one class, of any quality and tier.
RoleItemPtr DrawItem(const GlobalRole& state, int kind) {
    // Collects the base items of the class and their tiers in one list, so each row is equally
    // likely. A test item is left out together with its tiers. The list must not end up empty, as
    // the draw is dereferenced unchecked.
    std::vector<const ConfigToolItem*> rows;
    for (const ConfigToolItem& base : ConfigDescription::configPackage().configTools.trees) {
        if (base.isTest || static_cast<int>(base.kind) != kind) continue;
        rows.push_back(&base);
        for (const ConfigToolItem& tier : base.trees) rows.push_back(&tier);
    }
    RoleItemPtr item = state.CreateRoleItem(**DrawEvenly(rows));
    item->BuildEntry();
    while (item->CanUpgrade()) item->DoUpgradeLevel();
    return item;
}

void BuyNodes(GlobalRole& state) {
    // Half of the highest level, but at least 1: a node with 5 levels gets 2, and a node with a
    // single level gets 1 instead of 0.
    const auto raise = [](const auto& node) { node->save->level = std::max(node->LevelMax() / 2, 1); };
    const ConfigEvolutionTree& trees = ConfigDescription::configEvolution().configEvolution;
    for (const auto& row : trees.treesRoles) raise(state.CreateRoleEvolution(row.key));
    for (const auto& row : trees.treesHome) {
        const auto node = state.CreateHomeEvolution(row.key);
        raise(node);
        // Nodes of these kinds go to their full level instead of half. This runs before the team,
        // the items and the pets are added.
        const bool addsRoom = row.kind == emEvolutionHomeClass::EHC_Count_People ||
                              row.kind == emEvolutionHomeClass::EHC_Package_CountMax ||
                              row.kind == emEvolutionHomeClass::ERC_Pet_Counts ||
                              row.kind == emEvolutionHomeClass::ERC_Equip_GroupB;
        if (addsRoom) node->save->level = std::max(node->LevelMax(), 1);
    }
}

void CollectCards(GlobalRole& state) {
    for (const auto& group : state.listCollectionGroup) {
        for (const RoleCollectionPtr& card : group->listCollections) {
            card->AddChip(RuleRandom().Range(1, 500));
            // A card with 7 values is set to level 3.
            card->SetLevel(std::ssize(card->collectionItem->values) / 2);
        }
    }
}

void HireTeam(GlobalRole& state, const LateSaveOptions& options) {
    const auto& kinds = ConfigDescription::configHome().configRoleData.listRole;
    const DescriptionAttributeConfig& grades = ConfigDescription::configAttribute();
    // Counting from 1 leaves a place for the role that the state already has, so roles = 2 adds
    // one. The kinds repeat when there are more roles than kinds.
    for (int i = 1; i < options.roles; ++i) {
        const int stars = state.RangeRoleLevel();
        state.AddNewRole(kinds[i % kinds.size()], stars, grades.RangeMaxRoleQuality(stars));
    }
    // This loop runs over the state's list and not over the new roles, so a role that was there
    // before is equipped too.
    for (const RoleDataPtr& role : state.listRoleData) {
        role->saveRoleBase->power_level = options.attributeLevel;
        role->saveRoleBase->energy_level = options.attributeLevel;
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            // The classes repeat over the slots, so slot kEquipKinds gets the same class as slot
            // 0. The role's record shares the item's save, and the item itself may go.
            role->saveRoleBase->roleGameTools[slot] = DrawItem(state, slot % kEquipKinds)->saveGameTool;
        }
    }
}

void RaisePets(GlobalRole& state, const LateSaveOptions& options) {
    const ConfigGameCultivationConfig& table = ConfigDescription::configGameExplore().GameCultivationConfig;
    SaveGameCultivation& record = state.saveGameCultivation();
    for (int i = 0; i < options.pets; ++i) {
        const PetPtr pet = record.listCultivationPet.emplace_back(std::make_shared<SaveCultivationPet>());
        pet->name = DrawEvenly(table.listPet)->name;
        pet->initEntry();
        // The upper bound of Range is left out, hence the + 1: with 3 entries in upgradeNeed the
        // level is 0 to 3.
        const int level = RuleRandom().Range(0, static_cast<int>(table.upgradeNeed.size()) + 1);
        while (pet->level < level) pet->UpLevel();
        record.PlayPet(pet);
    }
    for (const ConfigPetCultivation& kind : table.listPet) state.AddPetCount(kind.Index, 30);
    const ConfigPetCultivation& hatching = table.listPet.front();
    // The egg's time is a moment and not a duration: a timer of 60 seconds gives options.time plus
    // 60 * kTicksPerSecond.
    record.listCultivationPetEgg.push_back(std::make_shared<SaveCultivationPetEgg>(SaveCultivationPetEgg{
        hatching.name, options.time.ToTicks() + hatching.GetTimer() * kTicksPerSecond}));
    record.updatelistCollections();
    state.AddPetChip(5000);
}

// Every time set here comes from options.time and not from the clock, so the save does not depend
// on when it is built.
void FillHistory(GlobalRole& state, const LateSaveOptions& options) {
    DataSave& save = state.dataSave;
    save.CheckUserID();
    save.time = options.time.ToTicks();
    save.saveAchievement.timeGameDays = 180;
    save.saveAchievement.TotalGameTime = 180 * 3600;
    save.saveAchievement.TotalEquips = 40'000;
    state.JumpGameWave(options.mapLevel);
    // 7 to the power of 50 is about 1.8e42, far beyond 64 bits, so the save holds an amount that
    // only a BigInteger can carry.
    state.AddMoney(BigInteger::Pow(7, 50));
    state.AddScore(BigInteger::Pow(7, 12));
    state.AddEvolution(BigInteger::Pow(7, 8));
    state.updateMoneySeconds(BigInteger::Pow(7, 12));
    state.AddDicesAD(40);
    // Adds 3 boxes of each kind, counting up from 0 until AddGameBox returns false.
    for (int kind = 0; state.AddGameBox(kind, 3);) ++kind;

    save.RandNewCandidate(3, state.RangeRoleLevel());
    save.saveNewRole.time = save.time;
    save.saveMission.loadMission();
    save.saveMission.time = save.time;
    save.saveSetting.MigrateAutoSell();
    for (const auto& name : ConfigDescription::configHome().configAD.buffADNames)
        state.AddOneBuffer(name, save.time);
}

}  // namespace

// The state's previous content is replaced first. Nodes come before the team, the items and the
// pets, and achievements come last, because the history has to be in place when they ask what can
// go up.
void BuildLateSave(GlobalRole& state, const LateSaveOptions& options) {
    state.Adopt({});
    BuyNodes(state);
    CollectCards(state);
    HireTeam(state, options);
    for (int i = 0; i < options.items; ++i)
        state.gameRolePackage.AddRoleItem(DrawItem(state, i % kEquipKinds));
    RaisePets(state, options);
    FillHistory(state, options);
    // Each group goes up by one step at most, even if it could go up again.
    for (const auto& group : state.roleAchievement.listRoleAchievements) {
        if (group->CanUp())
            state.roleAchievement.AddRoleAchievement(group->LastRoleAchievementItem()->itemAchievement->name);
    }
    // Some records were written directly, past the objects built on them. Adopting the snapshot
    // builds the state again from the records, as one whole.
    state.Adopt(state.Snapshot());
}

}  // namespace myriad
