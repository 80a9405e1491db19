/*
 * Looks up star and quality rows for their names and draws new roles' star levels and grades. Both
 * draws go through one weighted helper over a half-open span of rows, and a grade's span depends
 * on the star level it is drawn for.
 */
#include "tables/attribute_config.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/text/format.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

constexpr int kStarLevelsOnOffer = 4;

/// Draws a row number in [first, end) by the rows' weights; 0 when there is none.
template <class Row>
int DrawIndex(const std::vector<Row>& rows, int first, int end) {
    RandomWeightHelper<int> pool;
    // Both ends are cut to the rows that exist, so callers may pass a span that starts below 0 or
    // ends past the table.
    for (int index = std::max(first, 0); index < end && index < std::ssize(rows); ++index) {
        pool.AddWeightItem(index, rows[index].order);
    }
    // Row 0 can also be drawn, so a result of 0 does not tell an empty span apart.
    return pool.Count() > 0 ? pool.GetRandomWeightValue() : 0;
}

// Clamping keeps each channel to two hex digits; 0.5 gives 127.5, rounded to 128, or "80".
long ToByte(float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); }

}  // namespace

const ConfigStars* ConfigStarsRole::find(int starLevel) const { return RowAt(trees, starLevel); }

std::string ConfigQualityRoleItem::ColorDigits() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

const ConfigQualityRoleItem* ConfigQualityRole::QualityGrow(int grade) const { return RowAt(trees, grade); }

std::string ConfigQualityRole::QualityToString(int grade, bool withColor) const {
    const ConfigQualityRoleItem* row = QualityGrow(grade);
    if (!row) return {};
    return withColor ? Format("<color=#{0}>{1}</color>", row->ColorDigits(), row->name) : row->name;
}

std::string DescriptionAttributeConfig::StarName(int starLevel) const {
    const ConfigStars* row = configStarsRole.find(starLevel);
    return row ? row->name : "未定义";
}

int DescriptionAttributeConfig::RangeRoleLevel(int limit) const {
    // A limit of 10 draws from rows 6 to 9; a limit of 3 starts at -1, which is cut to 0, and
    // draws from rows 0 to 2.
    return DrawIndex(configStarsRole.trees, std::max(limit, 0) - kStarLevelsOnOffer, limit);
}

int DescriptionAttributeConfig::RangeMaxRoleQuality(int starLevel) const {
    const ConfigStars* row = configStarsRole.find(starLevel);
    // A maximum of 0 counts as no range of its own. The maximum itself is never drawn.
    const ConfigRangeMinMax& range =
        row && row->rangeQuality.max > 0 ? row->rangeQuality : configQualityRole.rangeQuality;
    return DrawIndex(configQualityRole.trees, range.min, range.max);
}

}  // namespace myriad
