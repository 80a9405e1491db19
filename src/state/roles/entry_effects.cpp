/*
 * Adds what worn items, pets and sets grant to a role's running totals. The switches form a chain:
 * an item's extra entry first meets the rules of its own, then those of worn things, then the
 * plain ones, and a kind that none of them knows is logged. Sets join the chain at `ApplyWorn` and
 * pets at `ApplyPlain`, while an item's base entry has a short list to itself. Some kinds replace
 * a value instead of adding to it, so the order in which the sources are applied matters.
 */
#include "state/roles/entry_effects.h"

#include "engine/core/log.h"
#include "foundation/numbers/arithmetic.h"
#include "state/equipment/role_item.h"
#include "state/save/save_cultivation_pet.h"
#include "tables/entry_kind_name.h"

namespace myriad {
namespace {

using enum emToolsAttribute;

void Add(int& total, std::int64_t value) { total = SaturatingAdd(total, value); }

/// The effect that a kind has wherever its source has no rule of its own.
void ApplyPlain(RoleAttributes& role, emToolsAttribute kind, int v, const BigInteger& big = {}) {
    switch (kind) {
        case TC_add_power_percent: role.bigPowerPercent += v; break;
        case TC_add_energy_percent: role.bigEnergyPercent += v; break;
        // The flat kinds use `big` and ignore `v`, so a caller that leaves `big` out would add 0
        // here.
        case TC_add_power_value: role.power_add += big; break;
        case TC_add_energy_value: role.energy_add += big; break;
        case TC_double_percent: Add(role.DoublePercent, v); break;
        case TC_double_value: Add(role.DoubleValue, v); break;
        case TC_speed_excavate: Add(role.AttakSpeed, v); break;
        case TC_speed_move: Add(role.move_speed, v); break;
        // The last source wins, even with less: 500 followed by 300 leaves 300.
        case TC_full_aglie: role.critical_percent = v; break;
        case TC_double_value_first: Add(role.DoubleFirstPercent, v); break;
        case TC_AbsorbHP: Add(role.work_AbsorbHP, v); break;
        case TC_IntervalDouble:
            // The shortest interval wins, as it makes criticals most frequent. 0 means off, so the
            // first positive value replaces it: 5, then 3, then 8 leaves 3.
            if (v > 0 && (role.work_IntervalDouble == 0 || v < role.work_IntervalDouble))
                role.work_IntervalDouble = v;
            break;
        case TC_IncreaseCure: Add(role.work_IncreaseCure, v); break;
        // Still per 10000 here; `RoleData::CalculateOnce` caps and rescales it once every source
        // has been added.
        case TC_DefensePercent: role.work_DefensePercent += v; break;
        case TC_DefensePerfect: Add(role.work_DefensePerfect, v); break;
        case TC_SkillTime: Add(role.work_SkillTime, v); break;
        case TC_ReAttaked: Add(role.work_ReAttaked, v); break;
        // The letters A to D follow the order of `DropWeights`.
        case TC_DropPercentA: Add(role.WeaponPercent[0], v); break;
        case TC_DropPercentB: Add(role.WeaponPercent[1], v); break;
        case TC_DropPercentC: Add(role.WeaponPercent[2], v); break;
        case TC_DropPercentD: Add(role.WeaponPercent[3], v); break;
        default: LogError("错误的数据");
    }
}

/// Items and sets, unlike pets, may also skip levels.
void ApplyWorn(RoleAttributes& role, emToolsAttribute kind, int v, const BigInteger& big = {}) {
    switch (kind) {
        // Skips one level whatever the entry's value is, whereas the newer kind skips as many as
        // the value says.
        case TC_JumpMap: Add(role.jumpMap, 1); break;
        case TC_JumpMapNew: Add(role.jumpMap, v); break;
        default: ApplyPlain(role, kind, v, big);
    }
}

void ApplyBaseEntry(RoleAttributes& role, const RoleItem& item) {
    const SaveGameAttribute& entry = item.saveGameTool->saveGameAttribute;
    switch (entry.toolsAttribute) {
        case TC_add_power_percent: role.bigPowerPercent += item.PercentForLevelBase(entry); break;
        case TC_add_energy_percent: role.bigEnergyPercent += item.PercentForLevelBase(entry); break;
        case TC_add_power_value: role.power_add += item.ValueForLevelBase(entry); break;
        case TC_add_energy_value: role.energy_add += item.ValueForLevelBase(entry); break;
        default: LogError("错误的基础属性{0}", EntryKindName(entry.toolsAttribute));
    }
}

void ApplyExtraEntry(RoleAttributes& role, const RoleItem& item, const SaveGameAttributeExtends& entry) {
    const int v = entry.int_value;
    // The saved level decides whether there is scaling, and `Level()` by how much. With `Level()`
    // at 4, a value of 300 counts as 300 x 5 = 1500; below saved level 1 it stays 300.
    const BigInteger scale = item.saveGameTool->level >= 1 ? item.Level() + 1 : 1;
    switch (entry.toolsAttribute) {
        case TC_add_power_percent: role.bigPowerPercent += scale * v; break;
        case TC_add_energy_percent: role.bigEnergyPercent += scale * entry.bigEntryValue(); break;
        // Flat additions are not scaled here, and the two attributes read different values of the
        // entry.
        case TC_add_power_value: role.power_add += entry.bigEntryValue(); break;
        case TC_add_energy_value: role.energy_add += entry.bigUpgradeLevel(); break;
        // The chance comes from the last such entry, but the shares of all of them add up. The
        // timed kind below treats its interval and amount the same way.
        case TC_restore_energy_percent:
            role.restore_energy_attacking_percent = entry.ValueIntExtends(0);
            Add(role.restore_energy_attacking, v);
            break;
        case TC_restore_energy_time:
            role.restore_energy_for_time = entry.ValueFloatExtends(0);
            Add(role.restore_energy_for_time_value, v);
            break;
        // Unscaled, unlike the power percentage above: the item's level makes no difference.
        case TC_dope: role.bigPowerPercent += v; break;
        // A trade: life rises by `v` while the entry's first extra value is taken off the moving
        // speed.
        case TC_agile_x_speed:
            role.bigEnergyPercent += v;
            role.move_speed = SaturatingSubtract(role.move_speed, entry.ValueIntExtends(0));
            break;
        // Grows in battle as `RoleData::OneAttacking` counts attacks. It is kept apart from the
        // plain percentage until `ApplyStrength` adds the two.
        case TC_attack_power_add: role.bigPowerPercent_add += scale * entry.StackBonus(); break;
        // Replaces the reduction so far, a robot's own included. The balance relies on it.
        case TC_DefensePercent: role.work_DefensePercent = v; break;
        // No big value is passed on, which is fine because the flat kinds have been handled above.
        default: ApplyWorn(role, entry.toolsAttribute, v);
    }
}

}  // namespace

void ApplyItem(RoleAttributes& role, const RoleItem& item) {
    ApplyBaseEntry(role, item);
    for (const auto& entry : item.saveGameTool->listSaveGameAttribute) ApplyExtraEntry(role, item, entry);
}

void ApplyPet(RoleAttributes& role, const SaveCultivationPet& pet) {
    role.bigPowerPercent += pet.AddPowerPercent();
    role.bigEnergyPercent += pet.AddHPPercent();
    for (const SaveEntryPet& entry : pet.listEntrys) {
        // Closed entries grant nothing, but the pet's own two bonuses count regardless.
        if (entry.isOpen) ApplyPlain(role, entry.ToolsAttribute(), entry.intValue(), entry.bigValue());
    }
}

void ApplySetBonus(RoleAttributes& role, const ConfigToolItemEntry& entry) {
    ApplyWorn(role, entry.toolsAttribute, entry.intValue(), entry.bigValue());
}

}  // namespace myriad
