/*
 * Fills the numbered placeholders of a game text. The parser copies plain text through and hands
 * each placeholder to its argument, which first turns its value into plain decimal text and then
 * pads, rounds or groups those characters. Rounding therefore follows the decimal digits a reader
 * would see, not the binary value. Any failure discards the partial result, so the caller gets
 * either a fully filled text or the unchanged format.
 */
#include "foundation/text/format.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "foundation/numbers/big_decimal.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

constexpr std::size_t kDefaultDecimals = 2;

/// A placeholder's index or digit count: one or two digits.
std::optional<std::size_t> SmallNumber(std::string_view text) {
    // At most two digits, which also bounds the padding and decimals that a game text can ask for
    // to 99.
    if (text.empty() || text.size() > 2 || !AllDigits(text)) return std::nullopt;
    std::size_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The shortest digits that read back as the same value, never with an exponent.
template <std::floating_point T>
std::string ShortestText(T value) {
    // Infinities and NaN have no digits to show, and negative zero would otherwise come out with a
    // minus.
    if (!std::isfinite(value) || value == 0) return "0";
    // Without an exponent, the smallest doubles need more than 320 places after the point.
    char text[400];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when every digit was 9, so the text grows by one: 999 becomes 1000.
    digits.insert(0, 1, '1');
}

/// The digits of `magnitude` x 10^`decimals`, rounded half up.
std::string ScaledDigits(std::string_view magnitude, std::size_t decimals) {
    std::string digits(magnitude);
    const std::size_t wholeCount = std::min(digits.find('.'), digits.size());
    digits.erase(wholeCount, 1);
    // Keeps one digit beyond the wanted decimals, to decide the rounding. With two decimals, 1.005
    // becomes 1005; the last 5 is dropped and lifts 100 to 101, which is shown as 1.01.
    digits.resize(wholeCount + decimals + 1, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) Increment(digits);
    return digits;
}

void AppendFixed(std::string& out, std::string_view plain, std::size_t decimals, bool grouped) {
    const bool negative = TakeSign(plain);
    const std::string digits = ScaledDigits(plain, decimals);
    // A value that rounds to zero loses its minus: -0.001 with two decimals is 0.00.
    if (negative && digits.find_first_not_of('0') != digits.npos) out += '-';
    // Counted from the end, because a carry may have added a digit: 9.999 turns into 1000 and
    // reads 10.00.
    const std::size_t wholeCount = digits.size() - decimals;
    for (std::size_t i = 0; i < wholeCount; ++i) {
        // A comma goes wherever a multiple of three whole digits is left, so 1234567 is split
        // before the 2 and the 5.
        if (grouped && i > 0 && (wholeCount - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    if (decimals > 0) out.append(1, '.').append(digits, wholeCount);
}

void AppendPadded(std::string& out, std::string_view plain, std::size_t width) {
    // The minus does not count toward the width: -5 in style D2 gives -05.
    if (TakeSign(plain)) out += '-';
    if (plain.size() < width) out.append(width - plain.size(), '0');
    out += plain;
}

/// `placeholder` is the text between the braces.
bool AppendPlaceholder(std::string& out, std::string_view placeholder,
                       std::initializer_list<FormatArgument> arguments) {
    const auto colon = placeholder.find(':');
    const auto index = SmallNumber(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return false;
    return arguments.begin()[*index].AppendTo(out,
                                              colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

std::optional<std::string> TryFormat(std::string_view rest, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    for (auto brace = rest.find_first_of("{}"); brace != rest.npos; brace = rest.find_first_of("{}")) {
        out += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find('}');
        // Doubled braces are handled above, so a closing brace in front is a stray one, and no
        // closing brace means an open placeholder.
        if (close == 0 || close == rest.npos) return std::nullopt;
        if (!AppendPlaceholder(out, rest.substr(1, close - 1), arguments)) return std::nullopt;
        rest.remove_prefix(close + 1);
    }
    out += rest;
    return out;
}

}  // namespace

bool FormatArgument::AppendTo(std::string& out, std::string_view style) const {
    // A text ignores its style, even one that would be malformed for a number.
    if (style.empty() || kind == Kind::Text) {
        out += PlainText();
        return true;
    }
    // A letter alone takes the default for its style, while anything after it must be a valid
    // small number.
    const auto digits = style.size() == 1 ? std::nullopt : SmallNumber(style.substr(1));
    if (style.size() > 1 && !digits) return false;
    switch (style.front()) {
        case 'D':
            if (kind != Kind::Integer && kind != Kind::BigInteger) return false;
            AppendPadded(out, PlainText(), digits.value_or(0));
            return true;
        case 'F':
        case 'N':
            AppendFixed(out, PlainText(), digits.value_or(kDefaultDecimals), style.front() == 'N');
            return true;
        default: return false;
    }
}

std::string FormatArgument::PlainText() const {
    switch (kind) {
        case Kind::Integer: return std::to_string(integer);
        // Back to float first: the shortest text of 0.1f is 0.1, but its value as a double would
        // need many more digits.
        case Kind::Single: return ShortestText(static_cast<float>(real));
        case Kind::Double: return ShortestText(real);
        case Kind::BigInteger: return bigInteger->ToString();
        case Kind::BigDecimal: return bigDecimal->ToString();
        case Kind::Text: break;
    }
    return std::string(text);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    if (auto text = TryFormat(format, arguments)) return std::move(*text);
    LogError("Malformed format: {}", EscapeControls(format));
    return std::string(format);
}

}  // namespace myriad
