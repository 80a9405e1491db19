#pragma once

#include <cstdint>
#include <vector>

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// Growth over 50 levels: (level / `value_base`) ^ `value_pow`.
struct ConfigAttributePowValue {
    double value_base = 0;
    double value_pow = 0;
};

/// How power or stamina grows with its level, and what a level costs.
struct ConfigAttributePower {
    static constexpr int kLevelsPerRow = 50;

    int base_price = 0;
    int base_value = 0;                 ///< Multiplies the growth.
    int base_value_level = 0;           ///< Below this level the growth is 1, 3, 6, 10...
    double Independent_variable = 0.1;  ///< Price rise per level; at least 0.06 takes effect.
    /// Past the last row the exponent is a fifth of the row number.
    std::vector<ConfigAttributePowValue> attributePowValue;

    /// The growth at a level, without `base_value`.
    BigInteger AttributePowValueLevel(int level) const;
};

/// Turns power into attack and stamina into life, per 10000.
struct ConfigAttributeQualityItem {
    int power_game = 0;
    int energy_game = 0;
    int power_random = 0;   ///< Added per quality grade.
    int energy_random = 0;  ///< Added per quality grade.

    std::int64_t PowerGame(int grade) const { return power_game + std::int64_t{grade} * power_random; }
    std::int64_t EnergyGame(int grade) const { return energy_game + std::int64_t{grade} * energy_random; }
};

struct ConfigAttributeQuality {
    std::vector<ConfigAttributeQualityItem> trees;  ///< By star level; never empty.

    /// The last row serves every level beyond the table.
    const ConfigAttributeQualityItem& QualityForLevel(int starLevel) const;
};

/// One attribute of one role: its curve, with the prices worked out so far.
class AttributeValue {
public:
    /// The least price rise per level, and the only one from level 10000 on.
    static constexpr double dPricePow = 1.06;

    /// The price of a level on a curve that starts at `basePrice` and rises by `growth` a level.
    static BigInteger NextPrice(int basePrice, double growth, int level);

    void init(const ConfigAttributePower& curve);

    /// The attribute at a level; 1 without a curve.
    BigInteger AttributePowValueLevel(int level) const;
    /// Money to go from `level` to the next; 0 from `power_level_max` on.
    BigInteger NextPrice(int level);

private:
    const ConfigAttributePower* configAttribute = nullptr;
    std::vector<BigInteger> aryValue;  ///< Prices by level; 0 until asked for.
};

}  // namespace myriad
