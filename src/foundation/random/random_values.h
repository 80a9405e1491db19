#pragma once

#include <boost/describe/class.hpp>

namespace myriad {

/// A range of integers in the design data, both ends included.
struct Random2Int {
    int min = 0;
    int max = 0;
    bool lucky = false;  ///< Favours the minimum, as RandomLucky does.

    int GetRandom() const;
    /// Of N values, min + k has the weight N - k.
    static int RandomLucky(int min, int max);
};
BOOST_DESCRIBE_STRUCT(Random2Int, (), (min, max, lucky))

/// A base value scaled by a roll.
struct BaseIntValue {
    Random2Int random;
    int value = 0;  ///< Counts as 1 when below 2.

    /// Rolls anew on every call.
    int Value() const;
    bool IsValidValue() const { return random.min != 0 || random.max != 0; }
};
BOOST_DESCRIBE_STRUCT(BaseIntValue, (), (random, value))

}  // namespace myriad
