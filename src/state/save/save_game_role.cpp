/*
 * Fills a role from a hired candidate or from the table's default kind, and counts what it wears.
 */
#include "state/save/save_game_role.h"

#include <algorithm>

#include "state/save/save_new_role.h"
#include "tables/config_description.h"

namespace myriad {

// Assigning a whole new record resets each field not listed, so the previous role's upgrade
// levels, equipment and chosen set do not carry over.
void SaveRoleBase::Copy(const SaveNewRoleOne& offer) {
    *this = {
        .kind = offer.kind,
        .level = offer.level,
        .character = offer.character,
        .grow = offer.grow,
        .AttackSpeed = offer.AttackSpeed,
        .DoublePercent = offer.DoublePercent,
        .DoubleValue = offer.DoubleValue,
    };
}

int SaveRoleBase::CountEquipts() const {
    return kEquipSlots - static_cast<int>(std::count(roleGameTools.begin(), roleGameTools.end(), nullptr));
}

// The starting role gets the top of both ranges instead of a roll.
void SaveGameRole::initGame() {
    if (!listRoleBase.empty()) return;
    const ConfigRoleBase& kind = ConfigDescription::configHome().configRoleData.RoleBaseForKind(0);
    listRoleBase.push_back(std::make_shared<SaveRoleBase>(SaveRoleBase{
        .DoublePercent = kind.DoublePercentRange.MaxValue(),
        .DoubleValue = kind.DoubleValueRange.MaxValue(),
    }));
}

}  // namespace myriad
