/*
 * Draws a number from a table range, or returns `min` where no draw applies.
 */
#include "tables/table_rows.h"

#include "engine/core/random.h"

namespace myriad {

int ConfigRangeMinMax::Value() const { return max == 0 ? min : RuleRandom().Range(min, max); }

float RangeFloatMinMax::Value() const { return min >= max ? min : RuleRandom().Range(min, max); }

}  // namespace myriad
