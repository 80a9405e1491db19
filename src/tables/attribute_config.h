#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "tables/attribute_curve.h"
#include "tables/table_rows.h"

namespace myriad {

/// A star level: how rare a role is.
struct ConfigStars {
    std::string name;
    int order = 0;
    ConfigRangeMinMax rangeQuality;  ///< The grades of its roles; absent, the common range holds.
};

struct ConfigStarsRole {
    std::vector<ConfigStars> trees;  ///< By star level.

    const ConfigStars* find(int starLevel) const;
};

/// A quality grade: how well a role grows. Roles above grade 3 are gods.
struct ConfigQualityRoleItem {
    std::string name;
    Color color;
    int order = 0;

    /// "RRGGBB", for a colour tag.
    std::string ColorDigits() const;
};

struct ConfigQualityRole {
    std::vector<ConfigQualityRoleItem> trees;  ///< By grade.
    ConfigRangeMinMax rangeQuality;            ///< The grades of star levels without a range.

    const ConfigQualityRoleItem* QualityGrow(int grade) const;
    /// The grade's name, in a colour tag if asked; empty for a grade without a row.
    std::string QualityToString(int grade, bool withColor) const;
};

/// attribute.json
struct DescriptionAttributeConfig {
    ConfigStarsRole configStarsRole;
    ConfigQualityRole configQualityRole;

    std::string StarName(int starLevel) const;
    /// Draws one of the four star levels below `limit`; 0 when there is none.
    int RangeRoleLevel(int limit) const;
    /// Draws the quality grade of a role of that star level.
    int RangeMaxRoleQuality(int starLevel) const;
};

}  // namespace myriad
