#include "ui/screens/home/level_purchase.h"

#include "state/global_role.h"

namespace myriad {

bool BuyLevels(RoleData& role, LevelKind kind) {
    // An evolution may have cut the levels since they were last priced.
    role.CalculatePrice(false);
    const bool isPower = kind == LevelKind::kPower;
    const BigInteger price = isPower ? role.PowerPrice() : role.EnergyPrice();
    if (price == 0 || GameState().money() < price) return false;

    GameState().AddMoney(-price);
    if (isPower) {
        role.saveRoleBase->power_level += role.can_power_level();
    } else {
        role.saveRoleBase->energy_level += role.can_energy_level();
    }
    role.CalculatePrice(true);
    GameState().Calculate();
    return true;
}

}  // namespace myriad
