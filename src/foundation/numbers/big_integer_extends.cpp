/*
 * Writes big integers as short display texts and reads such texts back. Writing works on the full
 * decimal text: the digit count picks the unit, and the rest is cut as characters, so no precision
 * is lost to floating point. The scientific form takes over when the switch is on or when the unit
 * table runs out. The switch sits in a scene component that setting may create but reading never
 * does.
 */
#include "foundation/numbers/big_integer_extends.h"

#include <algorithm>
#include <array>

#include "foundation/format_error.h"
#include "foundation/numbers/big_decimal.h"
#include "foundation/scene/scene_singleton.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

constexpr int kDigitsPerUnit = 4;

/// Entry i stands for 10^(4i).
constexpr auto kUnitNames = std::to_array<std::string_view>({
    "",     "万",     "亿",       "兆",     "京",       "垓",     "秭",       "穰",       "沟",
    "涧",   "正",     "载",       "极",     "恒河沙",   "阿僧祗", "那由它",   "不可思议", "无量",
    "大数", "无央",   "穆达瑞塔", "全仕",   "邦达鲁卡", "萨兰南", "维加塔提", "古戈尔",   "普照",
    "轮回", "矜羯罗", "涅槃",     "香农数", "婆娑",     "法界",   "无垠",     "般若",     "菩提",
    "觉者", "如来",   "大千",     "普度",   "虚空藏",   "无尽藏", "菩提树",   "太初",     "太始",
    "太一", "归一",   "逍遥",     "坐忘",   "无己",     "无我",
});

/// Holds the switch for as long as the game runs.
struct NumberDisplay final : SceneSingleton<NumberDisplay> {
    bool isScientificNotation = false;
};

std::size_t DigitCount(const std::string& text) { return text.size() - text.starts_with('-'); }

/// Cuts a decimal text down to `wholeCount` digits, a point and two more.
void KeepTwoDecimals(std::string& text, std::size_t wholeCount) {
    // The sign takes one more place. Callers must leave at least two digits after the whole part:
    // 12345 with one whole digit is cut to 123 and becomes 1.23.
    const std::size_t point = wholeCount + text.starts_with('-');
    text.resize(point + 2);
    text.insert(point, 1, '.');
}

std::string ScientificText(std::string text) {
    const std::size_t count = DigitCount(text);
    if (count <= 3) return text;
    KeepTwoDecimals(text, 1);
    // -1200000 is cut to -1.20 and ends as -1.2E6; -1000000 loses its point as well and gives
    // -1E6.
    if (text.starts_with('-')) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return std::move(text) + 'E' + std::to_string(count - 1);
}

}  // namespace

bool BigIntegerExtends::IsScientificNotation() {
    // A missing component means that nobody has set the switch, which counts as off.
    const NumberDisplay* display = NumberDisplay::Existing();
    return display != nullptr && display->isScientificNotation;
}

void BigIntegerExtends::SetScientificNotation(bool on) {
    NumberDisplay::Instance().isScientificNotation = on;
}

std::string BigIntegerExtends::BToS(const BigInteger& value) {
    std::string text = value.ToString();
    const std::size_t count = DigitCount(text);
    // The first digit of each group of four starts a new unit: 4 digits give 0, 5 to 8 give 1, and
    // 9 give 2.
    const std::size_t unit = (count - 1) / kDigitsPerUnit;
    if (unit >= kUnitNames.size() || IsScientificNotation()) return ScientificText(std::move(text));
    if (unit > 0) {
        KeepTwoDecimals(text, count - unit * kDigitsPerUnit);
        text += kUnitNames[unit];
    }
    return text;
}

std::string BigIntegerExtends::BToSSN(const BigInteger& value) { return ScientificText(value.ToString()); }

BigInteger BigIntegerExtends::SToB(std::string_view text) {
    text = Trim(text);
    const auto lastDigit = text.find_last_of("0123456789");
    if (lastDigit == text.npos) return 0;
    if (lastDigit + 1 == text.size()) return BigInteger::Parse(text);

    const auto unit = std::ranges::find(kUnitNames, text.substr(lastDigit + 1));
    if (unit == kUnitNames.end()) return 0;
    const BigDecimal number = BigDecimal::Parse(text.substr(0, lastDigit + 1));
    // The shift by four digits already accounts for the first unit, so the power covers only the
    // units above it: 1.5亿 is 15000 x 10^4.
    const auto unitsAboveFirst = static_cast<unsigned>(unit - kUnitNames.begin() - 1);
    return number.ShiftPoint(kDigitsPerUnit).WholePart() *
           BigInteger::Pow(10, unitsAboveFirst * kDigitsPerUnit);
}

BigInteger BigIntegerExtends::BigIntegerParse(std::string_view text) {
    const auto mark = text.find_first_of("Ee");
    if (mark == text.npos) return BigInteger::Parse(text);
    // ToInt stops at the limits of int, so an enormous exponent fails the check below instead of
    // wrapping into range.
    const int exponent = BigInteger::Parse(text.substr(mark + 1)).ToInt();
    if (exponent < 0 || exponent > BigDecimal::kMaxExponent)
        throw FormatError("bad exponent: " + Excerpt(text));
    return BigInteger::Parse(text.substr(0, mark)) * BigInteger::Pow(10, exponent);
}

}  // namespace myriad
