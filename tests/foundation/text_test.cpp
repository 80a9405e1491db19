/*
 * Checks text formatting against tables of exact results, including rounding, malformed formats
 * and Roman numerals.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/numbers/big_integer.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

TEST(Format, FillsPlaceholders) {
    // Inserted text is not scanned for placeholders again. Rounding comes before grouping, so
    // -999.96 becomes -1,000.0, and a value that rounds to zero loses its minus. Hours run on past
    // 24.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}[{0}]{1}{{}}", 7, "金"), "金[7]金{}"},
        {Format("{0}", "{1}"), "{1}"},
        {Format("{0} {1} {2} {3}", 0.1f, 0.1, 3.0, 1e6), "0.1 0.1 3 1000000"},
        {Format("{0:D2} {1:D2} {2:D2}", 5, 123, -5), "05 123 -05"},
        {Format("{0:F} {1:F}", 1234.5, 1.005), "1234.50 1.01"},
        {Format("{0:N} {1:N1} {2:N0}", 1234567, -999.96f, 2.5), "1,234,567.00 -1,000.0 3"},
        {Format("{0:N2}", -0.001), "0.00"},
        {Format("{0:N2}", BigInteger::Pow(10, 20)), "100,000,000,000,000,000,000.00"},
        {Format("{0:N}", std::string("1.23万")), "1.23万"},
        {VTUtils::FormatTime(25 * 3600 + 61), "25:01:01"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, LeavesAMalformedTextUnchangedAndLogsIt) {
    // Each fails with the single argument 1.5: {1} has no argument, and D2 does not take a
    // fraction.
    for (const char* format : {"{0} {1}", "a{0", "a}", "{}", "{x}", "{0:Q}", "{0:D2}", "{0:N999}"}) {
        int lines = 0;
        const LogRedirect log([&](LogLevel, std::string_view) { ++lines; });
        EXPECT_EQ(Format(format, 1.5), format);
        EXPECT_EQ(lines, 1) << format;
    }
}

TEST(RomanNumerals, DropThousands) {
    // 1234 leaves 234, hence CCXXXIV; zero and negative numbers give empty text.
    const std::pair<int, const char*> cases[] = {{0, ""}, {-3, ""}, {49, "XLIX"}, {1234, "CCXXXIV"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(VTUtils::ConvertToRoman(number), text);
}

}  // namespace
}  // namespace myriad
