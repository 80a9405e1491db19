/*
 * Turns single values into JSON text and back. The writers append to a string the caller owns, so
 * a larger form is built by calling them in sequence; the readers take a JsonValue and overwrite
 * their target. Big numbers cross as quoted text. What BigInteger or BigDecimal refuses to parse
 * is reported through JsonValue::Fail, which adds the value's place in the document.
 */
#include "foundation/json/json_adapters.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <glm/vec2.hpp>

#include "foundation/numbers/big_decimal.h"
#include "foundation/numbers/serializable_big_integer.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

template <class T>
void WriteNumber(std::string& out, T value) {
    // An int64 takes at most 20 characters and the shortest text of a double at most 24, so
    // to_chars cannot run out of room and its error code is not needed.
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), value).ptr - text);
}

void WriteEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Without the cast, the bytes of a multi-byte UTF-8 character would be negative where char
        // is signed, and would be taken for control characters.
        if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

template <class Number>
Number ParseString(const JsonValue& json) {
    // Stays outside the try: an error of AsString already names the place, and catching it would
    // add the path twice.
    const std::string& text = json.AsString();
    try {
        return Number::Parse(text);
    } catch (const FormatError& error) {
        json.Fail(error.what());
    }
}

/// The digits of an integer's text without its sign, white space and leading zeros; none when it is no
/// integer, which the parser is left to refuse.
std::optional<std::string_view> Digits(std::string_view text, bool& negative) {
    std::string_view digits = Trim(text);
    negative = TakeSign(digits);
    if (digits.empty() || !AllDigits(digits)) return std::nullopt;
    // Zeros alone keep their last one: for "000" the search finds nothing, the minimum picks index
    // 2, and "0" is left.
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
}

/// A long text is read without its leading zeros, and one of too many digits is not converted at all.
BigInteger ParseBoundedInteger(const JsonValue& json) {
    const std::string& text = json.AsString();
    bool negative = false;
    // A long text that is no integer also takes the plain path, where Parse refuses it before
    // converting. Of the valid ones, 60,000 nines are read as 50,000 nines, but 60,000 zeros and a
    // 7 as 7.
    const auto digits = text.size() > kMostReadDigits ? Digits(text, negative) : std::nullopt;
    if (!digits) return ParseString<BigInteger>(json);
    const BigInteger magnitude = digits->size() <= kMostReadDigits ? BigInteger::Parse(*digits)
                                                                   : BigInteger::Pow(10, kMostReadDigits) - 1;
    return negative ? -magnitude : magnitude;
}

}  // namespace

void WriteJsonKey(std::string& out, std::string_view key) {
    out += '"';
    out += key;
    out += "\":";
}

void WriteJson(std::string& out, bool value) { out += value ? "true" : "false"; }

void WriteJson(std::string& out, int value) { WriteNumber(out, value); }

void WriteJson(std::string& out, std::int64_t value) { WriteNumber(out, value); }

// The conditional keeps the type float, so 0.1f is written as 0.1 and not as 0.10000000149011612.
void WriteJson(std::string& out, float value) { WriteNumber(out, std::isfinite(value) ? value : 0); }

void WriteJson(std::string& out, double value) { WriteNumber(out, std::isfinite(value) ? value : 0); }

void WriteJson(std::string& out, const std::string& value) {
    if (utf8::is_valid(value)) {
        WriteEscaped(out, value);
    } else {
        WriteEscaped(out, utf8::replace_invalid(value));
    }
}

// Holds only digits and perhaps a sign, so the UTF-8 check of the string overload is not needed.
void WriteJson(std::string& out, const BigInteger& value) { WriteEscaped(out, value.ToString()); }

void WriteJson(std::string& out, const SerializableBigInteger& value) { WriteJson(out, value.StringValue()); }

void WriteJson(std::string& out, const BigDecimal& value) { WriteEscaped(out, value.ToString()); }

void WriteJson(std::string& out, const glm::vec2& value) {
    out += "{\"x\":";
    WriteJson(out, value.x);
    out += ",\"y\":";
    WriteJson(out, value.y);
    out += '}';
}

void ReadJson(const JsonValue& json, bool& value) { value = json.AsBool(); }

void ReadJson(const JsonValue& json, int& value) {
    // The range is checked before the cast, so 2147483648 fails instead of wrapping.
    value = static_cast<int>(json.AsInteger(INT32_MIN, INT32_MAX));
}

void ReadJson(const JsonValue& json, std::int64_t& value) { value = json.AsInteger(); }

void ReadJson(const JsonValue& json, float& value) {
    value = static_cast<float>(json.AsReal());
    // Checked after narrowing, because 1e300 is finite as a double but not as a float.
    if (!std::isfinite(value)) json.Fail("the number is out of range");
}

void ReadJson(const JsonValue& json, double& value) { value = json.AsReal(); }

void ReadJson(const JsonValue& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }

void ReadJson(const JsonValue& json, BigInteger& value) { value = ParseBoundedInteger(json); }

void ReadJson(const JsonValue& json, SerializableBigInteger& value) {
    // Null gives a default value here, while the readers of BigInteger and BigDecimal fail on it.
    value = json.IsNull() ? SerializableBigInteger() : SerializableBigInteger(json.AsString());
}

void ReadJson(const JsonValue& json, BigDecimal& value) { value = ParseString<BigDecimal>(json); }

}  // namespace myriad
