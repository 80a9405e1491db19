#pragma once

#include "foundation/numbers/rate.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "tables/config_description.h"

// What the rules of the battle read and reckon with everywhere. Heavy: for source files only.

namespace myriad {

inline const ConfigRoleData& RoleTable() { return ConfigDescription::configHome().configRoleData; }
inline const ConfigLodeData& MonsterTable() { return ConfigDescription::configMap().configLodeData; }
inline const ConfigMap& MapTable() { return ConfigDescription::configMap().configMap; }
inline const BonusTable& Bonus() { return GameState().bonus; }

/// True with a chance of `rate` per 10000.
inline bool Chance(std::int64_t rate) { return VTUtils::Random(SaturateToInt(rate), kRateOne); }

/// For amounts that a small rate must not round away.
inline BigInteger AtLeastOne(BigInteger amount) { return amount.Sign() > 0 ? std::move(amount) : 1; }

/// `part` of `whole`, cut to hundredths, as the bars show it.
inline float Hundredths(const BigInteger& part, const BigInteger& whole) {
    return whole.Sign() > 0 ? static_cast<float>((part * 100 / whole).ToInt()) / 100 : 0;
}

}  // namespace myriad
