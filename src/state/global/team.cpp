/*
 * Hires, selects and dismisses the team's roles and prices the next hire. A role exists twice, as
 * a saved record in dataSave and as a RoleData in listRoleData that points to that record, so
 * hiring and dismissal change both lists together. Both then run Calculate to bring the derived
 * values up to date with the new team.
 */
#include "state/global_role.h"

#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

const ConfigRoleData& RoleTable() { return ConfigDescription::configHome().configRoleData; }

}  // namespace

RoleDataPtr GlobalRole::Captain() {
    // A dismissal can leave the index past the end; it then falls back to the first role.
    if (!HasIndex(listRoleData, SelectRoleIndex)) SelectRoleIndex = 0;
    return listRoleData.empty() ? nullptr : listRoleData[SelectRoleIndex];
}

void GlobalRole::SelectRole(const RoleDataPtr& ro) {
    if (const int index = IndexOf(listRoleData, ro); index >= 0) SelectRoleIndex = index;
}

int GlobalRole::limitRoleMax() const { return RoleTable().initRoleCount + bonus.nEvolutionTeams; }

int GlobalRole::RoleLevelMax() const { return bonus.nEvolutionRoleLevel + 1; }

int GlobalRole::RangeRoleLevel() const {
    return ConfigDescription::configAttribute().RangeRoleLevel(RoleLevelMax());
}

BigInteger GlobalRole::scoreHire() const {
    const ConfigRoleData& table = RoleTable();
    // With a base of 100, a step of 50 and 3 hires the price is 150 + 100 = 250. A cap of 200
    // lowers it to 200, and a cap of 0 means no cap.
    const BigInteger price =
        BigInteger(table.moneyHireAdd) * dataSave.saveNewRole.countHire + table.moneyHire;
    return table.moneyHireMax > 0 ? std::min<BigInteger>(price, table.moneyHireMax) : price;
}

RoleDataPtr GlobalRole::AddNewRole(const ConfigRoleBase& ro, int lv, int quality) {
    // The saved kind is one above the avatar: avatar 0 is stored as 1.
    SaveRoleBase saved{.kind = static_cast<int>(ro.avatar) + 1, .level = lv, .grow = quality};
    saved.DoublePercent = ro.DoublePercentRange.Value();
    saved.DoubleValue = ro.DoubleValueRange.Value();
    saved.AttackSpeed = ro.AttackSpeedRange.Value();
    return AddNewRole(std::move(saved));
}

RoleDataPtr GlobalRole::AddNewRole(SaveRoleBase srb) {
    auto& savedRoles = dataSave.saveGameRole.listRoleBase;
    // Checked before anything changes, so a null result leaves the team and the statistics as they
    // were.
    if (std::ssize(savedRoles) >= ConfigRoleData::MaxRoleCount) return nullptr;
    savedRoles.push_back(std::make_shared<SaveRoleBase>(std::move(srb)));
    // Shares the pointer kept in the saved list, since DeleteRole finds the record by pointer and
    // not by content.
    const auto role = std::make_shared<RoleData>(savedRoles.back());
    listRoleData.push_back(role);
    Calculate();
    role->CalculatePrice(switchUpgrade, false);

    ++dataSave.saveAchievement.TotalRole;
    AddRoleQualityAmount(role->role_level());
    AddRoleCharacterAmount(role->saveRoleBase->character);
    return role;
}

// Taken by value: the role stays alive after the erase even if the caller passed an element of
// listRoleData itself.
bool GlobalRole::DeleteRole(RoleDataPtr roleData) {
    const bool isMember = std::erase(listRoleData, roleData) > 0;
    if (isMember) {
        std::erase(dataSave.saveGameRole.listRoleBase, roleData->saveRoleBase);
        // Worn items were obtained earlier, so isNew is off to keep them from counting twice.
        // canSell keeps its default, so a full package sells them.
        for (int slot = 0; slot < RoleData::MaxOwnEquip; ++slot) {
            if (auto item = roleData->EquipIndex(slot))
                AddRoleItemQuick(item, {.isNew = false, .tip = false});
        }
        ++dataSave.saveAchievement.TotalRoleDismiss;
    }
    Calculate();
    return isMember;
}

std::int64_t GlobalRole::CountRoleKind(RoleBodyAvatar v) const {
    return std::count_if(listRoleData.begin(), listRoleData.end(),
                         [v](const RoleDataPtr& role) { return role->configRoleBase->avatar == v; });
}

BigInteger GlobalRole::TotalRolePower() const {
    BigInteger total;
    for (const RoleDataPtr& role : listRoleData) total += role->role_power_total;
    return total;
}

void GlobalRole::CalculateTotalPrice(bool must) {
    for (const RoleDataPtr& role : listRoleData) role->CalculatePrice(switchUpgrade, must);
}

}  // namespace myriad
