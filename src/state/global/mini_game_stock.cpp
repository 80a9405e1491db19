#include "state/global_role.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

// The saved arrays and the tables are indexed by the same kind numbers, so a size changed on one
// side alone stops the build.
static_assert(SaveGameCultivation::kPetKinds == ConfigGameCultivationConfig::kPetKinds);
static_assert(SaveGameExplore::kChestKinds == ConfigGameExploreConfig::kChestKinds);

const ConfigGameCultivationConfig& PetTable() {
    return ConfigDescription::configGameExplore().GameCultivationConfig;
}

/// A stock never falls below 0.
void AddToStock(std::int64_t& stock, std::int64_t count) {
    // Taking 5 from a stock of 3 leaves 0, and a sum too large for the type stays at its limit
    // instead of wrapping.
    stock = std::max<std::int64_t>(SaturatingAdd(stock, count), 0);
}

}  // namespace

bool GlobalRole::AddPetCount(int index, int count) {
    auto& eggs = saveGameCultivation().counts;
    if (!HasIndex(eggs, index)) return false;
    AddToStock(eggs[index], count);
    const ConfigPetCultivation* kind = PetTable().IndexPet(index);
    // Only gains count for missions. An egg kind without a table row passes an empty name, which
    // matches just the missions that accept any egg.
    if (count > 0) MissionEggs(kind ? kind->name : "", count);
    return true;
}

bool GlobalRole::AddPetCount(const std::string& name, int count) {
    const ConfigPetCultivation* kind = PetTable().find(name);
    return kind && AddPetCount(kind->Index, count);
}

bool GlobalRole::IAddPetCount(int index, int count) {
    return Instance() && Instance()->AddPetCount(index, count);
}

bool GlobalRole::IAddPetCount(const std::string& name, int count) {
    return Instance() && Instance()->AddPetCount(name, count);
}

std::int64_t GlobalRole::CountPet() const {
    std::int64_t total = 0;
    for (const std::int64_t eggs : dataSave.saveSimGame.saveGameCultivation.counts) AddToStock(total, eggs);
    return total;
}

std::int64_t GlobalRole::CountPets(int index) const {
    const auto& eggs = dataSave.saveSimGame.saveGameCultivation.counts;
    return HasIndex(eggs, index) ? eggs[index] : 0;
}

int GlobalRole::MaxPetCount() const { return PetTable().pet_game_count + bonus.nEvolutionPetCount; }

// At least 1, so that having no money buff leaves gains as they are instead of wiping them out.
std::int64_t GlobalRole::PetChipFactor() const { return std::max<std::int64_t>(bonus.gBufferMoneyX, 1); }

std::int64_t GlobalRole::PetChipGain(std::int64_t count) const {
    // Spending is not multiplied: at a factor of 3, +10 becomes 30 but -10 stays -10.
    return count > 0 ? SaturatingMultiply(count, PetChipFactor()) : count;
}

void GlobalRole::AddPetChip(std::int64_t count) {
    AddToStock(saveGameCultivation().chipS, PetChipGain(count));
}

void GlobalRole::AddPetChipX(std::int64_t count) {
    // Converted to plain chips first, so the buff factor applies to these gains as well.
    AddPetChip(SaturatingMultiply(count, SaveGameCultivation::kChipsPerChipX));
}

void GlobalRole::AddDicesAD(int v) { saveGameExplore().diceAD += v; }

bool GlobalRole::AddGameBox(int lv, std::int64_t v) {
    auto& chests = saveGameExplore().countTreasureChest;
    if (!HasIndex(chests, lv)) return false;
    const std::int64_t cap = ConfigDescription::configGameExplore().GameExploreConfig.MaxTreasureChest(lv);
    // The surplus over the cap is lost and the call still returns true: 8 chests plus 5 with a cap
    // of 10 leave 10.
    chests[lv] = std::min(SaturatingAdd(chests[lv], v), cap);
    return true;
}

}  // namespace myriad
