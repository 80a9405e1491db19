#pragma once

#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeMap;
class PerfabHomeRole;
class RoleData;

/// The player's roles on the map, and the hearts that revive them.
class MapTeam {
public:
    explicit MapTeam(PerfabHomeMap& map) : map(map) {}

    Template<PerfabHomeRole> perfabHomeRole;
    Template<> effectTransfer;

    /// Gives each of the player's roles an object, and lists them in team order.
    void PutDownRole();
    /// Forgets a role whose object is going.
    void RemoveRole(PerfabHomeRole& role);
    /// Teleports everybody to the ship, at full life.
    void BringHome();
    void KillAll();
    /// Takes everybody off the map.
    void Withdraw();
    bool IsWipedOut() const;

    void reduceHearts(int change);
    /// Spreads a hit over the god robots; false when there is none to take it.
    bool SharePower(const BigInteger& hit);

    /// Never holds an empty handle.
    std::vector<Ref<PerfabHomeRole>> listHomeHomeRole;
    int counRelife = 0;

private:
    PerfabHomeRole& ObjectOf(const std::shared_ptr<RoleData>& roleData);
    Vec2 RandomSpotByShip() const;

    PerfabHomeMap& map;
};

}  // namespace myriad
