#pragma once

#include <glm/fwd.hpp>

#include "foundation/format_error.h"
#include "foundation/json/json_value.h"

// The JSON forms of single values. They are part of the save format. Big numbers are strings of digits.

namespace myriad {

/// Big integers are read with at most this many digits: a longer one is read as the largest number of that
/// many, with its sign, and its text is never converted, which would take seconds. Play never comes near.
constexpr int kMostReadDigits = 50'000;

class BigDecimal;
class BigInteger;
class SerializableBigInteger;

/// Appends "key": for a key that needs no escaping.
void WriteJsonKey(std::string& out, std::string_view key);

void WriteJson(std::string& out, bool value);
void WriteJson(std::string& out, int value);
void WriteJson(std::string& out, std::int64_t value);
/// JSON has no NaN or infinity: they are written as 0.
void WriteJson(std::string& out, float value);
void WriteJson(std::string& out, double value);
/// Bytes that are not UTF-8 are replaced, so that what is written can always be read.
void WriteJson(std::string& out, const std::string& value);
void WriteJson(std::string& out, const char* value) = delete;
void WriteJson(std::string& out, const BigInteger& value);
void WriteJson(std::string& out, const SerializableBigInteger& value);
void WriteJson(std::string& out, const BigDecimal& value);
void WriteJson(std::string& out, const glm::vec2& value);

void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, int& value);
void ReadJson(const JsonValue& json, std::int64_t& value);
void ReadJson(const JsonValue& json, float& value);
void ReadJson(const JsonValue& json, double& value);
void ReadJson(const JsonValue& json, std::string& value);
/// Bounded to `kMostReadDigits`.
void ReadJson(const JsonValue& json, BigInteger& value);
void ReadJson(const JsonValue& json, SerializableBigInteger& value);
void ReadJson(const JsonValue& json, BigDecimal& value);

}  // namespace myriad
