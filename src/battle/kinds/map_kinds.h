#pragma once

#include <optional>

#include "battle/kinds/map_attributes.h"
#include "engine/core/template.h"

namespace myriad {

class PerfabHomeMap;

/// What the kind of the map does to the fight. The first levels have no kind.
class MapKinds {
public:
    explicit MapKinds(PerfabHomeMap& map) : map(map) {}

    Template<> effectBurn;

    /// Takes the kind of the map's picture and returns the line that describes it.
    std::string Begin();
    void UpdateBurn(float dt);
    /// Counts an ordinary monster for the missions of this kind.
    void CountKill() const;

    bool CanMapRevive() const { return mapForestAttribute && mapForestAttribute->isRevive(); }
    bool isDodge() const { return mapDesertAttribute && mapDesertAttribute->isDodge(); }
    /// May raise `power` for good, and says whether it did.
    bool MapMonsterPower(BigInteger& power) const;
    /// A change of a role's life after the map defence, which never takes the last point of a hit.
    BigInteger translatePower(const BigInteger& change) const;

    std::int64_t reduceMapDefence = 0;  ///< Per 10000.

private:
    std::string BuildEffect(std::int64_t level);

    PerfabHomeMap& map;
    std::optional<MapFireAttribute> mapFireAttribute;
    std::optional<MapForestAttribute> mapForestAttribute;
    std::optional<MapDesertAttribute> mapDesertAttribute;
    std::optional<MapIceAttribute> mapIceAttribute;
};

}  // namespace myriad
