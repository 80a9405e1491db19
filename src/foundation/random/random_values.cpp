/*
 * Rolls integers from the rules' random source, either evenly or with a linear preference for the
 * low end.
 */
#include "foundation/random/random_values.h"

#include "engine/core/random.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/vt_utils.h"

namespace myriad {

int Random2Int::GetRandom() const {
    if (min >= max) return min;
    if (lucky) return RandomLucky(min, max);
    // Widened before adding 1, because the upper end is exclusive and max may be the largest int.
    return static_cast<int>(RuleRandom().Range64(min, std::int64_t{max} + 1));
}

int Random2Int::RandomLucky(int min, int max) {
    if (max <= min) return min;
    // The sums for the widest range of ints outgrow 64 bits.
    using Sum = __int128;
    const Sum count = Sum{max} - min + 1;
    // The total weight of offsets 0 to k: three values give 3, 5 and 6, so a roll of 4 picks
    // offset 1.
    const auto weightUpTo = [count](Sum k) { return (k + 1) * count - k * (k + 1) / 2; };
    const auto roll = static_cast<Sum>(RuleRandom().Value() * static_cast<float>(weightUpTo(count - 1)));

    Sum low = 0;
    // Starting at the last offset keeps the result within max even if float rounding lifts the
    // roll to the total.
    Sum high = count - 1;
    while (low < high) {
        const Sum middle = (low + high) / 2;
        if (weightUpTo(middle) > roll) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return static_cast<int>(min + low);
}

int BaseIntValue::Value() const { return SaturatingMultiply(random.GetRandom(), std::max(value, 1)); }

bool VTUtils::Random(int percent, int value) { return percent > 0 && RuleRandom().Range(0, value) < percent; }

}  // namespace myriad
