#pragma once

#include "foundation/numbers/big_integer_extends.h"

namespace myriad {

/// A big integer kept as the text it was written in, such as "2E3". It converts to a BigInteger, and
/// takes part in arithmetic and comparisons, by its value.
class SerializableBigInteger {
public:
    SerializableBigInteger() = default;
    SerializableBigInteger(const BigInteger& value) : _value(value.ToString()) {}
    explicit SerializableBigInteger(std::string text) : _value(std::move(text)) {}

    /// Throws FormatError when the text is no integer.
    BigInteger Value() const { return BigIntegerExtends::BigIntegerParse(_value); }
    operator BigInteger() const { return Value(); }
    const std::string& StringValue() const { return _value; }
    std::string ToString() const { return Value().ToString(); }

    SerializableBigInteger operator+(const SerializableBigInteger& b) const { return Value() + b.Value(); }
    SerializableBigInteger operator-(const SerializableBigInteger& b) const { return Value() - b.Value(); }
    SerializableBigInteger operator*(const SerializableBigInteger& b) const { return Value() * b.Value(); }
    SerializableBigInteger operator/(const SerializableBigInteger& b) const { return Value() / b.Value(); }
    bool operator==(const SerializableBigInteger& b) const { return Value() == b.Value(); }
    std::strong_ordering operator<=>(const SerializableBigInteger& b) const { return Value() <=> b.Value(); }

private:
    std::string _value = "0";
};

}  // namespace myriad
