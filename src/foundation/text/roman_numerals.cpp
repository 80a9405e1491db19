/*
 * Builds a Roman numeral by joining the table entries for the hundreds, tens and ones: 494 gives
 * CD, XC and IV.
 */
#include "foundation/vt_utils.h"

namespace myriad {

std::string VTUtils::ConvertToRoman(std::int64_t number) {
    static constexpr const char* kHundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    static constexpr const char* kTens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static constexpr const char* kOnes[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // A negative remainder would index before the start of the tables.
    if (number < 0) return {};
    return std::string(kHundreds[number % 1000 / 100]) + kTens[number % 100 / 10] + kOnes[number % 10];
}

}  // namespace myriad
