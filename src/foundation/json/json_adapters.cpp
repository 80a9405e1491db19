#include "foundation/json/json_adapters.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <glm/vec2.hpp>

#include "foundation/numbers/big_decimal.h"
#include "foundation/numbers/serializable_big_integer.h"

namespace myriad {
namespace {

template <class T>
void WriteNumber(std::string& out, T value) {
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), value).ptr - text);
}

void WriteEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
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
    const std::string& text = json.AsString();
    try {
        return Number::Parse(text);
    } catch (const FormatError& error) {
        json.Fail(error.what());
    }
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

void WriteJson(std::string& out, float value) { WriteNumber(out, std::isfinite(value) ? value : 0); }

void WriteJson(std::string& out, double value) { WriteNumber(out, std::isfinite(value) ? value : 0); }

void WriteJson(std::string& out, const std::string& value) {
    if (utf8::is_valid(value)) {
        WriteEscaped(out, value);
    } else {
        WriteEscaped(out, utf8::replace_invalid(value));
    }
}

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
    value = static_cast<int>(json.AsInteger(INT32_MIN, INT32_MAX));
}

void ReadJson(const JsonValue& json, std::int64_t& value) { value = json.AsInteger(); }

void ReadJson(const JsonValue& json, float& value) {
    value = static_cast<float>(json.AsReal());
    if (!std::isfinite(value)) json.Fail("the number is out of range");
}

void ReadJson(const JsonValue& json, double& value) { value = json.AsReal(); }

void ReadJson(const JsonValue& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }

void ReadJson(const JsonValue& json, BigInteger& value) { value = ParseString<BigInteger>(json); }

void ReadJson(const JsonValue& json, SerializableBigInteger& value) {
    value = json.IsNull() ? SerializableBigInteger() : SerializableBigInteger(json.AsString());
}

void ReadJson(const JsonValue& json, BigDecimal& value) { value = ParseString<BigDecimal>(json); }

}  // namespace myriad
