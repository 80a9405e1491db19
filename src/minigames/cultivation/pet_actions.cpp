/*
 * Changes the player's pets in the save on behalf of the rooms: battle, levels, release, annexing
 * and rebirth. An action makes its checks first and stops with the pets untouched if one fails,
 * then changes the records and has GameState recalculate where needed. CanUpgradePet,
 * PetUpgradePrice, EntriesRaisedBy and MoneyGradeAfterAnnex change nothing, so a view can preview
 * with the same rules that the actions apply.
 */
#include "minigames/cultivation/pet_actions.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/pet_records.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

bool Holds(const std::vector<PetPtr>& pets, const PetPtr& pet) {
    return std::ranges::find(pets, pet) != pets.end();
}

// Handles can outlive ownership, for example in a confirmation left open, so the actions ask this
// first.
bool IsOwned(const PetPtr& pet) { return Holds(PetSave().listCultivationPet, pet); }

/// By value: the caller's handle may be the list's own.
void Remove(PetPtr pet) { std::erase(PetSave().listCultivationPet, pet); }

bool BuyLevel(SaveCultivationPet& pet) {
    if (!CanUpgradePet(pet)) return false;
    // Pays before UpLevel, because the price row is that of the level being left.
    GameState().AddPetChip(-PetUpgradePrice(*PetRules().UpgradeNeed(pet.level)));
    pet.UpLevel();
    if (pet.level >= std::ssize(PetRules().upgradeNeed)) ++GameState().saveAchievement().countMaxLevelPets;
    return true;
}

// Fills the pet with entries drawn without replacement from its parents' pool. Only names are
// inherited: each value is fetched anew, levels are not copied, and the first entry drawn is the
// open one. Entries without a table row go first, as Entry() is dereferenced below.
void InheritEntries(SaveCultivationPet& pet, std::vector<SaveEntryPet> pool) {
    std::erase_if(pool, [](const SaveEntryPet& entry) { return entry.Entry() == nullptr; });
    while (!pool.empty() && pet.listEntrys.size() < kPetEntries) {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(RuleRandom().Index(pool.size()));
        pet.listEntrys.push_back({.name = drawn->name,
                                  .value = drawn->Entry()->AttributeValue(),
                                  .isOpen = pet.listEntrys.empty()});
        pool.erase(drawn);
    }
    if (pet.listEntrys.size() == kPetEntries) {
        pet.initBaseEntry();
    } else {
        pet.initEntry();
    }
}

}  // namespace

void SwitchPetBattle(const PetPtr& pet) {
    if (!IsOwned(pet)) return;
    PetSave().PlayPet(pet);
    GameState().Calculate();
}

std::int64_t PetUpgradePrice(const ConfigGameCultivationUpgrade& row) {
    // Saturating keeps a huge count from wrapping to a negative price; a big row of count 3 at 100
    // chips apiece would cost 300.
    return row.isBig ? SaturatingMultiply(row.count, SaveGameCultivation::kChipsPerChipX) : row.count;
}

bool CanUpgradePet(const SaveCultivationPet& pet) {
    const ConfigGameCultivationUpgrade* row = PetRules().UpgradeNeed(pet.level);
    return row != nullptr && GameState().PetChip() >= PetUpgradePrice(*row);
}

bool UpgradePet(const PetPtr& pet, bool repeat) {
    if (!IsOwned(pet) || !BuyLevel(*pet)) return false;
    while (repeat) repeat = BuyLevel(*pet);
    // Once after the last level bought, and not at all for a pet outside battle.
    if (pet->playd > 0) GameState().Calculate();
    return true;
}

bool IsKeptByLock(const SaveCultivationPet& pet) {
    if (pet.isLock) MainCanvasControl::IPopText("宠物已经锁定");
    return pet.isLock;
}

bool ReleasePet(const PetPtr& pet) {
    if (!IsOwned(pet) || IsKeptByLock(*pet)) return false;
    GlobalRole& state = GameState();
    if (const auto* row = pet->level > 0 ? PetRules().UpgradeNeed(pet->level - 1) : nullptr) {
        const std::int64_t refund = row->count / 2;
        MainCanvasControl::IPopText(Format("放生[{0}]+{1}<sprite=6>", pet->name, refund));
        state.AddPetChip(refund);
    }
    ++state.saveAchievement().countPetReleases;
    const bool fought = pet->playd > 0;
    Remove(pet);
    if (fought) state.Calculate();
    return true;
}

std::bitset<kPetEntries> EntriesRaisedBy(const SaveCultivationPet& pet, const SaveCultivationPet& food) {
    std::map<emToolsAttribute, int> aryToolsAttribute = food.MapEntryAttribute();
    std::bitset<kPetEntries> raised;
    for (std::size_t i = 0; i < std::min(kPetEntries, pet.listEntrys.size()); ++i) {
        const SaveEntryPet& entry = pet.listEntrys[i];
        // The count is used up only by open entries that can still rise. With 1 for an attribute
        // that two such entries share, the first sees 1 > 0 and is raised, the second sees 0 and
        // is not.
        raised[i] = entry.isOpen && entry.CanLevelUp() && aryToolsAttribute[entry.ToolsAttribute()]-- > 0;
    }
    return raised;
}

int MoneyGradeAfterAnnex(const SaveCultivationPet& pet, const SaveCultivationPet& food) {
    // Grades 3 and 3 give 4, grades 3 and 5 give 5.
    return pet.money == food.money ? SaturatingAdd(pet.money, 1) : std::max(pet.money, food.money);
}

bool AnnexPet(const PetPtr& pet, const PetPtr& food) {
    if (pet == food || !IsOwned(pet) || !IsOwned(food)) return false;
    if (pet->annex >= PetRules().annex_max) {
        MainCanvasControl::IPopText("吞噬次数已经到最高");
        return false;
    }
    if (IsKeptByLock(*food)) return false;
    const std::bitset<kPetEntries> raised = EntriesRaisedBy(*pet, *food);
    for (std::size_t i = 0; i < kPetEntries; ++i) {
        if (raised[i]) ++pet->listEntrys[i].level;
    }
    pet->money = MoneyGradeAfterAnnex(*pet, *food);
    ++pet->annex;
    Remove(food);
    GameState().Calculate();
    return true;
}

PetPtr RebirthPets(const std::vector<PetPtr>& chosen) {
    std::vector<PetPtr> parents = PetSave().listCultivationPet;
    // Filtering the owned list drops pets no longer owned and counts a pet chosen twice once, so
    // neither can fill up the number needed.
    std::erase_if(parents, [&](const PetPtr& pet) { return !Holds(chosen, pet); });
    if (parents.empty() || std::ssize(parents) != PetRules().count_play_reburn) return nullptr;
    const auto reborn = std::make_shared<SaveCultivationPet>();
    reborn->name = parents.front()->name;
    std::vector<SaveEntryPet> pool;
    for (const PetPtr& parent : parents) {
        // Every parent is checked before the first is removed, so a mixed or locked choice costs
        // nothing.
        if (parent->name != reborn->name || IsKeptByLock(*parent)) return nullptr;
        pool.insert(pool.end(), parent->listEntrys.begin(), parent->listEntrys.end());
    }
    for (const PetPtr& parent : parents) Remove(parent);
    InheritEntries(*reborn, std::move(pool));
    PetSave().listCultivationPet.push_back(reborn);
    MainCanvasControl::IPopText(Format("获得新宠物{0}+1", reborn->name));
    GameState().Calculate();
    return reborn;
}

}  // namespace myriad
