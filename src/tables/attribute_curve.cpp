/*
 * Computes attribute values and upgrade prices by level from the configured power curve.
 * `AttributeValue` scales the curve by its base value and remembers the prices it has worked out
 * until `init` gives it another curve.
 */
#include "tables/attribute_curve.h"

#include "foundation/numbers/big_decimal.h"
#include "foundation/numbers/big_integer_extends.h"
#include "tables/config_description.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

constexpr double kRowsPerExponent = 5;
constexpr int kLastSteepPriceLevel = 9999;

}  // namespace

BigInteger ConfigAttributePower::AttributePowValueLevel(int level) const {
    const std::int64_t next = std::int64_t{level} + 1;
    if (level < base_value_level) return BigIntegerExtends::SumRang(next);

    const std::int64_t index = next / kLevelsPerRow;
    const ConfigAttributePowValue* row = RowAt(attributePowValue, index);
    // Past the table the last row's base goes on, with an exponent that grows with the index:
    // index 12 gives 12 / 5 = 2.4. The table needs at least one row for this.
    const double base = (row ? *row : attributePowValue.back()).value_base;
    const double exponent = row ? row->value_pow : static_cast<double>(index) / kRowsPerExponent;
    return BigDecimal::Pow(BigDecimal(level) / base, exponent).WholePart();
}

const ConfigAttributeQualityItem& ConfigAttributeQuality::QualityForLevel(int starLevel) const {
    return *RowOrLast(trees, std::max(starLevel, 0));
}

BigInteger AttributeValue::NextPrice(int basePrice, double growth, int level) {
    if (level == 0) return basePrice;
    const double basis = level <= kLastSteepPriceLevel ? std::max(dPricePow, 1 + growth) : dPricePow;
    // The price is at least the base price plus the level, so slow growth cannot leave it flat:
    // base 10 at level 3 costs 13 or more.
    return std::max((BigDecimal::Pow(basis, level) * basePrice).WholePart(), BigInteger(basePrice) + level);
}

void AttributeValue::init(const ConfigAttributePower& curve) {
    // Only the address is kept, so the curve must outlive its use here. The stored prices belong
    // to the former curve and must go with it.
    configAttribute = &curve;
    aryValue.clear();
}

BigInteger AttributeValue::AttributePowValueLevel(int level) const {
    if (!configAttribute) return 1;
    if (level <= 0) return configAttribute->base_value;
    // The curve counts from 0, so level 1 reads its level 0.
    return configAttribute->AttributePowValueLevel(level - 1) * configAttribute->base_value;
}

BigInteger AttributeValue::NextPrice(int level) {
    const int levelMax = ConfigDescription::configHome().configRoleData.power_level_max;
    if (!configAttribute || level < 0 || level >= levelMax) return 0;
    if (level >= std::ssize(aryValue)) aryValue.resize(level + 1);
    BigInteger& price = aryValue[level];
    // Zero marks a price not yet worked out; the resize above fills skipped levels with it.
    if (price.IsZero()) {
        price = NextPrice(configAttribute->base_price, configAttribute->Independent_variable, level);
    }
    return price;
}

}  // namespace myriad
