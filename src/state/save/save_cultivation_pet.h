#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "tables/tool_entry.h"

namespace myriad {

struct ConfigGameCultivationOutPut;
struct ConfigPetCultivation;

/// An entry of a pet.
struct SaveEntryPet {
    std::string name;  ///< The key of its kind in the equipment catalogue.
    int value = 0;
    int level = 0;
    bool isOpen = false;

    /// Null when the name has left the catalogue; the values below are then 0.
    const ConfigToolItemEntry* Entry() const;
    int intValue() const;
    BigInteger bigValue() const;
    emToolsAttribute ToolsAttribute() const;
    bool CanLevelUp() const;
    std::string FormatDescribe() const;
};

struct SaveCultivationPet {
    /// Every this many levels an entry opens, or is added.
    static constexpr int kLevelsPerEntry = 5;

    std::string name;  ///< Of its kind.
    int level = 0;
    std::int64_t exp = 0;
    int playd = 0;  ///< Its place in the order of entry into battle, from 1; 0 at home.
    std::vector<SaveEntryPet> listEntrys;
    std::int64_t powerAdd = 0;  ///< Rolled bonuses per 10000.
    std::int64_t hpAdd = 0;
    int annex = 0;  ///< Pets devoured.
    bool isLock = false;
    int money = 0;  ///< The income grade.

    /// Null when the kind has left the table. Such a pet is kept, but rolls nothing.
    const ConfigPetCultivation* configPetCultivation() const;
    /// Rolls `powerAdd` and `hpAdd`.
    void initBaseEntry();
    /// Rolls those and five new entries, of which the first is open.
    void initEntry();
    /// Every fifth level opens an entry, or adds one.
    void UpLevel();
    /// The bonuses per 10000 at the pet's level.
    std::int64_t AddPowerPercent() const;
    std::int64_t AddHPPercent() const;
    /// The income of the pet's level; null beyond the table.
    const ConfigGameCultivationOutPut* OutputSeconds() const;
    /// The entries before the first closed one, counted by kind.
    std::map<emToolsAttribute, int> MapEntryAttribute() const;
    int CheckEntruAttribute(emToolsAttribute kind) const;
};

using PetPtr = std::shared_ptr<SaveCultivationPet>;

}  // namespace myriad
