/*
 * Rolls a pet's bonuses and entries, raises its level and works out what they are worth. Pets and
 * entries store only names and rolled numbers; the rows behind them are looked up in the tables at
 * each use. A name that has left the tables therefore yields zeros or changes nothing.
 */
#include "state/save/save_cultivation_pet.h"

#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "state/lookup.h"
#include "tables/config_description.h"
#include "tables/entry_text.h"

namespace myriad {
namespace {

// Entries 0 to 4, which open at pet levels 0, 5, 10, 15 and 20.
constexpr int kFirstEntries = 5;

const ConfigGameCultivationConfig& PetTable() {
    return ConfigDescription::configGameExplore().GameCultivationConfig;
}

/// Adds nothing when the pet's pool gives no known entry.
void DrawEntry(SaveCultivationPet& pet, bool isOpen) {
    const ConfigPetCultivation* kind = pet.configPetCultivation();
    const ConfigEntryOrder* drawn = kind ? kind->RandomKey() : nullptr;
    if (!drawn) return;
    SaveEntryPet entry{.name = drawn->name, .isOpen = isOpen};
    // The pool can name an entry that the catalogue lacks; such a draw is dropped before it
    // reaches the list.
    if (!entry.Entry()) return;
    entry.value = entry.Entry()->AttributeValue();
    pet.listEntrys.push_back(std::move(entry));
}

int LevelGain(const SaveCultivationPet& pet, ConfigToolItemEntry ConfigPetCultivation::*entry) {
    const ConfigPetCultivation* kind = pet.configPetCultivation();
    // The table is asked for the level minus 1, so level 1 reads step 0, and a pet at level 0
    // gains nothing.
    return kind && pet.level > 0 ? (kind->*entry).IntValueEntry(pet.level - 1) : 0;
}

}  // namespace

const ConfigToolItemEntry* SaveEntryPet::Entry() const {
    return ConfigDescription::configPackage().configTools.findAttribute(name);
}

int SaveEntryPet::intValue() const {
    const ConfigToolItemEntry* row = Entry();
    if (!row) return 0;
    // The rolled value is the base and the entry's level adds to it, stopping at the limit of int
    // instead of wrapping.
    return level > 0 ? SaturatingAdd(value, row->IntValueEntry(level)) : value;
}

BigInteger SaveEntryPet::bigValue() const {
    const ConfigToolItemEntry* row = Entry();
    if (!row) return 0;
    // Unlike `intValue`, this uses the row's own base and ignores the rolled `value`.
    return level > 0 ? row->bigValue() + row->bigValueEntry(level) : row->bigValue();
}

emToolsAttribute SaveEntryPet::ToolsAttribute() const {
    const ConfigToolItemEntry* row = Entry();
    return row ? row->toolsAttribute : emToolsAttribute::TC_None;
}

bool SaveEntryPet::CanLevelUp() const { return level < PetTable().entry_level_max; }

std::string SaveEntryPet::FormatDescribe() const {
    if (!Entry()) return "空数据";
    const std::string text = DescribeEntry(ToolsAttribute(), bigValue(), intValue());
    // At level 3 the text ends in "(+3)".
    return level > 0 ? text + Format("(+{0})", level) : text;
}

const ConfigPetCultivation* SaveCultivationPet::configPetCultivation() const { return PetTable().find(name); }

void SaveCultivationPet::initBaseEntry() {
    const ConfigPetCultivation* kind = configPetCultivation();
    // For an unknown kind the earlier bonuses stay as they are.
    if (!kind) return;
    powerAdd = kind->EntryPower.AttributeValue();
    hpAdd = kind->EntryHP.AttributeValue();
}

void SaveCultivationPet::initEntry() {
    listEntrys.clear();
    initBaseEntry();
    // The list is tested before each draw, so the first entry really added is the open one, even
    // if earlier draws gave nothing.
    for (int i = 0; i < kFirstEntries; ++i) DrawEntry(*this, listEntrys.empty());
}

void SaveCultivationPet::UpLevel() {
    // Level 5 opens index 1, as index 0 is open from the start. With all five first entries
    // present, level 25 asks for index 5, finds none and draws a new entry that is already open.
    if (++level % kLevelsPerEntry != 0) return;
    const int index = level / kLevelsPerEntry;
    if (HasIndex(listEntrys, index)) {
        listEntrys[index].isOpen = true;
        listEntrys[index].level = 0;
    } else {
        DrawEntry(*this, true);
    }
}

std::int64_t SaveCultivationPet::AddPowerPercent() const {
    return powerAdd + LevelGain(*this, &ConfigPetCultivation::EntryPower);
}

std::int64_t SaveCultivationPet::AddHPPercent() const {
    return hpAdd + LevelGain(*this, &ConfigPetCultivation::EntryHP);
}

const ConfigGameCultivationOutPut* SaveCultivationPet::OutputSeconds() const {
    return PetTable().GameCultivationAward(level);
}

std::map<emToolsAttribute, int> SaveCultivationPet::MapEntryAttribute() const {
    std::map<emToolsAttribute, int> counts;
    for (const SaveEntryPet& entry : listEntrys) {
        // Counting ends at the first closed entry, so an open one behind it has no effect. An open
        // entry with an unknown name counts under TC_None.
        if (!entry.isOpen) break;
        ++counts[entry.ToolsAttribute()];
    }
    return counts;
}

int SaveCultivationPet::CheckEntruAttribute(emToolsAttribute kind) const {
    return ValueOrDefault(MapEntryAttribute(), kind);
}

}  // namespace myriad
