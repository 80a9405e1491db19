/*
 * Turns the configuration of a map kind and a level into the fixed numbers of its effect. The
 * constructors do all the scaling, so a level change needs a new object. Chances are rolled afresh
 * on each call.
 */
#include "battle/kinds/map_attributes.h"

#include "battle/battle_rules.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

/// Stays at the cap however high the level.
template <class T>
T Grown(T base, T step, std::int64_t level, T cap) {
    // With base 500, step 100 and cap 2000, level 10 gives 1500 and level 20 gives 2000 instead of
    // 2500. The saturating steps keep a very high level from overflowing before the cap applies.
    return std::min(SaturatingAdd(base, SaturatingMultiply(level, step)), cap);
}

}  // namespace

// The interval shrinks with the level but never below one second: 5 s less 0.1 s a level is 3 s at
// level 20 and stays at 1 s from level 40. The damage has no cap, hence the BigInteger.
MapFireAttribute::MapFireAttribute(const ConfigMapFireData& config, std::int64_t level)
    : time_step_mapfire(std::max(1.f, config.time_step - config.time_step_add * static_cast<float>(level))),
      bigMapfirePower(BigInteger(config.value_add) * level + config.value) {}

std::string MapFireAttribute::toString() const {
    return Format("地图效果:每{0:N}秒受到{1}伤害", time_step_mapfire,
                  BigIntegerExtends::BToSW(bigMapfirePower));
}

MapForestAttribute::MapForestAttribute(const ConfigMapForestData& config, std::int64_t level)
    : value(Grown(config.percent, config.percent_add, level, kRateOne)) {}

std::string MapForestAttribute::toString() const {
    return Format("地图效果:敌人有{0:N}%几率复活", RateToPercent(value));
}

bool MapForestAttribute::isRevive() const { return Chance(value); }

MapDesertAttribute::MapDesertAttribute(const ConfigMapDesertData& config, std::int64_t level)
    : value(Grown(config.percent, config.percent_add, level, config.percent_max)) {}

std::string MapDesertAttribute::toString() const {
    return Format("地图效果:敌人{0}%几率躲避伤害", RateToPercent(value));
}

bool MapDesertAttribute::isDodge() const { return Chance(value); }

MapIceAttribute::MapIceAttribute(const ConfigMapIceData& config, std::int64_t level)
    : valuePercent(Grown(config.percent, config.percent_add, level, kRateOne)),
      value(Grown(config.value, config.value_add, level, config.value_max)) {}

std::string MapIceAttribute::toString() const {
    // The integer division drops parts of a percent, so 1250 per 10000 shows as 12.
    return Format("地图效果:角色{0}%几率受到敌人{1:N1}%的攻击伤害", valuePercent / 100, RateToPercent(value));
}

// Chance and strength are separate values; a result of 0 tells MapKinds::MapMonsterPower that the
// strike stays ordinary.
std::int64_t MapIceAttribute::RandomValue() const { return Chance(valuePercent) ? value : 0; }

}  // namespace myriad
