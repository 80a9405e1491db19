/*
 * Keeps running totals of weights and finds the section a roll falls in by binary search.
 */
#include "foundation/random/random_weight_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace myriad {

void WeightSections::Add(int weight) {
    ends.push_back((ends.empty() ? 0 : ends.back()) + std::max(weight, 0));
}

std::optional<std::size_t> WeightSections::Draw() const {
    if (ends.empty()) {
        LogInfo("随机池中无种子");
        return std::nullopt;
    }
    // Weights 2, 0, 3 end at 2, 2, 5; a roll of 2 skips the empty section and gives index 2.
    const auto section = std::ranges::upper_bound(ends, RuleRandom().Range64(0, ends.back()));
    if (section == ends.end()) return std::nullopt;
    return section - ends.begin();
}

}  // namespace myriad
