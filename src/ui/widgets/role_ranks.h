#pragma once

#include "foundation/text/format.h"
#include "tables/config_description.h"

namespace myriad {

/// The number of stars of a star level, which counts from 0.
inline std::string StarsText(std::int64_t starLevel) { return Format("{0}<sprite=5>", starLevel + 1); }

/// The name of a quality grade, in its colour.
inline std::string GradeText(std::int64_t grade) {
    return ConfigDescription::configAttribute().configQualityRole.QualityToString(static_cast<int>(grade),
                                                                                  true);
}

}  // namespace myriad
