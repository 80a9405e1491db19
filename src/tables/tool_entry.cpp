/*
 * Works out entry values: a fresh draw from `GetValue`, the per-level gains of `aryValueEntry`,
 * and the description at the base value, which involves no draw.
 */
#include "tables/tool_entry.h"

#include "tables/entry_text.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

/// Turns the last digits into zeros, as long as a higher digit is left.
int CutDigits(int value, int digits) {
    std::int64_t step = 1;
    // With 2 digits, 347 gives a step of 100 and becomes 300, while 47 stays 47 because the step
    // has passed it. Zero and negative values come back unchanged.
    for (int digit = 0; digit < digits && step < value; ++digit) step *= 10;
    return step < value ? static_cast<int>(value / step * step) : value;
}

}  // namespace

int ConfigAttribute::GetValue() const {
    // A draw from this range skips the digit cutting below.
    if (value.IsValidValue()) return value.Value();
    // The upper end is widened before the 1 is added, so the largest int does not overflow.
    const int drawn =
        int_value_max == 0
            ? int_value
            : static_cast<int>(RuleRandom().Range64(int_value, std::int64_t{int_value_max} + 1));
    return CutDigits(drawn, decimalPlaces);
}

BigInteger ConfigAttribute::bigValue() const { return string_value.IsZero() ? BigInteger(1) : string_value; }

BigInteger ConfigAttribute::bigValueBase() const { return bigValue() * int_value; }

int ConfigToolItemEntry::IntValueEntry(int index) const {
    const ConfigValueEntry* step = RowAt(aryValueEntry, index);
    return step ? step->intValue : 0;
}

BigInteger ConfigToolItemEntry::bigValueEntry(int index) const {
    const ConfigValueEntry* step = RowAt(aryValueEntry, index);
    return step ? step->bigValue() : BigInteger();
}

std::string ConfigToolItemEntry::FormatDescribe() const {
    return DescribeEntry(toolsAttribute, 0, intValue());
}

}  // namespace myriad
