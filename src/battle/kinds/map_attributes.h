#pragma once

#include <cstdint>
#include <string>

#include "foundation/numbers/big_integer.h"

// The effect of each map kind. `level` counts from the first level that has one; `toString` describes it.

namespace myriad {

struct ConfigMapDesertData;
struct ConfigMapFireData;
struct ConfigMapForestData;
struct ConfigMapIceData;

/// Burns every role at intervals.
struct MapFireAttribute {
    MapFireAttribute(const ConfigMapFireData& config, std::int64_t level);
    std::string toString() const;

    float time_mapfire = 0;  ///< Seconds since the last burn.
    float time_step_mapfire;
    BigInteger bigMapfirePower;
};

/// A monster felled by one blow may come back as a seed.
struct MapForestAttribute {
    MapForestAttribute(const ConfigMapForestData& config, std::int64_t level);
    std::string toString() const;
    bool isRevive() const;

    int value;  ///< Chance per 10000.
};

/// Monsters may dodge the roles' attacks.
struct MapDesertAttribute {
    MapDesertAttribute(const ConfigMapDesertData& config, std::int64_t level);
    std::string toString() const;
    bool isDodge() const;

    int value;  ///< Chance per 10000.
};

/// A monster's strike may raise its power.
struct MapIceAttribute {
    MapIceAttribute(const ConfigMapIceData& config, std::int64_t level);
    std::string toString() const;
    /// `value` or 0.
    std::int64_t RandomValue() const;

    int valuePercent;    ///< Chance per 10000.
    std::int64_t value;  ///< Extra power per 10000.
};

}  // namespace myriad
