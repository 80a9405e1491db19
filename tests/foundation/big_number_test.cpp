/*
 * Checks the game's number types at the places where plain arithmetic would overflow, round or
 * lose digits. BigInteger is exact at any size tested, the saturating helpers stop at the limits
 * of their type, and BigDecimal keeps six digits. The remaining tests turn numbers into texts with
 * units or exponents and back. Wherever digits are dropped they are cut, never rounded up.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "foundation/format_error.h"
#include "foundation/numbers/big_decimal.h"
#include "foundation/numbers/rate.h"
#include "foundation/numbers/serializable_big_integer.h"

namespace myriad {
namespace {

BigInteger Ten(unsigned exponent) { return BigInteger::Pow(10, exponent); }

// Negating INT64_MIN, or dividing it by -1, has no result in 64 bits, so these cases must move to
// a larger form. ToInt and ToInt64 stop at the nearest limit instead of wrapping, and DigitCount
// leaves out the sign.
TEST(BigInteger, CrossesTheSixtyFourBitLimitsBothWays) {
    const BigInteger top = INT64_MAX;
    const BigInteger bottom = INT64_MIN;
    EXPECT_EQ((top + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((bottom - 1).ToString(), "-9223372036854775809");
    EXPECT_EQ(-bottom, top + 1);
    EXPECT_EQ(bottom / -1, top + 1);
    EXPECT_EQ(bottom % -1, 0);
    EXPECT_EQ(top * top / top, top);
    EXPECT_EQ(BigInteger(UINT64_MAX), top * 2 + 1);
    EXPECT_GT(top + 1, top);
    EXPECT_LT(bottom - 2, bottom - 1);
    EXPECT_TRUE((Ten(30) - Ten(30)).IsZero());
    EXPECT_EQ(Ten(30).ToInt(), INT32_MAX);
    EXPECT_EQ((-Ten(30)).ToInt64(), INT64_MIN);
    EXPECT_EQ((Ten(30) - 1).DigitCount(), 30);
    EXPECT_EQ((-Ten(30)).DigitCount(), 31);
}

TEST(BigInteger, DividesTowardZero) {
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(7) / -2, -3);
    // The remainder takes the sign of the dividend, so that -3 * 2 - 1 is -7 again.
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ((-Ten(30) - 9) / 10, -Ten(29));
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    // 10^400 is beyond the range of double, so converting both sides before dividing would not
    // give 0.25.
    EXPECT_DOUBLE_EQ(Ratio(Ten(400), Ten(400) * 4), 0.25);
}

TEST(Arithmetic, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingSubtract(0, INT64_MIN), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    EXPECT_EQ(TruncateToInt64(1e30), INT64_MAX);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(WrapIndex(-1, 5), 4);
    // Rates count in ten-thousandths, so 5000 is one half. The product with INT64_MAX does not fit
    // 64 bits, though the result does.
    EXPECT_EQ(ApplyRate(INT64_MAX, 5000), INT64_MAX / 2);
    EXPECT_EQ(ApplyRate(INT32_MAX, 20000), INT32_MAX);
}

// INT64_MIN is included because its sign cannot be removed by negating it in 64 bits.
TEST(Rate, ReadsAsAnExactPercentage) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {757, "7.57%"}, {11771, "117.71%"}, {10000, "100.00%"},     {5, "0.05%"},
        {0, "0.00%"},   {-250, "-2.50%"},   {1234567, "12345.67%"}, {INT64_MIN, "-92233720368547758.08%"},
    };
    for (const auto& [rate, text] : cases) EXPECT_EQ(RateToPercentText(rate), text) << rate;
}

// A whole number keeps all its digits until it is calculated with: 1234567 stays, but times 1 it
// is cut to 1234560. The float 0.7f lies slightly below 0.7, and taken literally it would give
// 69.9999 instead of 70.
TEST(BigDecimal, CutsEveryResultToSixDigits) {
    const std::pair<BigDecimal, const char*> cases[] = {
        {BigDecimal(100) * 1.1, "110"},         {BigDecimal(100) * 0.7f, "70"},
        {BigDecimal(1234567), "1234567"},       {BigDecimal(1234567) * 1, "1234560"},
        {BigDecimal(-2) / 3, "-0.666666"},      {BigDecimal(1) / Ten(3) / 7, "0.000142857"},
        {BigDecimal(1000000) - 0.5, "999999"},  {BigDecimal::Pow(1.1, 2), "1.21"},
        {BigDecimal::Pow(1.1, 100), "13780.6"}, {BigDecimal::Pow(0.09, 0.5), "0.3"},
        {BigDecimal::Pow(2, 0.5), "1.41421"},   {BigDecimal::Pow(0, 0), "1"},
        {BigDecimal::Pow(0.5, INT32_MAX), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(BigDecimal::Pow(10, 500).WholePart(), Ten(500));
    EXPECT_EQ(BigDecimal(-2.9).WholePart(), -2);
    EXPECT_LT(BigDecimal(0.999999), BigDecimal(1));
    // A power too large to hold ends at the greatest exponent: six digits followed by kMaxExponent
    // places.
    EXPECT_EQ(BigDecimal::Pow(3, INT32_MAX).WholePart().DigitCount(), BigDecimal::kMaxExponent + 6);
}

// Units step by four digits from 万. 无我 stands for 10^200, so 10^204 would need five digits before
// the point and changes to an exponent.
TEST(BigIntegerExtends, ShowsMyriadUnits) {
    const std::pair<BigInteger, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-9999, "-9999"},
        {10000, "1.00万"},
        {-12399, "-1.23万"},
        {Ten(8) - 1, "9999.99万"},
        {987999999, "9.87亿"},
        {Ten(53), "10.00恒河沙"},
        {Ten(204) - 1, "9999.99无我"},
        {Ten(204), "1.00E204"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(BigIntegerExtends::BToS(value), text);
}

TEST(BigIntegerExtends, TheScientificSwitchEndsWithItsGame) {
    const std::pair<BigInteger, const char*> cases[] = {
        {999, "999"},       {-999, "-999"},  {1000, "1.00E3"},
        {654999, "6.54E5"}, {-1000, "-1E3"}, {-650000, "-6.5E5"},
    };
    {
        // The switch is global but must not outlive the engine: after this block 1000 is written
        // in full again.
        const Engine engine;
        BigIntegerExtends::SetScientificNotation(true);
        for (const auto& [value, text] : cases) EXPECT_EQ(BigIntegerExtends::BToS(value), text);
    }
    EXPECT_EQ(BigIntegerExtends::BToS(1000), "1000");
}

// At most four decimals count: 1.23456789亿 is read as 1.2345亿. A unit without a number, or an
// unknown one, gives 0 rather than an error.
TEST(BigIntegerExtends, ReadsUnitTextsExactly) {
    const std::pair<const char*, BigInteger> cases[] = {
        {"", 0},
        {" 12 ", 12},
        {"1.13万", 11300},
        {"-2.25亿", -225000000},
        {"1.23456789亿", 123450000},
        {"3无我", 3 * Ten(200)},
        {"万", 0},
        {"7千", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(BigIntegerExtends::SToB(text), value) << text;
    for (const char* text : {"1.5", "1 2", "--1", "x1万", "1.2.3万", "1e999999999万"}) {
        EXPECT_THROW(BigIntegerExtends::SToB(text), FormatError) << text;
    }
}

TEST(BigIntegerExtends, ReadsExponents) {
    EXPECT_EQ(SerializableBigInteger("15e3").Value(), 15000);
    EXPECT_EQ(SerializableBigInteger("2E3"), SerializableBigInteger(BigInteger(2000)));
    // Empty text is an error here, while SToB reads it as 0.
    for (const char* text : {"", "1.5E3", "1E", "1E-1", "1E99999999999"}) {
        EXPECT_THROW(BigIntegerExtends::BigIntegerParse(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace myriad
