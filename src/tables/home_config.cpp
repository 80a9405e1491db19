/*
 * Answers look-ups in the loaded home tables: the god-role bonus for a count of gods, and the role
 * kind for a name or a saved number. Finding skills and buffs by name depends on `init`, which
 * builds both indexes from the loaded rows.
 */
#include "tables/home_config.h"

#include "tables/row_access.h"

namespace myriad {
namespace {

template <class Row>
const Row* GodRow(const std::vector<Row>& rows, std::int64_t gods) {
    // Row 0 belongs to one god, so three gods read row 2; zero or fewer have no row.
    return gods > 0 ? RowOrLast(rows, gods - 1) : nullptr;
}

std::int64_t GodRate(const std::vector<std::int64_t>& rates, std::int64_t gods) {
    const std::int64_t* rate = GodRow(rates, gods);
    return rate ? *rate : 0;
}

}  // namespace

std::int64_t ConfigFlowerSkill::GetPowerAddGod(std::int64_t gods) const {
    return GodRate(power_add_god, gods);
}

std::int64_t ConfigBraveSkill::GetPowerAddGod(std::int64_t gods) const {
    return GodRate(power_add_god, gods);
}

std::int64_t ConfigRobotSkill::GetPowerAddGod(std::int64_t gods) const {
    return GodRate(power_add_god, gods);
}

const ConfigHunterRotGod* ConfigHunterSkill::GetPowerAddGod(std::int64_t gods) const {
    return GodRow(power_add_god, gods);
}

const ConfigRoleBase& ConfigRoleData::RoleBaseForName(std::string_view name) const {
    const auto found = std::ranges::find(listRole, name, &ConfigRoleBase::name);
    return found != listRole.end() ? *found : listRole.front();
}

const ConfigRoleBase& ConfigRoleData::RoleBaseForKind(int kind) const {
    for (const ConfigRoleBase& role : listRole) {
        // Avatars start at 0 and saved kinds at 1, so kind 3 finds `RBA_robot`, while 0 ends at
        // the default kind.
        if (static_cast<int>(role.avatar) + 1 == kind) return role;
    }
    return RoleBaseForName(defaultRoleName);
}

void DescriptionHomeConfig::init() {
    configRoleSkill.mapSkills.Rebuild(configRoleSkill.trees, &ConfigSkill::name);
    configBuffer.mapBuffers.Rebuild(configBuffer.trees, &ConfigBufferItem::name);
}

}  // namespace myriad
