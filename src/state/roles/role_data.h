#pragma once

#include "engine/core/ref.h"
#include "state/equipment/role_item.h"
#include "state/roles/role_attributes.h"
#include "state/save/save_game_role.h"
#include "tables/attribute_curve.h"

namespace myriad {

class PerfabHomeRole;
struct ConfigQualityRoleItem;
struct ConfigRoleBase;

/// One role of the team: its saved record, what it wears, its level prices and its derived values.
/// Whoever changes levels or equipment calls `GlobalRole::Calculate` afterwards.
class RoleData : public RoleAttributes {
public:
    static constexpr int MaxOwnEquip = kEquipSlots;

    explicit RoleData(std::shared_ptr<SaveRoleBase> saved);

    const std::shared_ptr<SaveRoleBase> saveRoleBase;
    /// The role's kind; never null.
    const ConfigRoleBase* const configRoleBase;
    /// Set by the battle map while the role stands on it.
    Ref<PerfabHomeRole> perfabHomeRole;

    const std::string& nickname() const;
    /// The star level.
    int role_level() const { return saveRoleBase->level; }
    /// The quality grade.
    int role_grow() const { return saveRoleBase->grow; }
    bool isGodRole() const;
    int PowerLevel() const { return saveRoleBase->power_level; }
    int EnergyLevel() const { return saveRoleBase->energy_level; }
    int AgileLevel() const { return saveRoleBase->agile_level; }
    /// Null for a grade beyond the table.
    const ConfigQualityRoleItem* RoleQuality() const;
    std::string FormatNameQuality() const;
    std::string FormatStarNameQuality() const;

    // Equipment. A slot is the item's class + 3 x the set.

    /// The active set.
    int indexEquip() const;
    void SwitchIndexEquip();
    void SetSwitchIndexEquip(int n);
    /// Fills the slot, but not its saved twin; false when there is no such slot.
    bool PutOnEquip(int index, RoleItemPtr item);
    /// Empties the slot and its saved twin. The item's stacking entries start over.
    bool TakeOff(int index);
    /// Wears the item in the active set, in place of whatever is there.
    bool LoadEquip(const RoleItemPtr& item);
    RoleItemPtr EquipIndex(int index) const;
    /// The active set's item of a class.
    RoleItemPtr enumEquipIndex(int kind) const;
    /// The item of a class that counts: the active set's, or the one it borrows from the first set.
    RoleItemPtr EffectiveEquip(int kind) const;
    /// The slot that holds the item, or -1.
    int CheckIndexEquip(const RoleItemPtr& item) const;
    int CouontEquips() const { return saveRoleBase->CountEquipts(); }

    // Level prices, as of the last `CalculatePrice`. A price of 0 means that nothing is left to buy.

    const BigInteger& PowerPrice() const { return powerLevels.price; }
    const BigInteger& EnergyPrice() const { return energyLevels.price; }
    /// The number of levels that the price buys.
    int can_power_level() const { return powerLevels.count; }
    int can_energy_level() const { return energyLevels.count; }
    /// Prices the next `amount` levels. Unless `must` is set, prices that are still right are kept.
    void CalculatePrice(std::int64_t amount, bool must);
    void CalculatePrice(bool must) { CalculatePrice(lastAmount, must); }
    /// Cuts the attribute levels to the share that an evolution keeps.
    void InitEvolution();

    // Battle values. `speedX` is a further speed bonus, added to a factor of 1.

    /// Derives the role's attributes; a step of `GlobalRole::Calculate`.
    void CalculateOnce();
    /// Counts an effective attack for the stacking entries.
    void OneAttacking();
    /// `power` with the attack buff.
    BigInteger RoleAttack() const;
    float SpeedRun(float speedX) const;
    /// World units a second.
    float MetresRun(float speedX) const;
    /// Seconds an attack.
    float SpeedAttack(float speedX) const;
    int TotalWeaponPercent() const;

private:
    /// The values and prices of one attribute's levels. Both are costly powers, so the last ones are kept.
    struct LevelCurve {
        const BigInteger& ValueAt(int level);
        void Price(int level, std::int64_t amount);

        AttributeValue attributeValue;
        int valuedLevel = -1;
        BigInteger value;
        int pricedLevel = -1;
        BigInteger price;
        int count = 0;
    };

    std::array<RoleItemPtr, MaxOwnEquip> equips;
    LevelCurve powerLevels;
    LevelCurve energyLevels;
    std::int64_t lastAmount = 1;
    /// The items that the last `CalculateOnce` counted.
    std::vector<RoleItemPtr> countedItems;
};

using RoleDataPtr = std::shared_ptr<RoleData>;

}  // namespace myriad
