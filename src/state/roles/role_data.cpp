/*
 * Ties a role's saved record to its live items and turns its derived attributes into battle
 * values. `equips` and the saved `roleGameTools` share one slot numbering: `LoadEquip` and
 * `TakeOff` change both, `PutOnEquip` only the live side. Nothing here recalculates, so speeds and
 * attack stay as the last `CalculateOnce` left them.
 */
#include "state/roles/role_data.h"

#include <utility>

#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

constexpr int kFirstGodGrade = 4;
/// However many penalties add up, a role keeps this share of its speed.
constexpr float kSlowestFactor = 0.05f;

// A bonus of -1.2 would give -0.2 and is raised to 0.05. The floor also keeps the divisions below
// away from zero and negative results.
float SpeedFactor(float bonus) { return std::max(1 + bonus, kSlowestFactor); }

}  // namespace

// `saveRoleBase` is declared first and so is set first; the kind must be read from the member, as
// the parameter has been moved from.
RoleData::RoleData(std::shared_ptr<SaveRoleBase> saved)
    : saveRoleBase(std::move(saved)),
      configRoleBase(&ConfigDescription::configHome().configRoleData.RoleBaseForKind(saveRoleBase->kind)) {
    powerLevels.attributeValue.init(configRoleBase->configAttributePower);
    energyLevels.attributeValue.init(configRoleBase->configAttributeEnergy);
    for (int slot = 0; slot < MaxOwnEquip; ++slot) {
        // Only the live side needs filling, since the saved slot already holds the tool.
        if (const auto& tool = saveRoleBase->roleGameTools[slot])
            PutOnEquip(slot, std::make_shared<RoleItem>(tool));
    }
}

const std::string& RoleData::nickname() const { return configRoleBase->nickname; }

bool RoleData::isGodRole() const { return role_grow() >= kFirstGodGrade; }

const ConfigQualityRoleItem* RoleData::RoleQuality() const {
    return ConfigDescription::configAttribute().configQualityRole.QualityGrow(role_grow());
}

std::string RoleData::FormatNameQuality() const {
    const ConfigQualityRoleItem* grade = RoleQuality();
    return Format("{0}<color=#{1}>[{2}]</color>", nickname(), grade ? grade->ColorDigits() : "FFFFFF",
                  grade ? grade->name : "");
}

std::string RoleData::FormatStarNameQuality() const {
    return Format("({0}){1}", ConfigDescription::configAttribute().StarName(role_level()),
                  FormatNameQuality());
}

int RoleData::indexEquip() const {
    // Without the bonus the first set is active, but the saved choice is kept and counts again
    // once the bonus is there.
    return GameState().bonus.nEvolutionEquipGroupB != 0 ? saveRoleBase->indexEquip : 0;
}

void RoleData::SwitchIndexEquip() { SetSwitchIndexEquip(saveRoleBase->indexEquip + 1); }

void RoleData::SetSwitchIndexEquip(int n) {
    saveRoleBase->indexEquip = WrapIndex(n, std::min(GameState().bonus.nEvolutionEquipGroupB, kEquipSets));
}

bool RoleData::PutOnEquip(int index, RoleItemPtr item) {
    if (!HasIndex(equips, index)) return false;
    equips[index] = std::move(item);
    return true;
}

bool RoleData::TakeOff(int index) {
    // Doubles as the range check for the saved array below.
    if (!PutOnEquip(index, nullptr)) return false;
    if (const auto tool = std::exchange(saveRoleBase->roleGameTools[index], nullptr)) {
        for (SaveGameAttributeExtends& entry : tool->listSaveGameAttribute) entry.TakeOff();
    }
    return true;
}

bool RoleData::LoadEquip(const RoleItemPtr& item) {
    if (!item || !item->configToolItem) return false;
    // Class 2 in the second set gives 2 + 1 x 3 = slot 5.
    const int slot = item->indexRoleItem() + indexEquip() * kEquipKinds;
    if (!PutOnEquip(slot, item)) return false;
    saveRoleBase->roleGameTools[slot] = item->saveGameTool;
    return true;
}

RoleItemPtr RoleData::EquipIndex(int index) const {
    return HasIndex(equips, index) ? equips[index] : nullptr;
}

RoleItemPtr RoleData::enumEquipIndex(int kind) const { return EquipIndex(kind + indexEquip() * kEquipKinds); }

RoleItemPtr RoleData::EffectiveEquip(int kind) const {
    RoleItemPtr item = enumEquipIndex(kind);
    // A class number is also its slot in the first set, so the bare `kind` borrows from there, and
    // only while the package option is on.
    return item || !GameState().dataSave.package.isSameTogether ? item : EquipIndex(kind);
}

// Null is answered up front, or it would match the first empty slot.
int RoleData::CheckIndexEquip(const RoleItemPtr& item) const { return item ? IndexOf(equips, item) : -1; }

BigInteger RoleData::RoleAttack() const {
    const std::int64_t factor = GameState().bonus.gBufferAttackX;
    return factor > 0 ? power * factor : power;
}

// Divides, so a bonus lowers the result, while `MetresRun` multiplies: with a base of 2 and a
// total bonus of 1 they give 1 and 4.
float RoleData::SpeedRun(float speedX) const { return runSpeedBase / SpeedFactor(runSpeedAdd + speedX); }

float RoleData::MetresRun(float speedX) const { return runSpeedBase * SpeedFactor(runSpeedAdd + speedX); }

float RoleData::SpeedAttack(float speedX) const {
    // A base of 1.5 seconds with a total bonus of 0.5 gives 1 second; the floor limits penalties
    // to 20 times the base.
    return SpeedAttackBase / SpeedFactor(roleAttackSpeedAdd + speedX);
}

int RoleData::TotalWeaponPercent() const {
    int total = 0;
    for (const int weight : WeaponPercent) total = SaturatingAdd(total, weight);
    return total;
}

}  // namespace myriad
