#pragma once

namespace myriad {

class RoleData;

enum class LevelKind { kPower, kEnergy };

/// Buys the levels that the role's present price stands for. False when the money is short or no level is
/// left.
bool BuyLevels(RoleData& role, LevelKind kind);

}  // namespace myriad
