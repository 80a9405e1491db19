/*
 * Buys levels one at a time for whichever role is furthest behind, until a purchase is refused.
 */
#include "sim/player/levels.h"

#include "sim/sitting.h"
#include "state/global_role.h"
#include "ui/screens/home/level_purchase.h"

namespace myriad {
namespace {

// A role counts by its lower level: power 12 and energy 9 comes before 10 and 10, and gets energy.
// A tie within the role goes to power.
bool BuyLowestLevel() {
    const auto lower = [](const RoleDataPtr& role) {
        return std::min(role->PowerLevel(), role->EnergyLevel());
    };
    RoleData& role = **std::ranges::min_element(GameState().listRoleData, {}, lower);
    return BuyLevels(role, role.PowerLevel() <= role.EnergyLevel() ? LevelKind::kPower : LevelKind::kEnergy);
}

}  // namespace

void SpendMoney(Sitting& sitting) {
    while (BuyLowestLevel()) sitting.log.NoteLevelPurchase();
}

}  // namespace myriad
